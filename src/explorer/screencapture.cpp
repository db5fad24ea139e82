#include "screencapture.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace {

// A black square of the rectangle's size, with the part of the source that was captured
// (given in global coordinates at capturedTopLeft) drawn at its place.
QPixmap compose(const QRect &globalRect, const QPixmap &captured, QPoint capturedTopLeft, qreal ratio)
{
    if (!captured.isNull() && captured.size() == (globalRect.size() * ratio) && capturedTopLeft == globalRect.topLeft())
        return captured;
    QPixmap result(globalRect.size() * ratio);
    result.setDevicePixelRatio(ratio);
    result.fill(Qt::black);
    if (!captured.isNull()) {
        QPainter painter(&result);
        painter.drawPixmap(capturedTopLeft - globalRect.topLeft(), captured);
    }
    return result;
}

} // namespace

QPixmap ScreenCapture::copy(const QWidget &window, const QRect &globalRect)
{
    QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : window.devicePixelRatioF();
    if (screen) {
        const QRect onScreen = globalRect & screen->geometry();
        if (onScreen.isEmpty())
            return compose(globalRect, QPixmap(), {}, ratio);
        const QPoint local = onScreen.topLeft() - screen->geometry().topLeft();
        const QPixmap grabbed = screen->grabWindow(0, local.x(), local.y(), onScreen.width(), onScreen.height());
        if (!grabbed.isNull())
            return compose(globalRect, grabbed, onScreen.topLeft(), ratio);
    }
    // No capture of the display here (the offscreen platform): render the program's own window.
    const QRect inWindow = QRect(window.mapFromGlobal(globalRect.topLeft()), globalRect.size()) & window.rect();
    QPixmap rendered;
    if (!inWindow.isEmpty())
        rendered = const_cast<QWidget &>(window).grab(inWindow);
    return compose(globalRect, rendered, window.mapToGlobal(inWindow.topLeft()), ratio);
}
