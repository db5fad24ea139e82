// The background music playing the start tune for 60 s (KORVALINDE_BENCH_SECONDS to change):
// through the sound card where one can be opened, on the silent clock otherwise. Prints the
// processor time used as a share of one core and the resident memory. Run from build/dist.

#include "base/clock.h"
#include "media/fluidsynthplayer.h"
#include "media/music.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <sys/resource.h>

namespace {

double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// VmRSS (now) or VmHWM (the most so far) from /proc, in megabytes.
double residentMb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field)) + 1).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const int seconds = qEnvironmentVariableIsSet("KORVALINDE_BENCH_SECONDS")
                            ? qEnvironmentVariableIntValue("KORVALINDE_BENCH_SECONDS") : 60;
    SystemClock clock;
    const double rssBefore = residentMb("VmRSS:");

    QElapsedTimer opening;
    opening.start();
    FluidSynthPlayer player(clock);
    const qint64 makeMs = opening.elapsed();
    Muziek::StartMuziek(player);
    const qint64 openMs = opening.elapsed();
    if (player.playState() != MediaPlayer::Playing) {
        std::printf("music: the start tune does not play (Geluid/cooleys.mid under %s, soundfont \"%s\")\n",
                    qPrintable(QCoreApplication::applicationDirPath()), qPrintable(player.soundFont()));
        return 0;
    }

    const double cpuStart = processorSeconds();
    QElapsedTimer wall;
    wall.start();
    QTimer::singleShot(seconds * 1000, &application, &QCoreApplication::quit);
    application.exec();
    const double cpu = processorSeconds() - cpuStart;
    const double elapsed = wall.elapsed() / 1000.0;

    std::printf("music: %s, soundfont %s\n", player.hasAudioOutput() ? "sound card" : "silent clock (no audio output)",
                qPrintable(player.soundFont()));
    std::printf("music: player made (soundfont loaded, audio output tried) in %lld ms, tune started after %lld ms\n",
                static_cast<long long>(makeMs), static_cast<long long>(openMs));
    std::printf("music: %.0f s playing: processor %.2f%% of one core (goal under 3%%)\n", elapsed, 100.0 * cpu / elapsed);
    std::printf("music: resident memory %.1f MB now, %.1f MB at most, %.1f MB before the player (goal under 150 MB)\n",
                residentMb("VmRSS:"), residentMb("VmHWM:"), rssBefore);
    std::printf("music: still playing at the end: %s\n", player.playState() == MediaPlayer::Playing ? "yes" : "no");
    return 0;
}
