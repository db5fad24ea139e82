#pragma once

#include <QList>
#include <QString>

struct SpeechLanguage;

// One sentence of a text: where it lies in the text, and its words as written.
struct Sentence
{
    qsizetype start = 0;
    qsizetype length = 0;
    QString text;

    bool operator==(const Sentence &) const = default;
};

// Cuts a text into sentences. A sentence ends at a full stop, question mark, exclamation mark
// or ellipsis followed by a blank and a word that does not start in lower case, and at a line
// break. The language's abbreviations ("bv.", "o.a.", "p. ex.", "e.g.") and numbers ("1.000",
// "4,5", "3.5", "www.mira.be") never end one. Without a language, the text is Dutch.
namespace SentenceSplitter {

QList<Sentence> split(const QString &text);
QList<Sentence> split(const QString &text, const QString &language);
QList<Sentence> split(const QString &text, const SpeechLanguage &language);
// True for an abbreviation that never ends a sentence, written with its full stops ("o.a.").
bool isAbbreviation(const QString &word);
bool isAbbreviation(const QString &word, const QString &language);

} // namespace SentenceSplitter
