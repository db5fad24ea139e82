#include "translations.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>

namespace {

// Loads one catalogue, or an empty one where the language has none; records its bytes.
std::shared_ptr<const QTranslator> catalogue(const QString &fileName, QCryptographicHash &print, QString *error)
{
    auto translator = std::make_shared<QTranslator>();
    QFile file(fileName);
    if (!file.exists())
        return translator;
    if (!file.open(QIODevice::ReadOnly) || !translator->load(fileName)) {
        *error = QStringLiteral("cannot read the catalogue %1").arg(fileName);
        return nullptr;
    }
    print.addData(file.readAll());
    return translator;
}

} // namespace

bool Translations::load(const QString &folder, QString *error)
{
    m_languages.clear();
    // A language code names a folder of the program's: letters only, with a region at most.
    static const QRegularExpression code(QStringLiteral("^[a-z]{2,3}(_[A-Z]{2})?$"));
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (!code.match(name).hasMatch())
            continue;
        Language language;
        language.code = name;
        QCryptographicHash print(QCryptographicHash::Sha1);
        print.addData(name.toUtf8());
        language.pictures = catalogue(dir.filePath(name + QStringLiteral("/pictures.qm")), print, error);
        language.wordList = catalogue(dir.filePath(name + QStringLiteral("/wordlist.qm")), print, error);
        if (!language.pictures || !language.wordList)
            return false;
        if (language.pictures->isEmpty() && language.wordList->isEmpty())
            continue; // a folder without catalogues is no language

        language.fingerprint = print.result().toHex();
        QString own = language.pictures->language();
        if (own.isEmpty())
            own = language.wordList->language();
        language.locale = QLocale(own.isEmpty() ? name : own);
        m_languages.append(language);
    }
    return true;
}

QString Translations::lookUp(const QTranslator *catalogue, const QString &context, const QString &dutch,
                             const QString &key, bool *found)
{
    const QString translation = catalogue && !catalogue->isEmpty()
                                    ? catalogue->translate(context.toUtf8().constData(), dutch.toUtf8().constData(),
                                                           key.isEmpty() ? nullptr : key.toUtf8().constData())
                                    : QString();
    if (found)
        *found = !translation.isEmpty();
    return translation.isEmpty() ? dutch : translation;
}
