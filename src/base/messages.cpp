#include "messages.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>

namespace {
QPointer<QWidget> s_owner;
}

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
    // Every line stays whole where the screen allows: the box is made as wide as its longest
    // line instead of breaking a two-line message into four ragged ones.
    if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
        int longest = 0;
        for (const QString &line : lines.split(QLatin1Char('\n')))
            longest = std::max(longest, label->fontMetrics().horizontalAdvance(line));
        const int widest = box.screen()->availableGeometry().width() * 3 / 4;
        label->setMinimumWidth(std::min(longest + 2, widest));
    }
    // The keyboard goes back to where it was (the button that showed the box), not to
    // whichever control Qt picks when the window is active again.
    const QPointer<QWidget> before = QApplication::focusWidget();
    box.exec();
    if (before && before->isVisible())
        before->setFocus(Qt::OtherFocusReason);
}
