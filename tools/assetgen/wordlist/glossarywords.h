#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>

class QTranslator;
class RecipeBook;

// The glossary's word list (recipe "wordlist"): the entries of a source text in the
// repository, "word|meaning" a line in UTF-8, written in the order a child looks words up
// (alphabetical, ignoring capitals and accents), in Windows-1252 with CR LF line ends.
// In another language each entry is its translation from the catalogue (context
// "wordlist", the Dutch word as key, the Dutch line as source), or the Dutch entry where
// it has none, in that language's alphabetical order.
class GlossaryWords
{
public:
    static void addTo(RecipeBook &book);
    // The file's bytes; empty with *error set when an entry is not fit for the list.
    static QByteArray build(const QString &sourceText, QString *error);
    // The same in the catalogue's language. Two Dutch words translated to one word keep
    // the first entry in Dutch order; each word dropped so is said in *notes.
    static QByteArray build(const QString &sourceText, const QTranslator &catalogue, const QLocale &locale,
                            QString *error, QStringList *notes);
};
