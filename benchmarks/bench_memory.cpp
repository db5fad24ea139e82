// Resident memory after one walk and after twenty walks through the screen map: every
// screen opened in turn (every body's chain among them), run for a few seconds of its
// clock and painted, its continue button clicked and everything but the menu closed again,
// with the menu's music on. Last, what watching the eclipse film adds.
// Run from the program's folder, at the scale the program takes on the display
// (scripts/benchmarks.sh runs it at 1.925 on 1920 x 1080); BENCH_MEMORY_WALKS sets the
// number of walks, BENCH_MEMORY_PAGES=1 lists the resident memory on every page.
// Besides the totals it reports the page with the most, and where the resident memory lies
// at the end: the software OpenGL libraries (llvmpipe, on machines without a graphics driver
// such as Xvfb), the window's drawing buffer, and the heap, split into what is in use and
// what malloc holds freed. BENCH_MEMORY_MAPS=1 lists the largest mappings as well.

#include "app/memorytuning.h"
#include "app/runtime.h"
#include "framework/displayscale.h"
#include "framework/navigator.h"
#include "framework/screen.h"
#include "media/fluidsynthplayer.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <algorithm>
#include <malloc.h>

static double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// Megabytes of one field of /proc/self/smaps_rollup, summed over its lines that start so.
static double rollupMegabytes(const QList<QByteArray> &fields)
{
    QFile rollup(QStringLiteral("/proc/self/smaps_rollup"));
    if (!rollup.open(QIODevice::ReadOnly))
        return 0;
    double kilobytes = 0;
    for (const QByteArray &line : rollup.readAll().split('\n'))
        for (const QByteArray &field : fields)
            if (line.startsWith(field + ':'))
                kilobytes += line.mid(field.size() + 1).trimmed().split(' ').first().toDouble();
    return kilobytes / 1024.0;
}

// Resident megabytes of the mappings whose names hold one of the pieces.
static double mappedMegabytes(const QList<QByteArray> &pieces)
{
    QFile maps(QStringLiteral("/proc/self/smaps"));
    if (!maps.open(QIODevice::ReadOnly))
        return 0;
    double kilobytes = 0;
    bool counted = false;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 5 && fields.first().contains('-'))
            counted = std::any_of(pieces.cbegin(), pieces.cend(), [&line](const QByteArray &piece) { return line.contains(piece); });
        else if (counted && line.startsWith("Rss:") && fields.size() >= 2)
            kilobytes += fields.at(1).toDouble();
    }
    return kilobytes / 1024.0;
}

// The software OpenGL stack (llvmpipe and its LLVM), on machines without a graphics driver.
static double softwareOpenGlMegabytes()
{
    return mappedMegabytes({"libLLVM", "/dri/"});
}

// The resident megabytes of each mapped file, and of the anonymous memory as one entry,
// largest first: with BENCH_MEMORY_MAPS=1 the benchmark prints the first 30 at the end.
static void printLargestMappings(int count)
{
    QFile maps(QStringLiteral("/proc/self/smaps"));
    if (!maps.open(QIODevice::ReadOnly))
        return;
    QHash<QByteArray, double> kilobytesByName;
    QByteArray name;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 5 && fields.first().contains('-'))
            name = fields.size() >= 6 ? fields.at(5) : QByteArray("[anonymous]");
        else if (line.startsWith("Rss:") && fields.size() >= 2)
            kilobytesByName[name] += fields.at(1).toDouble();
    }
    QList<std::pair<double, QByteArray>> sorted;
    for (auto it = kilobytesByName.cbegin(); it != kilobytesByName.cend(); ++it)
        sorted.append({it.value(), it.key()});
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    for (const auto &[kilobytes, mapping] : sorted.first(qMin(count, int(sorted.size()))))
        printf("  %7.1f MB  %s\n", kilobytes / 1024.0, mapping.constData());
}

// Plays the eclipse film for a few seconds of real time (the film runs on the wall clock) and
// leaves its screen again. The walks only pass the film's screen; a child may watch it.
static void watchFilm(Runtime &runtime, Screen *menu)
{
    Navigator &navigator = runtime.navigator();
    Screen *screen = navigator.openFresh(QStringLiteral("frmVerduistering7"));
    if (!screen || !screen->control(QStringLiteral("cmdTonen2")))
        return;
    screen->clickControl(QStringLiteral("cmdTonen2"));
    QElapsedTimer watching;
    watching.start();
    while (watching.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    for (Screen *loaded : navigator.loadedScreens())
        if (loaded != menu)
            navigator.close(loaded);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The most resident memory seen while a page was open, and that page.
struct Peak
{
    double megabytes = 0;
    QString screen;
};

static void walk(Runtime &runtime, Screen *menu, Peak &peak)
{
    Navigator &navigator = runtime.navigator();
    auto &clock = static_cast<ManualClock &>(runtime.clock());
    for (const QString &name : runtime.content().screenNames()) {
        if (name == QLatin1String("frmIntro") || name == QLatin1String("frmMenu"))
            continue;
        Screen *screen = navigator.openFresh(name);
        if (!screen)
            continue;
        for (int step = 0; step < 30; ++step)
            clock.advance(100);
        QCoreApplication::processEvents(); // painted, as the child sees it
        if (const double now = residentMegabytes(); now > peak.megabytes)
            peak = {now, name};
        if (qEnvironmentVariableIntValue("BENCH_MEMORY_PAGES"))
            printf("memory: %.1f MB on %s\n", residentMegabytes(), qPrintable(name));
        if (screen->control(QStringLiteral("imgVerder")) && !screen->isClosed())
            screen->clickControl(QStringLiteral("imgVerder"));
        for (Screen *loaded : navigator.loadedScreens())
            if (loaded != menu)
                navigator.close(loaded);
        menu->hide();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

int main(int argc, char *argv[])
{
    // The film plays with the back end the program chooses.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    // At the scale the program takes on this display (KORVALINDE_SCALE sets it), with its
    // memory settings (BENCH_MEMORY_UNTUNED=1 leaves glibc's and Qt's own, for comparison).
    DisplayScale::applyBeforeApplication();
    QApplication application(argc, argv);
    if (!qEnvironmentVariableIntValue("BENCH_MEMORY_UNTUNED"))
        MemoryTuning::apply();
    application.setQuitOnLastWindowClosed(false);
    Runtime runtime(std::make_unique<ManualClock>(), std::make_unique<RecordedMessages>(), AssetPaths(QDir::currentPath()));
    // The program's own music player, as main() makes it (on this clock: without a sound
    // card it renders the tune on the silent clock).
    runtime.context().makeMusicPlayer = [&runtime] {
        return std::unique_ptr<MediaPlayer>(std::make_unique<FluidSynthPlayer>(runtime.clock()));
    };
    // The menu starts its tune when it loads, and it stays loaded through every walk.
    Screen *menu = runtime.navigator().showShared(QStringLiteral("frmMenu"));
    menu->hide();

    bool ok = false;
    int walks = qEnvironmentVariableIntValue("BENCH_MEMORY_WALKS", &ok);
    if (!ok || walks < 1)
        walks = 20;
    const double before = residentMegabytes();
    Peak peak;
    walk(runtime, menu, peak);
    const double afterOne = residentMegabytes();
    for (int i = 1; i < walks; ++i) {
        walk(runtime, menu, peak);
        printf("memory: walk %d, %.1f MB\n", i + 1, residentMegabytes());
        fflush(stdout);
    }
    const double afterAll = residentMegabytes();
    printf("memory, resident: %.1f MB at the menu, %.1f MB after 1 walk, %.1f MB after %d walks "
           "(growth %.1f MB); goal: under 150 MB, growth under 5 MB\n",
           before, afterOne, afterAll, walks, afterAll - afterOne);
    // Pages of libraries that other programs map as well count in full in the resident figure;
    // the private part is what this program alone holds.
    printf("memory, after %d walks: %.1f MB private to the program (%.1f MB proportional share)\n", walks,
           rollupMegabytes({"Private_Clean", "Private_Dirty"}), rollupMegabytes({"Pss"}));
    printf("memory, most while a page was open: %.1f MB on %s\n", peak.megabytes, qPrintable(peak.screen));
    const struct mallinfo2 heap = mallinfo2();
    printf("memory, where it lies after %d walks: %.1f MB software OpenGL libraries, %.1f MB the window's drawing "
           "buffer shared with the X server, %.1f MB the mesh reader; heap %.1f MB in use, %.1f MB freed but held by malloc\n",
           walks, softwareOpenGlMegabytes(), mappedMegabytes({"memfd:xorg", "SYSV"}), mappedMegabytes({"libassimp"}),
           (heap.uordblks + heap.hblkhd) / 1048576.0, heap.fordblks / 1048576.0);
    if (qEnvironmentVariableIntValue("BENCH_MEMORY_MAPS"))
        printLargestMappings(30);
    // Outside the walks: the film's decoder libraries stay loaded once it has played.
    watchFilm(runtime, menu);
    printf("memory, resident after the eclipse film has played for 3 s as well: %.1f MB, of which %.1f MB the film's "
           "decoder libraries\n", residentMegabytes(), mappedMegabytes({"libav", "libsw", "ffmpegmediaplugin"}));
    return 0;
}
