// Reading a page aloud: the time from the click to the first sentence handed to the speech
// service, and from a sentence's end to the next one's start (goal under 100 ms each), over
// the pages with the most text, by each language's rules; the resident memory that the speech
// service's connection adds (goal under 20 MB); and the time a change of language takes on the
// connection. Run from build/dist.

#include "app/runtime.h"
#include "framework/screen.h"
#include "speech/pagereader.h"
#include "speech/qtspeechengine.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>

namespace {

// Hands nothing to a service: notes when each sentence was given.
class TimingEngine : public SpeechEngine
{
public:
    void speak(const QString &) override { lastSpeak = clock.nsecsElapsed(); }
    void stop() override {}
    State state() const override { return State::Ready; }
    QString unavailableReason() const override { return {}; }
    void finish() { emit sentenceFinished(); }

    QElapsedTimer clock;
    qint64 lastSpeak = -1;
};

double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

double percentile(QList<double> values, double share)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(qMin(values.size() - 1, qsizetype(share * values.size())));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    Runtime runtime(std::make_unique<ManualClock>(), std::make_unique<RecordedMessages>(), AssetPaths());
    auto timing = std::make_unique<TimingEngine>();
    TimingEngine *engine = timing.get();
    engine->clock.start();
    runtime.setSpeechEngine(std::move(timing));
    PageReader &reader = runtime.reader();

    // The pages' Dutch texts, read by each language's rules: the French and English tables are
    // longer than the Dutch one.
    for (const char *language : {"nl", "fr", "en"}) {
        reader.setLanguage(QString::fromLatin1(language));
        QList<double> starts;
        QList<double> nexts;
        int sentences = 0;
        for (const char *name : {"frmMars3d", "frmZon3d", "frmAarde3c3", "frmMars3e", "frmSaturnus3e", "frmVerduistering3"}) {
            Screen *page = runtime.navigator().openFresh(QString::fromLatin1(name));
            if (!page)
                continue;
            const qint64 click = engine->clock.nsecsElapsed();
            page->clickControl(QStringLiteral("imgVoorlezen"));
            if (!reader.isReading())
                continue;
            starts << (engine->lastSpeak - click) / 1e6;
            while (reader.isReading()) {
                const qint64 end = engine->clock.nsecsElapsed();
                engine->finish();
                if (reader.isReading())
                    nexts << (engine->lastSpeak - end) / 1e6;
                ++sentences;
            }
            page->closeAndDispose();
        }
        std::printf("speech %s: %d sentences on %lld pages\n", language, sentences, static_cast<long long>(starts.size()));
        std::printf("speech %s: click to first sentence: median %.2f ms, slowest %.2f ms (goal under 100 ms)\n", language,
                    percentile(starts, 0.5), percentile(starts, 1.0));
        std::printf("speech %s: sentence end to next start: median %.3f ms, 99th percentile %.3f ms, slowest %.3f ms "
                    "(goal under 100 ms)\n",
                    language, percentile(nexts, 0.5), percentile(nexts, 0.99), percentile(nexts, 1.0));
    }

    const double before = residentMb();
    QElapsedTimer opening;
    opening.start();
    std::unique_ptr<QtSpeechEngine> service;
    QtSpeechEngine::connectInBackground(&application, [&](std::unique_ptr<QtSpeechEngine> engine) {
        service = std::move(engine);
        application.quit();
    });
    application.exec();
    const qint64 openMs = opening.elapsed();
    const double after = residentMb();
    if (!service->unavailableReason().isEmpty())
        std::printf("speech: the speech service cannot be used here (%s)\n", qPrintable(service->unavailableReason()));
    std::printf("speech: connecting to the speech service, beside the program, took %lld ms; speech added %.1f MB "
                "resident memory (goal under 20 MB)\n",
                static_cast<long long>(openMs), after - before);
    // A change of language takes the new voice on the same connection: part of the time the
    // program has to switch languages.
    if (service->unavailableReason().isEmpty()) {
        for (const char *language : {"fr", "en", "nl"}) {
            QElapsedTimer switching;
            switching.start();
            service->setLanguage(QString::fromLatin1(language));
            std::printf("speech: the voice of %s taken in %.2f ms%s\n", language, switching.nsecsElapsed() / 1e6,
                        service->unavailableReason().isEmpty() ? "" : qPrintable(QStringLiteral(" (") + service->unavailableReason() + ')'));
        }
    }
    return 0;
}
