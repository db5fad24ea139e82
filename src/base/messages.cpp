#include "messages.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>

namespace {
QPointer<QWidget> s_owner;

// The widest a message box may become on a screen of that width: the platform's box stops
// there and would cut a wider text off, or break it inside its words.
int widestBox(int screenWidth)
{
    return screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);
}

// Makes the box as wide as its longest line, so that a two-line message stays two lines
// instead of four ragged ones; where the screen is too narrow for that, the box takes the
// width the screen allows and the lines wrap between their words.
void fitLines(QMessageBox &box, const QString &lines)
{
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (!label || !box.layout())
        return;
    int longest = 0;
    for (const QString &line : lines.split(QLatin1Char('\n')))
        longest = std::max(longest, label->fontMetrics().horizontalAdvance(line));
    // What the icon, the margins and the spacing take beside the text.
    label->setWordWrap(true);
    label->setMinimumWidth(longest + 2);
    box.layout()->activate();
    const int beside = std::max(0, box.layout()->minimumSize().width() - label->minimumWidth());
    // The platform's box takes its limit from one screen, ours from another: the narrowest
    // of them holds.
    int widest = widestBox(QGuiApplication::primaryScreen()->availableGeometry().width());
    for (const QScreen *screen : {box.screen(), QGuiApplication::screenAt(QCursor::pos())})
        if (screen)
            widest = std::min(widest, widestBox(screen->availableGeometry().width()));
    const int room = widest - beside;
    label->setMinimumWidth(std::max(1, std::min(longest + 2, room)));
}

} // namespace

void MessageBoxes::setOwner(QWidget *window)
{
    s_owner = window;
}

QWidget *MessageBoxes::owner()
{
    return s_owner ? s_owner.data() : QApplication::activeWindow();
}

void MessageBoxes::show(Icon icon, const QString &title, const QString &text)
{
    const QMessageBox::Icon boxIcon = icon == Icon::Information ? QMessageBox::Information
                                      : icon == Icon::Warning   ? QMessageBox::Warning
                                                                : QMessageBox::Critical;
    const QString lines = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QMessageBox box(boxIcon, titleOrDefault(title), lines, QMessageBox::Ok, owner());
    fitLines(box, lines);
    // The keyboard goes back to where it was (the button that showed the box), not to
    // whichever control Qt picks when the window is active again.
    const QPointer<QWidget> before = QApplication::focusWidget();
    box.exec();
    if (before && before->isVisible())
        before->setFocus(Qt::OtherFocusReason);
}
