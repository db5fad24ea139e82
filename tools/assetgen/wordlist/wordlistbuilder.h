#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>

// The glossary's word list file: the entries of a source text, "word|meaning" a line,
// written in the order a child looks words up, in Windows-1252 with CR LF line ends. Every
// line must hold one "|" between a word and a meaning, neither with blanks around it, and
// nothing that Windows-1252 lacks; a word may not come twice (capitals do not count).
class WordListBuilder
{
public:
    // The translation of one Dutch entry, "word|meaning" in the same form, or empty.
    using Lookup = std::function<QString(const QString &word, const QString &line)>;

    // The Dutch list, alphabetical with capitals and accents not counting; empty with
    // *error set when an entry is not fit for the list.
    static QByteArray dutch(const QString &sourceText, QString *error);
    // The list in another language: each entry its translation, or the Dutch entry where
    // it has none, in the locale's alphabetical order. Where two entries come to the same
    // word, the list keeps one: a translated entry before an untranslated one, else the
    // first in Dutch order; each entry dropped so is said in *notes.
    static QByteArray translated(const QString &sourceText, const Lookup &translation, const QLocale &locale,
                                 QString *error, QStringList *notes);
};
