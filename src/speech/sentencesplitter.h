#pragma once

#include <QList>
#include <QString>

// One sentence of a text: where it lies in the text, and its words as written.
struct Sentence
{
    qsizetype start = 0;
    qsizetype length = 0;
    QString text;

    bool operator==(const Sentence &) const = default;
};

// Cuts a Dutch text into sentences. A sentence ends at a full stop, question mark,
// exclamation mark or ellipsis followed by a blank and a word that does not start in lower
// case, and at a line break. Abbreviations ("bv.", "o.a.", "ca.", "nl.") and numbers
// ("1.000", "4,5", "www.mira.be") never end one.
namespace SentenceSplitter {

QList<Sentence> split(const QString &text);
// True for an abbreviation that never ends a sentence, written with its full stops ("o.a.").
bool isAbbreviation(const QString &word);

} // namespace SentenceSplitter
