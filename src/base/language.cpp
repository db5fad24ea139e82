#include "language.h"

#include <QStringList>

QString languageCode(Language language)
{
    switch (language) {
    case Language::French:
        return QStringLiteral("fr");
    case Language::English:
        return QStringLiteral("en");
    case Language::Dutch:
        break;
    }
    return QStringLiteral("nl");
}

QList<Language> allLanguages()
{
    return {Language::Dutch, Language::French, Language::English};
}

std::optional<Language> languageOfLocale(QStringView locale)
{
    // The language is what stands before the territory, the code set and the modifier.
    qsizetype end = 0;
    while (end < locale.size() && locale.at(end).isLetter())
        ++end;
    const QString code = locale.first(end).toString().toLower();
    for (Language language : allLanguages())
        if (code == languageCode(language))
            return language;
    return std::nullopt;
}

LocaleEnvironment LocaleEnvironment::fromProcess()
{
    return {qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
            qEnvironmentVariable("LANG")};
}

Language languageOfEnvironment(const LocaleEnvironment &environment)
{
    QString locale;
    for (const QString &setting : {environment.lcAll, environment.lcMessages, environment.lang})
        if (!setting.isEmpty()) {
            locale = setting;
            break;
        }
    // Without a locale, or with the C locale, the program keeps its own language.
    const QString plain = locale.section(QLatin1Char('.'), 0, 0);
    if (plain.isEmpty() || plain == QLatin1String("C") || plain == QLatin1String("POSIX"))
        return Language::Dutch;
    for (const QString &preference : environment.language.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (const std::optional<Language> language = languageOfLocale(preference))
            return *language;
    return languageOfLocale(locale).value_or(Language::Dutch);
}
