#include "eclipses/videofilmplayer.h"
#include "framework/displayscale.h"
#include "framework/fittedstart.h"
#include "framework/stage.h"
#include "media/fluidsynthplayer.h"
#include "memorytuning.h"
#include "qttranslations.h"
#include "runtime.h"
#include "speech/qtspeechengine.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The film's backend, the media libraries' logging and the scale have to be settled
    // before the application object exists.
    VideoFilmPlayer::prepareBeforeApplication();
    DisplayScale::applyBeforeApplication();
    return FittedStart::exec(argc, argv, [](QApplication &application, const FittedStart::Fit &fit) -> std::optional<int> {
        MemoryTuning::apply();
        QtTranslations::install();
        Runtime runtime(std::make_unique<SystemClock>(), std::make_unique<MessageBoxes>(), AssetPaths());
        if (!fit(runtime.navigator().stage()))
            return std::nullopt;
        QObject::connect(&runtime.navigator(), &Navigator::lastScreenClosed, &application, &QApplication::quit,
                         Qt::QueuedConnection);
        // The menu makes the one background music player when it loads.
        runtime.context().makeMusicPlayer = [&runtime] {
            return std::unique_ptr<MediaPlayer>(std::make_unique<FluidSynthPlayer>(runtime.clock()));
        };
        // The desktop's language, before the first screen shows a text.
        runtime.setLanguage(languageOfEnvironment(LocaleEnvironment::fromProcess()));
        runtime.start();
        // Pages are read aloud through the desktop's speech service, where there is one. Reaching
        // it takes seconds (it may have to start, and it lists its voices slowly): that happens
        // beside the program, and the read-aloud buttons of pages opened meanwhile stay greyed out.
        QtSpeechEngine::connectInBackground(&application, languageCode(runtime.language()), [&runtime](std::unique_ptr<QtSpeechEngine> engine) {
            runtime.setSpeechEngine(std::move(engine));
        });
        return application.exec();
    });
}
