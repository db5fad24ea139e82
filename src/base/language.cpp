/*
 * Turns codes, folder names and locale settings into languages the program speaks. Codes from
 * outside pass through ofCode, which lowers their letters, so that "FR" and "fr" compare equal.
 * The locale functions accept only what allLanguages finds in the folders, and the choice for the
 * desktop ends at Dutch when nothing fits.
 */
#include "language.h"

#include <QDir>
#include <QStringList>

std::optional<Language> Language::ofCode(QStringView code)
{
    if (code.size() < 2 || code.size() > qsizetype(MaxCodeLength))
        return std::nullopt;
    // Starts with all bytes zero, so that the one after the last letter ends the text for code();
    // the limit of eight letters leaves the ninth byte free for it.
    Language language("");
    for (qsizetype i = 0; i < code.size(); ++i) {
        const char16_t c = code.at(i).toLower().unicode();
        if (c < u'a' || c > u'z')
            return std::nullopt;
        language.m_code[std::size_t(i)] = char(c);
    }
    return language;
}

QString languageCode(Language language)
{
    return language.code();
}

QString compiledTranslations()
{
    return QStringLiteral(":/i18n");
}

QList<Language> allLanguages(const QString &root)
{
    QList<Language> compiled;
    // A folder counts only when written as its code is: "FR" gives the code "fr", differs from it
    // and is skipped.
    for (const QString &folder : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (const std::optional<Language> language = Language::ofCode(folder); language && folder == language->code())
            compiled.append(*language);
    // The menu's languages in the order of its buttons, then the others.
    QList<Language> languages{Language::Dutch};
    for (Language named : {Language::French, Language::English})
        if (compiled.contains(named))
            languages.append(named);
    for (Language language : std::as_const(compiled))
        if (!languages.contains(language))
            languages.append(language);
    return languages;
}

std::optional<Language> languageOfLocale(QStringView locale, const QString &root)
{
    // The language is what stands before the territory, the code set and the modifier.
    qsizetype end = 0;
    // "fr_BE.UTF-8" stops at the underscore and leaves "fr". A locale that starts with no letter
    // leaves nothing, which ofCode refuses.
    while (end < locale.size() && locale.at(end).isLetter())
        ++end;
    const std::optional<Language> language = Language::ofCode(locale.first(end));
    if (language && allLanguages(root).contains(*language))
        return language;
    return std::nullopt;
}

LocaleEnvironment LocaleEnvironment::fromProcess()
{
    return {qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
            qEnvironmentVariable("LANG")};
}

Language languageOfEnvironment(const LocaleEnvironment &environment, const QString &root)
{
    QString locale;
    for (const QString &setting : {environment.lcAll, environment.lcMessages, environment.lang})
        if (!setting.isEmpty()) {
            locale = setting;
            break;
        }
    // Without a locale, or with the C locale, the program keeps its own language.
    const QString plain = locale.section(QLatin1Char('.'), 0, 0);
    // "C.UTF-8" was cut to "C" at its point, so it counts as the C locale too.
    if (plain.isEmpty() || plain == QLatin1String("C") || plain == QLatin1String("POSIX"))
        return Language::Dutch;
    // With "de:fr" and no German compiled in, the first entry gives none and French is taken.
    for (const QString &preference : environment.language.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (const std::optional<Language> language = languageOfLocale(preference, root))
            return *language;
    return languageOfLocale(locale, root).value_or(Language::Dutch);
}
