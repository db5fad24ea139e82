#include "stage.h"

#include "accessibility.h"
#include "screen.h"
#include "x11desktop.h"
#include "base/messages.h"
#include "base/units.h"
#include "displayscale.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QSvgRenderer>
#include <QWindow>
#include <optional>
#include <ranges>
#include <xcb/xcb.h>

namespace {
const QString IconResource = QStringLiteral(":/icons/example.veldak.korvalinde.svg");
} // namespace

// A close button (and Alt+F4, which some managers allow only with one) asks for the farewell;
// there is no minimise button, which would let the child lose the window on a desktop
// without a task bar.
Stage::Stage() : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("stage"));
    Accessibility::install();
    // Every screen paints all of its own rectangle; black shows only for a moment while the
    // window is being resized.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);
    // Tool tips show even when no window manager has made the window the active one.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    if (qApp)
        qApp->installNativeEventFilter(this);
    // A panel that comes or goes later changes the work area, which the window fills again.
    if (QScreen *display = QGuiApplication::primaryScreen())
        connect(display, &QScreen::availableGeometryChanged, this, &Stage::fillWorkArea, Qt::QueuedConnection);
    MessageBoxes::setOwner(this);
}

Stage::~Stage()
{
    if (qApp)
        qApp->removeNativeEventFilter(this);
}

void Stage::identifyApplication()
{
    QGuiApplication::setApplicationName(QStringLiteral("Korvalinde"));
    QGuiApplication::setDesktopFileName(QStringLiteral("example.veldak.korvalinde"));
    QGuiApplication::setWindowIcon(programIcon());
}

QList<QImage> Stage::iconPictures()
{
    QSvgRenderer renderer(IconResource);
    QList<QImage> pictures;
    if (!renderer.isValid())
        return pictures;
    for (const int size : {16, 24, 32, 48, 64, 128}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        pictures.append(image);
    }
    return pictures;
}

QIcon Stage::programIcon()
{
    QIcon icon;
    for (const QImage &picture : iconPictures())
        icon.addPixmap(QPixmap::fromImage(picture));
    return icon;
}

void Stage::carryProgramIcon(QWidget *window)
{
    if (const std::optional<X11Desktop> x11 = X11Desktop::get())
        x11->setIcon(xcb_window_t(window->winId()), iconPictures());
}

bool Stage::onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void Stage::adopt(QWidget *window)
{
    if (!window->isWindow() || window == this)
        return;
    winId();
    window->winId();
    if (QWindow *own = window->windowHandle(); own && own->transientParent() != windowHandle())
        own->setTransientParent(windowHandle());
    carryProgramIcon(window);
}

void Stage::keepFitted()
{
    m_keepsFitted = true;
    winId();
    windowHandle()->installEventFilter(this);
}

QSize Stage::showForRoom(std::chrono::milliseconds settling, std::chrono::milliseconds limit)
{
    if (!isVisible())
        showOnDisplay();
    // Only an X11 window manager resizes a window after it is mapped (to fit its frame, or
    // its own layout); without one, and on Wayland, the size is final once the window shows.
    const std::optional<X11Desktop> x11 = X11Desktop::get();
    if (!x11 || !x11->windowManagerRunning())
        settling = std::chrono::milliseconds(0);
    QElapsedTimer waited;
    waited.start();
    QElapsedTimer unchanged;
    unchanged.start();
    QSize last = size();
    while (waited.elapsed() < limit.count()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        if (size() != last) {
            last = size();
            unchanged.restart();
        }
        if (windowHandle() && windowHandle()->isExposed() && unchanged.elapsed() >= settling.count())
            break;
    }
    return size();
}

void Stage::present(Screen *screen)
{
    if (screen->parentWidget() != this)
        screen->setParent(this);
    screen->installEventFilter(this); // installed once: Qt keeps a filter only once
    place(screen);
    screen->show();
    screen->raise();
    if (!isVisible())
        showOnDisplay();
    followFront();
    raise();
    activateWindow();
}

void Stage::showOnDisplay()
{
    if (onWayland()) {
        showFullScreen();
        return;
    }
    const std::optional<X11Desktop> x11 = X11Desktop::get();
    const bool managed = x11 && x11->windowManagerRunning();
    if (managed && !x11->publishesWorkArea()) {
        // A manager that keeps the room of its panels to itself and places windows where it
        // likes would let a window of the screen's size run off the screen: it sizes the
        // window itself.
        m_fillsWorkArea = false;
        carryProgramIcon(this);
        showMaximized();
        return;
    }
    // Shown again after it hid, the window starts afresh, also when the child had maximised it.
    if (managed)
        setWindowState(Qt::WindowNoState);
    if (QScreen *display = QGuiApplication::primaryScreen()) {
        const QRect available = display->availableGeometry();
        // Under a window manager the window fills the work area itself once it is framed
        // (see fillWorkArea): until then it asks for a size that leaves room for any frame.
        // Without one, it is given the whole screen at once.
        const int margin = available.height() / 16;
        setGeometry(managed ? available.marginsRemoved(QMargins(margin, margin, margin, margin)) : available);
    }
    if (x11)
        // At a fractional scale the window's last column or row of display pixels may lie
        // outside what Qt paints: that strip shows the window's black, not the desktop.
        x11->fillWithBlack(winId());
    m_fillsWorkArea = managed;
    carryProgramIcon(this);
    if (managed) {
        show();
        return;
    }
    showMaximized();
    if (x11)
        // The screen to its last pixel, which a size in whole logical pixels may miss.
        x11->place(winId(), x11->workArea());
}

void Stage::fillWorkArea()
{
    const std::optional<X11Desktop> x11 = X11Desktop::get();
    if (!m_fillsWorkArea || !x11 || !isVisible() || (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    // The window manager's frame (title bar and borders) comes out of the work area, so
    // that all of it stays on the screen.
    x11->allowEverySize(winId());
    x11->place(winId(), x11->workArea().marginsRemoved(x11->frameExtents(winId())));
}

void Stage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange) {
        const Qt::WindowStates before = static_cast<QWindowStateChangeEvent *>(event)->oldState();
        if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
            m_fillsWorkArea = false;
        } else if ((before & (Qt::WindowMaximized | Qt::WindowFullScreen)) && !(windowState() & Qt::WindowMinimized)) {
            // Restored after the child maximised it: back to the whole work area, frame included.
            m_fillsWorkArea = true;
            QMetaObject::invokeMethod(this, &Stage::fillWorkArea, Qt::QueuedConnection);
        }
    }
    QWidget::changeEvent(event);
}

bool Stage::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    const xcb_window_t window = xcb_window_t(internalWinId());
    if (!window || eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    switch (event->response_type & ~0x80) {
    case XCB_MAP_NOTIFY:
        // Framed and shown (also back from minimised): the frame is known now.
        if (m_fillsWorkArea && reinterpret_cast<const xcb_map_notify_event_t *>(event)->window == window)
            QMetaObject::invokeMethod(this, &Stage::fillWorkArea, Qt::QueuedConnection);
        break;
    case XCB_PROPERTY_NOTIFY:
        // A frame that changes after the window took the work area would push it over the
        // edge: it takes the work area again.
        if (const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(event);
            m_fillsWorkArea && change->window == window) {
            // The title's changes (the menu's scrolling caption) come by here too: the atom is
            // asked of the X server once.
            if (!m_frameExtentsAtom)
                if (const std::optional<X11Desktop> x11 = X11Desktop::get())
                    m_frameExtentsAtom = x11->atom("_NET_FRAME_EXTENTS");
            if (change->atom == m_frameExtentsAtom)
                QMetaObject::invokeMethod(this, &Stage::fillWorkArea, Qt::QueuedConnection);
        }
        break;
    default:
        break;
    }
    return false;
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
        // Screen readers name the window after the page in front; the change is announced,
        // once (the menu's scrolling caption comes by here twice a second).
        if (const QString name = screen->pageName(); name != accessibleName())
            setAccessibleName(name);
    }
    emit frontChanged();
}

bool Stage::eventFilter(QObject *watched, QEvent *event)
{
    // The window's new size comes here before any widget sees it: where the scale changes,
    // the window has been given its size at the new scale instead, and this one is dropped.
    if (m_keepsFitted && event->type() == QEvent::Resize && watched == windowHandle())
        if (const std::optional<double> scale =
                DisplayScale::followed(static_cast<QResizeEvent *>(event)->size(), Units::designArea().size())) {
            DisplayScale::change(*scale, windowHandle());
            return true;
        }
    if (event->type() == QEvent::Hide && watched->parent() == this) {
        followFront();
        // A page that was covered (by the glossary) gets the keyboard back where it left it:
        // on the button that opened what covered it.
        if (Screen *screen = front(); screen && screen != watched)
            if (QWidget *last = screen->focusWidget(); last && last != screen && last->isVisible())
                last->setFocus(Qt::OtherFocusReason);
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

void Stage::place(Screen *screen) const
{
    if (screen->definition().window.type == WindowDefinition::Type::Maximised) {
        screen->setGeometry(rect());
        return;
    }
    QRect centred(QPoint(0, 0), screen->size());
    centred.moveCenter(rect().center());
    screen->setGeometry(centred);
}

void Stage::resizeEvent(QResizeEvent *)
{
    for (Screen *screen : screens())
        place(screen);
}

void Stage::closeEvent(QCloseEvent *event)
{
    // The window stays: what closing means is up to the program, not the window manager.
    event->ignore();
    emit closeRequested();
}
