#include "runtime.h"

#include <QCoreApplication>

Runtime::Runtime(std::unique_ptr<Clock> clock, std::unique_ptr<Messages> messages, AssetPaths paths, const QString &contentRoot)
    : m_clock(std::move(clock)),
      m_messages(std::move(messages)),
      m_content(contentRoot),
      m_paths(std::move(paths)),
      m_context{*m_clock, *m_messages, m_content, m_paths, m_navigator, nullptr}
{
    m_navigator.setContext(m_context);
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(&m_clickGuard);
}

void Runtime::start()
{
    m_navigator.showShared(QString::fromLatin1(FirstScreen));
}
