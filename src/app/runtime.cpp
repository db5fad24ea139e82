#include "runtime.h"

#include "memorytuning.h"
#include "qttranslations.h"
#include "screenregistry.h"
#include "framework/pagetext.h"
#include "speech/pagereader.h"
#include "speech/spokenwords.h"
#include "framework/screen.h"
#include "tonight/placechoice.h"
#include "tonight/placelist.h"

#include <QCoreApplication>

Runtime::Runtime(std::unique_ptr<Clock> clock, std::unique_ptr<Messages> messages, AssetPaths paths, const QString &contentRoot,
                 const QString &translationsRoot)
    : m_clock(std::move(clock)),
      m_messages(std::move(messages)),
      m_content(contentRoot, translationsRoot),
      m_paths(std::move(paths)),
      m_context{*m_clock, *m_messages, m_content, m_paths, m_navigator, nullptr},
      m_translations(translationsRoot)
{
    m_context.makeScreen = &ScreenRegistry::create;
    m_context.switchLanguage = [this](Language language) { setLanguage(language); };
    m_navigator.setContext(m_context);
    m_reader = std::make_unique<PageReader>(m_context);
    m_context.reader = m_reader.get();
    MemoryTuning::releaseAfterPageChanges(m_navigator.stage());
    // A screen reader gets units and symbols in the words reading aloud says.
    PageText::setSpokenWords(&SpokenWords::of);
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(&m_clickGuard);
}

Runtime::~Runtime()
{
    m_context.reader = nullptr;
}

void Runtime::setSpeechEngine(std::unique_ptr<SpeechEngine> engine)
{
    m_reader->setEngine(std::move(engine));
}

void Runtime::start()
{
    m_navigator.showShared(QString::fromLatin1(FirstScreen));
}

void Runtime::setLanguage(Language language)
{
    if (language == m_content.language())
        return;
    const PlaceList &townsBefore = PlaceList::inLanguage(m_content);
    m_translations.install(language);
    QtTranslations::install(language);
    m_content.setLanguage(language);
    m_paths.setLanguage(language);
    // The town chosen for tonight's sky is kept by its name: the same town, in the new language.
    PlaceChoice::rename(m_navigator, townsBefore, PlaceList::inLanguage(m_content));
    m_reader->setLanguage(languageCode(language));
    for (const std::function<void(Language)> &listener : m_languageListeners)
        listener(language);
    // Every screen shows the new texts now, not when the events come round: the screens that
    // are still to get their event find their texts up to date.
    for (Screen *screen : m_navigator.loadedScreens())
        screen->applyLanguage();
}
