// Two figures of the explorer, under a real display: one repaint of the magnifier's lens
// (rendering the page around the pointer and stretching it into the lens), and a pointer
// move onto a body of the chooser until its name and photo are painted. Run from the
// program's folder.

#include "app/runtime.h"
#include "explorer/lensview.h"
#include "explorer/magnifierscreen.h"
#include "framework/navigator.h"
#include "support/figures.h"
#include "support/lensrepaints.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <algorithm>

namespace {

Figures chooserMoves(Runtime &runtime)
{
    Figures figures;
    for (int round = 0; round < 5; ++round) {
        Screen *chooser = runtime.navigator().openFresh(QStringLiteral("frmPlaneten1"));
        QApplication::processEvents();
        chooser->repaint(); // the screen's first painting is not part of a pointer move
        for (int body = 1; body <= 10; ++body) {
            QWidget *hotSpot = chooser->control(QStringLiteral("lbl%1").arg(body, 2, 10, QLatin1Char('0')));
            const QPointF inside(hotSpot->width() / 2, hotSpot->height() / 2);
            QMouseEvent move(QEvent::MouseMove, inside, hotSpot->mapToGlobal(inside), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QWidget *name = chooser->control(QStringLiteral("lblNaam"));
            const QRect nameBefore = name->geometry();
            QElapsedTimer timer;
            timer.start();
            QApplication::sendEvent(hotSpot, &move);
            // What the move changed: the name where it was and where it is, and the photo.
            chooser->repaint(QRegion(nameBefore) + name->geometry() + chooser->control(QStringLiteral("imgPlaneet"))->geometry());
            figures.ms.append(timer.nsecsElapsed() / 1e6);
        }
        runtime.navigator().close(chooser);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return figures;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        printf("explorer: no display, skipped\n");
        return 0;
    }
    Runtime runtime(std::make_unique<ManualClock>(), std::make_unique<RecordedMessages>(), AssetPaths(QDir::currentPath()));
    runtime.navigator().showShared(QStringLiteral("frmMenu"))->hide();

    Figures lens = lensRepaints(runtime);
    printf("explorer, one lens repaint (render and stretch) over %lld repaints: median %.2f ms, slowest %.2f ms, goal: under 2 ms\n",
           (long long)lens.ms.size(), lens.median(), lens.slowest());
    Figures chooser = chooserMoves(runtime);
    printf("explorer, pointer onto a body until name and photo are painted over %lld moves: median %.1f ms, slowest %.1f ms, "
           "goal: under 16 ms\n",
           (long long)chooser.ms.size(), chooser.median(), chooser.slowest());
    return 0;
}
