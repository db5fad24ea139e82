#pragma once

#include <QList>
#include <QString>
#include <optional>

// The languages the program speaks. Dutch is its own: every definition is written in it and
// every translation is made from it.
enum class Language { Dutch, French, English };

// "nl", "fr", "en": the folder of the language's files and the name of its translations.
QString languageCode(Language language);
// Every language, Dutch first.
QList<Language> allLanguages();
// The language of a code or a locale name ("fr", "fr_BE.UTF-8", "en-GB"); none when it is
// not one of the program's.
std::optional<Language> languageOfLocale(QStringView locale);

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
Language languageOfEnvironment(const LocaleEnvironment &environment);
