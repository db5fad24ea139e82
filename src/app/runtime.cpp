#include "runtime.h"

#include "memorytuning.h"
#include "screenregistry.h"
#include "speech/pagereader.h"

#include <QCoreApplication>

Runtime::Runtime(std::unique_ptr<Clock> clock, std::unique_ptr<Messages> messages, AssetPaths paths, const QString &contentRoot)
    : m_clock(std::move(clock)),
      m_messages(std::move(messages)),
      m_content(contentRoot),
      m_paths(std::move(paths)),
      m_context{*m_clock, *m_messages, m_content, m_paths, m_navigator, nullptr}
{
    m_context.makeScreen = &ScreenRegistry::create;
    m_navigator.setContext(m_context);
    m_reader = std::make_unique<PageReader>(m_context);
    m_context.reader = m_reader.get();
    MemoryTuning::releaseAfterPageChanges(m_navigator.stage());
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
