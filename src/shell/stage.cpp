#include "stage.h"

#include "screen.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <ranges>

Stage::Stage() : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("stage"));
    // Every screen paints all of its own rectangle; black shows only for a moment while the
    // window is being resized.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);
    // Tool tips show even when no window manager has made the window the active one.
    setAttribute(Qt::WA_AlwaysShowToolTips);
}

void Stage::present(Screen *screen)
{
    if (screen->parentWidget() != this)
        screen->setParent(this);
    screen->installEventFilter(this); // installed once: Qt keeps a filter only once
    screen->setGeometry(rect());
    screen->show();
    screen->raise();
    if (!isVisible()) {
        // Without a window manager showMaximized() keeps the window small: set the size first.
        if (QScreen *display = QGuiApplication::primaryScreen())
            setGeometry(display->availableGeometry());
        showMaximized();
    }
    followFront();
    raise();
    activateWindow();
}

QList<Screen *> Stage::screens() const
{
    return findChildren<Screen *>(QString(), Qt::FindDirectChildrenOnly);
}

Screen *Stage::front() const
{
    // Children are kept in stacking order, the top one last.
    for (QObject *child : std::views::reverse(children()))
        if (auto *screen = qobject_cast<Screen *>(child); screen && !screen->isHidden())
            return screen;
    return nullptr;
}

void Stage::followFront()
{
    if (Screen *screen = front()) {
        setWindowTitle(screen->windowTitle());
        setWindowRole(screen->windowRole());
    }
}

bool Stage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide && watched->parent() == this) {
        followFront();
        // One page often closes just before the next is shown: the window waits until the
        // current step is over before it hides, so that it does not vanish between them.
        QMetaObject::invokeMethod(this, &Stage::hideWhenEmpty, Qt::QueuedConnection);
    }
    // A caption that changes while its screen is in front (the menu's scrolls) changes the window's.
    if (event->type() == QEvent::WindowTitleChange && watched == front())
        followFront();
    return QWidget::eventFilter(watched, event);
}

void Stage::hideWhenEmpty()
{
    if (!front())
        hide();
}

void Stage::resizeEvent(QResizeEvent *)
{
    for (Screen *screen : screens())
        screen->setGeometry(rect());
}

void Stage::closeEvent(QCloseEvent *event)
{
    // The window stays: what closing means is up to the program, not the window manager.
    event->ignore();
    emit closeRequested();
}
