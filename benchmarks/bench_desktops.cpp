// Figures of the full-screen window at display scale 2, under a real display: one repaint of
// the magnifier's lens (rendering the page around the pointer and stretching it into the
// lens), one page change until the new page is painted, and the window's refit after a
// resize (the page centred again and painted). Run from the program's folder.

#include "app/runtime.h"
#include "explorer/lensview.h"
#include "explorer/magnifierscreen.h"
#include "framework/navigator.h"
#include "framework/stage.h"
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

Figures refits(Runtime &runtime)
{
    Figures figures;
    Screen *page = runtime.navigator().openFresh(QStringLiteral("frmMars3c"));
    Stage &stage = runtime.navigator().stage();
    QApplication::processEvents();
    const QSize full = stage.size();
    for (int resize = 0; resize < 20; ++resize) {
        const QSize next = resize % 2 ? full : full - QSize(37, 53);
        QElapsedTimer timer;
        timer.start();
        stage.resize(next);
        QApplication::processEvents();
        stage.repaint();
        figures.ms.append(timer.nsecsElapsed() / 1e6);
    }
    runtime.navigator().close(page);
    return figures;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "2");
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
