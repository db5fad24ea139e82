// Figures of the full-screen window at display scale 2, under a real display: one repaint of
// the magnifier's lens (rendering the page around the pointer and stretching it into the
// lens), one page change until the new page is painted, and the window's refit after a
// resize (the scale fitted to the new size, the page centred again and painted). Run from the program's folder.

#include "app/runtime.h"
#include "base/units.h"
#include "explorer/lensview.h"
#include "explorer/magnifierscreen.h"
#include "framework/displayscale.h"
#include "framework/navigator.h"
#include "framework/stage.h"
#include "framework/x11desktop.h"
#include "support/figures.h"
#include "support/lensrepaints.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <algorithm>

namespace {

Figures pageChanges(Runtime &runtime)
{
    Figures figures;
    Screen *page = runtime.navigator().openFresh(QStringLiteral("frmMars3c"));
    QApplication::processEvents();
    for (int change = 0; change < 20; ++change) {
        QElapsedTimer timer;
        timer.start();
        runtime.navigator().close(page);
        page = runtime.navigator().openFresh(change % 2 ? QStringLiteral("frmMars3c") : QStringLiteral("frmMars3d"));
        runtime.navigator().stage().repaint();
        figures.ms.append(timer.nsecsElapsed() / 1e6);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    runtime.navigator().close(page);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return figures;
}

// The window's size on the display, in display pixels.
QSize displaySize(const QWidget &window)
{
    return (QSizeF(window.size()) * window.devicePixelRatioF()).toSize();
}

Figures refits(Runtime &runtime)
{
    Figures figures;
    Screen *page = runtime.navigator().openFresh(QStringLiteral("frmMars3c"));
    Stage &stage = runtime.navigator().stage();
    stage.keepFitted();
    const std::optional<X11Desktop> x11 = X11Desktop::get();
    // A window in which the page just fits at scale 2, so that each resize changes the scale.
    const QSize full = (QSizeF(Units::designArea().size()) * 2.0).toSize() + QSize(16, 8);
    if (x11)
        x11->place(xcb_window_t(stage.winId()), QRect(QPoint(0, 0), full));
    QApplication::processEvents();
    for (int resize = 0; resize < 20; ++resize) {
        // Smaller by a panel's height and a frame's width, and back: the scale follows each time.
        const QSize next = resize % 2 ? full : full - QSize(74, 106);
        QElapsedTimer timer;
        timer.start();
        // Resized by the display, as a desktop does, not by the program.
        if (x11)
            x11->place(xcb_window_t(stage.winId()), QRect(QPoint(0, 0), next));
        // Until the display has resized the window (a pixel off at most, from rounding).
        const auto reached = [&stage, next] {
            const QSize shown = displaySize(stage);
            return std::abs(shown.width() - next.width()) <= 2 && std::abs(shown.height() - next.height()) <= 2;
        };
        while (!reached() && timer.elapsed() < 1000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        stage.repaint();
        figures.ms.append(timer.nsecsElapsed() / 1e6);
    }
    runtime.navigator().close(page);
    return figures;
}

} // namespace

int main(int argc, char *argv[])
{
    // The program's own scale, which follows the window when it changes its size.
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        DisplayScale::apply(2.0);
    QApplication application(argc, argv);
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        printf("desktops: no display, skipped\n");
        return 0;
    }
    Runtime runtime(std::make_unique<ManualClock>(), std::make_unique<RecordedMessages>(), AssetPaths(QDir::currentPath()));
    runtime.navigator().showShared(QStringLiteral("frmMenu"))->hide();
    lensRepaints(runtime).print("desktops", "one lens repaint (render and stretch)", "under 2 ms");
    pageChanges(runtime).print("desktops", "one page change until painted", "within one display frame (16.7 ms at 60 Hz)");
    refits(runtime).print("desktops", "the window's refit after a resize until painted", "under 50 ms");
    return 0;
}
