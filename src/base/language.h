#pragma once

#include <QList>
#include <QString>
#include <array>
#include <compare>
#include <optional>

// A language the program can speak, named by its code ("nl", "fr", "de"). Dutch is the
// program's own: every definition is written in it and every translation is made from it. The
// languages it speaks are Dutch and every language whose translations are compiled in.
class Language
{
public:
    static const Language Dutch;
    static const Language French;
    static const Language English;

    constexpr Language() : Language("nl") {}
    // The language of a code of two to eight letters, in any case; none for anything else.
    static std::optional<Language> ofCode(QStringView code);

    QString code() const { return QString::fromLatin1(m_code.data()); }

    friend constexpr bool operator==(const Language &, const Language &) = default;
    friend constexpr auto operator<=>(const Language &, const Language &) = default;

private:
    static constexpr std::size_t MaxCodeLength = 8;

    constexpr explicit Language(const char *code)
    {
        for (std::size_t i = 0; code[i] != '\0' && i < MaxCodeLength; ++i)
            m_code[i] = code[i];
    }

    // Fixed room, so that the named languages are constants ready before any other code runs.
    std::array<char, MaxCodeLength + 1> m_code{};
};

inline constexpr Language Language::Dutch{"nl"};
inline constexpr Language Language::French{"fr"};
inline constexpr Language Language::English{"en"};

// "nl", "fr", "en": the folder of the language's files and the name of its translations.
QString languageCode(Language language);

// Where the build compiles the translations in: one folder per language, named by its code.
QString compiledTranslations();

// Every language the program speaks: Dutch first, then French and English, then the others by
// their codes; each but Dutch has a folder of translations under root.
QList<Language> allLanguages(const QString &root = compiledTranslations());
// The language of a code or a locale name ("fr", "fr_BE.UTF-8", "en-GB"); none when it is
// not one of the program's.
std::optional<Language> languageOfLocale(QStringView locale, const QString &root = compiledTranslations());

// The desktop's language settings, as the environment gives them.
struct LocaleEnvironment
{
    QString language;   // LANGUAGE, a colon list of preferences
    QString lcAll;      // LC_ALL
    QString lcMessages; // LC_MESSAGES
    QString lang;       // LANG

    static LocaleEnvironment fromProcess();
};

// The language the desktop asks for: the first entry of LANGUAGE that the program speaks,
// else the first of LC_ALL, LC_MESSAGES and LANG that is set. The C (POSIX) locale gives Dutch
// whatever LANGUAGE says, as gettext does, and so does any language the program does not speak.
Language languageOfEnvironment(const LocaleEnvironment &environment, const QString &root = compiledTranslations());
