#pragma once

#include <QList>
#include <QLocale>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <functional>

// What reading aloud needs to know of one language: the voice to speak in, the abbreviations
// that never end a sentence, and the table that turns what is written into the words a voice
// of that language should say. Each language's data lies in a file of its own.
struct SpeechLanguage
{
    // One entry of the spoken-word table. The pattern's match becomes words (with \1 back
    // references); where a language says a unit in the singular after a number like "1"
    // ("1 km" is "1 kilometre"), singular holds that form, and compute, where it is set,
    // makes the words out of the match itself.
    struct Rule
    {
        QRegularExpression pattern;
        QString words;
        QString singular;
        std::function<QString(const QRegularExpressionMatch &)> compute;
    };

    QString code; // "nl", "fr", "en", "de"
    QLocale::Language language = QLocale::Dutch;
    // The territories whose voices come first, best first; then any voice of the language.
    QList<QLocale::Territory> territories;
    // The service's name of the voice to choose among those of the locale; the first one
    // offered where it has none of that name.
    QString voice;
    // Written with their full stops, as one word or two ("p. ex."); a language that writes
    // "M." (Monsieur) beside "m." (metre) compares them exactly, then also with a capital first.
    QStringList abbreviations;
    bool abbreviationsInAnyCase = false;
    // Characters that close a sentence also after a blank (French "Regarde ! »").
    QString closersAfterBlank;
    // How a picture's description is announced, so that the child knows it is not page text.
    QString picturePrefix;
    // True for a number after which a unit is said in the singular; none: never.
    bool (*singular)(QStringView number) = nullptr;
    QList<Rule> rules;

    // The language of the code: Dutch, French and English with their own data, any other
    // language without rules of its own; Dutch, the program's own, for a code that is no language.
    static const SpeechLanguage &of(const QString &code);
    static const SpeechLanguage &dutch();
    static const SpeechLanguage &french();
    static const SpeechLanguage &english();
    // A language the program has no data for: any voice of it, the common abbreviations only,
    // no spoken-word table and no picture prefix of its own.
    static const SpeechLanguage &withoutRules(const QString &code, QLocale::Language spoken);

    bool isAbbreviation(const QString &word) const;
    // The sentence in the words this language's voice should say.
    QString spoken(const QString &sentence) const;

    // A rule of the table, the pattern read as Unicode.
    static Rule rule(const char *pattern, const char *words, const char *singular = nullptr);
    static Rule computed(const char *pattern, std::function<QString(const QRegularExpressionMatch &)> compute);
    // "5 000", "1 000 000": the digit groups of one number, written with (non-breaking) spaces,
    // joined so that the voice reads one number; "02 269 12 80" stays.
    static Rule digitGroups();
};
