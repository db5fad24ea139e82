// Three figures of tonight's sky: computing one evening's sky for one town (positions,
// rise and set, the sentences), the ten-year eclipse search, and under a real display one
// click on "een uur later" until the screen is painted again. Run from the program's folder.

#include "framework/navigator.h"
#include "app/runtime.h"
#include "framework/screen.h"
#include "tonight/eclipsesearch.h"
#include "tonight/placelist.h"
#include "tonight/skymodel.h"
#include "tonight/skywords.h"
#include "tonight/tonightreport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTimeZone>
#include <algorithm>

namespace {

struct Figures
{
    QList<double> ms;
    // Needs at least one timing. Sorting in place loses the order in which they were taken. An
    // even count gives the upper of the two middle values: of 60 timings, index 30.
    double median()
    {
        std::sort(ms.begin(), ms.end());
        return ms.at(ms.size() / 2);
    }
    // Searches for the maximum, so the result is the same whether or not median() has sorted the
    // list yet; printf may evaluate its arguments in either order.
    double slowest() const { return *std::max_element(ms.cbegin(), ms.cend()); }
};

// A fixed moment, so that every run computes the same skies.
const QDateTime Evening(QDate(2027, 1, 4), QTime(16, 45), QTimeZone::utc());

Figures tonight(Runtime &runtime)
{
    // Read before the loop, so looking up the sentences' words is not part of any timing.
    const SkyWords words(runtime.content().screen(QStringLiteral("frmKijken1b")).json.value(QStringLiteral("words")).toObject());
    Figures figures;
    for (int day = 0; day < 60; ++day) {
        QElapsedTimer timer;
        timer.start();
        // A fresh model each time: nothing is kept from the evening before.
        const SkyModel model(PlaceList::builtIn().placeOrDefault(QString()));
        // Day 0 is 4 January and day 59 is 4 March 2027, so the timings cover sixty different
        // skies.
        const TonightReport report = TonightReport::make(model, words, Evening.addDays(day));
        figures.ms.append(timer.nsecsElapsed() / 1e6);
        // A report without bodies did not do the work being measured, so the timings gathered so
        // far are dropped too.
        if (report.bodies.isEmpty())
            return {};
    }
    return figures;
}

Figures eclipses()
{
    Figures figures;
    // The same ten years are searched each round; building the model is inside the time.
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer timer;
        timer.start();
        const SkyModel model(PlaceList::builtIn().placeOrDefault(QString()));
        const QList<Eclipse> found = EclipseSearch(model).find(Evening, 10);
        figures.ms.append(timer.nsecsElapsed() / 1e6);
        if (found.isEmpty())
            return {};
    }
    return figures;
}

Figures hourMoves(Runtime &runtime)
{
    Figures figures;
    Screen *screen = runtime.navigator().openFresh(QStringLiteral("frmKijken1b"));
    QApplication::processEvents();
    // The first paint happens here, outside the timings.
    screen->repaint();
    for (int step = 0; step < 48; ++step) {
        QElapsedTimer timer;
        timer.start();
        // Twelve clicks later, then twelve earlier, and that twice: steps 0 to 11 and 24 to 35 go
        // forward, the others back.
        screen->clickControl(step % 24 < 12 ? QStringLiteral("cmdLater") : QStringLiteral("cmdVroeger"));
        // repaint() paints before it returns, so the time needs no wait for the event loop.
        screen->repaint();
        figures.ms.append(timer.nsecsElapsed() / 1e6);
    }
    runtime.navigator().close(screen);
    return figures;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    Runtime runtime(std::make_unique<ManualClock>(), std::make_unique<RecordedMessages>(), AssetPaths(QDir::currentPath()));
    // Set before the first screen is opened, so that the context already gives this evening when a
    // screen asks for the time.
    runtime.context().now = [] { return Evening; };
    runtime.navigator().showShared(QStringLiteral("frmMenu"))->hide();

    Figures sky = tonight(runtime);
    printf("tonight, one evening's sky for one town over %lld evenings: median %.2f ms, slowest %.2f ms, goal: under 5 ms\n",
           (long long)sky.ms.size(), sky.median(), sky.slowest());
    Figures search = eclipses();
    printf("tonight, the eclipses of ten years seen from one town over %lld searches: median %.1f ms, slowest %.1f ms, "
           "goal: under 200 ms\n",
           (long long)search.ms.size(), search.median(), search.slowest());
    // Only the last figure needs a display; the two computed ones have been printed by now.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        printf("tonight: no display, the repaint skipped\n");
        return 0;
    }
    Figures hours = hourMoves(runtime);
    printf("tonight, one hour later or earlier until painted over %lld clicks: median %.1f ms, slowest %.1f ms, "
           "goal: under 16 ms (one frame)\n",
           (long long)hours.ms.size(), hours.median(), hours.slowest());
    return 0;
}
