#include "sentencesplitter.h"

#include <QSet>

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
    static const QSet<QString> abbreviations = {
        QStringLiteral("bv."),  QStringLiteral("bijv."), QStringLiteral("o.a."),   QStringLiteral("ca."),
        QStringLiteral("nl."),  QStringLiteral("d.w.z."), QStringLiteral("m.a.w."), QStringLiteral("t.o.v."),
        QStringLiteral("i.p.v."), QStringLiteral("m.b.v."), QStringLiteral("zgn."), QStringLiteral("z.g."),
        QStringLiteral("resp."), QStringLiteral("vnl."), QStringLiteral("evt."),  QStringLiteral("incl."),
        QStringLiteral("dr."),  QStringLiteral("prof."), QStringLiteral("st."),   QStringLiteral("nr."),
        QStringLiteral("blz."), QStringLiteral("ong."),  QStringLiteral("gem."),  QStringLiteral("max."),
        QStringLiteral("min."),
    };
    return abbreviations.contains(word.toLower());
}

QList<Sentence> SentenceSplitter::split(const QString &text)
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
        // "1.000", "o.a.", "www.mira.be": a full stop inside a word ends nothing.
        if (end < size && !text.at(end).isSpace())
            continue;
        if (c == QLatin1Char('.') && end == i + 1) {
            qsizetype wordStart = i;
            while (wordStart > start && !text.at(wordStart - 1).isSpace() && text.at(wordStart - 1) != QLatin1Char('('))
                --wordStart;
            if (isAbbreviation(text.mid(wordStart, end - wordStart)))
                continue;
            // The number of a numbered title or list item ("4. Atmosfeer") opens its sentence.
            const QString word = text.mid(wordStart, i - wordStart);
            bool opening = !word.isEmpty() && std::all_of(word.cbegin(), word.cend(), [](QChar d) { return d.isDigit(); });
            for (qsizetype before = start; opening && before < wordStart; ++before)
                opening = text.at(before).isSpace();
            if (opening)
                continue;
        }
        qsizetype next = end;
        while (next < size && text.at(next).isSpace() && !isLineBreak(text.at(next)))
            ++next;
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
