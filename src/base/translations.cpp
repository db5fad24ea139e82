/*
 * Swaps the application's translators for those of another language, holding on to the installed
 * ones so that they are removed before they are destroyed.
 */
#include "translations.h"

#include <QCoreApplication>

Translations::~Translations()
{
    removeInstalled();
}

void Translations::removeInstalled()
{
    // Without an application there is nothing to remove them from, and they are only freed.
    if (QCoreApplication::instance())
        for (const std::unique_ptr<QTranslator> &translator : m_installed)
            QCoreApplication::removeTranslator(translator.get());
    m_installed.clear();
}

QStringList Translations::install(Language language)
{
    removeInstalled();
    m_language = language;
    QStringList installed;
    if (language == Language::Dutch)
        return installed;
    for (const QString &part : parts()) {
        auto translator = std::make_unique<QTranslator>();
        // A part that does not load is skipped, so the list returned can be shorter than parts().
        if (!translator->load(part, m_root + QLatin1Char('/') + languageCode(language)))
            continue;
        if (QCoreApplication::installTranslator(translator.get())) {
            m_installed.push_back(std::move(translator));
            installed.append(part);
        }
    }
    return installed;
}
