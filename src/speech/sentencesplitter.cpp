#include "sentencesplitter.h"

#include "speechlanguage.h"

#include <algorithm>

namespace {

bool isTerminator(QChar c)
{
    return c == QLatin1Char('.') || c == QLatin1Char('!') || c == QLatin1Char('?') || c == QChar(0x2026);
}

bool isCloser(QChar c)
{
    return c == QLatin1Char(')') || c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QChar(0x2019) || c == QChar(0x201D)
           || c == QChar(0x00BB);
}

bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// Where the blanks from a place in the text end, on the same line.
qsizetype blanksFrom(const QString &text, qsizetype from)
{
    while (from < text.size() && text.at(from).isSpace() && !isLineBreak(text.at(from)))
        ++from;
    return from;
}

// Where the word that ends at a place in the text starts, from the sentence's start on.
qsizetype wordStartBefore(const QString &text, qsizetype sentenceStart, qsizetype end)
{
    while (end > sentenceStart && !text.at(end - 1).isSpace() && text.at(end - 1) != QLatin1Char('('))
        --end;
    return end;
}

// True when the word [wordStart, end), alone or after the word before it ("p. ex."), is one
// of the language's abbreviations.
bool endsInAbbreviation(const QString &text, qsizetype sentenceStart, qsizetype wordStart, qsizetype end,
                        const SpeechLanguage &language)
{
    const QString word = text.mid(wordStart, end - wordStart);
    if (language.isAbbreviation(word))
        return true;
    qsizetype previousEnd = wordStart;
    while (previousEnd > sentenceStart && text.at(previousEnd - 1).isSpace() && !isLineBreak(text.at(previousEnd - 1)))
        --previousEnd;
    const qsizetype previousStart = wordStartBefore(text, sentenceStart, previousEnd);
    return previousStart < previousEnd && previousEnd < wordStart
           && language.isAbbreviation(text.mid(previousStart, previousEnd - previousStart) + QLatin1Char(' ') + word);
}

// Adds the trimmed piece [from, to) of the text, when it holds anything.
void addPiece(QList<Sentence> &sentences, const QString &text, qsizetype from, qsizetype to)
{
    while (from < to && text.at(from).isSpace())
        ++from;
    while (to > from && text.at(to - 1).isSpace())
        --to;
    if (to > from)
        sentences.append({from, to - from, text.mid(from, to - from)});
}

} // namespace

bool SentenceSplitter::isAbbreviation(const QString &word)
{
    return SpeechLanguage::dutch().isAbbreviation(word);
}

bool SentenceSplitter::isAbbreviation(const QString &word, const QString &language)
{
    return SpeechLanguage::of(language).isAbbreviation(word);
}

QList<Sentence> SentenceSplitter::split(const QString &text)
{
    return split(text, SpeechLanguage::dutch());
}

QList<Sentence> SentenceSplitter::split(const QString &text, const QString &language)
{
    return split(text, SpeechLanguage::of(language));
}

QList<Sentence> SentenceSplitter::split(const QString &text, const SpeechLanguage &language)
{
    QList<Sentence> sentences;
    const qsizetype size = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (isLineBreak(c)) {
            addPiece(sentences, text, start, i);
            start = i + 1;
            continue;
        }
        if (!isTerminator(c))
            continue;
        qsizetype end = i + 1;
        while (end < size && isTerminator(text.at(end)))
            ++end;
        while (end < size && isCloser(text.at(end)))
            ++end;
        // "Regarde ! »": a closer set off by a blank still belongs to the sentence.
        if (qsizetype closer = blanksFrom(text, end); closer < size && language.closersAfterBlank.contains(text.at(closer)))
            end = closer + 1;
        // "1.000", "o.a.", "www.mira.be": a full stop inside a word ends nothing.
        if (end < size && !text.at(end).isSpace())
            continue;
        if (c == QLatin1Char('.') && end == i + 1) {
            const qsizetype wordStart = wordStartBefore(text, start, i);
            if (endsInAbbreviation(text, start, wordStart, end, language))
                continue;
            // The number of a numbered title or list item ("4. Atmosfeer") opens its sentence.
            const QString word = text.mid(wordStart, i - wordStart);
            bool opening = !word.isEmpty() && std::all_of(word.cbegin(), word.cend(), [](QChar d) { return d.isDigit(); });
            for (qsizetype before = start; opening && before < wordStart; ++before)
                opening = text.at(before).isSpace();
            if (opening)
                continue;
        }
        const qsizetype next = blanksFrom(text, end);
        // A word in lower case goes on with the same sentence ("enz. en", an unknown abbreviation).
        if (next < size && text.at(next).isLower())
            continue;
        addPiece(sentences, text, start, end);
        start = end;
        i = end - 1;
    }
    addPiece(sentences, text, start, size);
    return sentences;
}
