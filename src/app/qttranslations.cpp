/*
 * Keeps at most one catalogue of Qt's texts from here installed in the application. The Language
 * overload passes the language's code to the string overload, which removes the old translator
 * before it loads the new one; both work on the same static pointer.
 */
#include "qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

// The one catalogue of Qt's texts installed now.
QPointer<QTranslator> &installed()
{
    // The application is the translator's parent and may delete it first; the guarded pointer then
    // reads null, so removeInstalled() does not delete it twice.
    static QPointer<QTranslator> translator;
    return translator;
}

void removeInstalled()
{
    if (QTranslator *translator = installed()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

} // namespace

bool QtTranslations::install(const QString &language)
{
    if (!QCoreApplication::instance())
        return false;
    removeInstalled();
    // qt_<language> gathers the catalogues of Qt's modules (qtbase, qtmultimedia, ...).
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qt_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    installed() = translator;
    return QCoreApplication::installTranslator(translator);
}

bool QtTranslations::install(Language language)
{
    if (language == Language::English) {
        removeInstalled();
        return true;
    }
    return install(languageCode(language));
}
