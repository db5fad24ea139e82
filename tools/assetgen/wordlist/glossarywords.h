#pragma once

#include <QByteArray>
#include <QString>

class RecipeBook;

// The glossary's word list (recipe "wordlist"): the entries of a source text in the
// repository, "word|meaning" a line in UTF-8, written in the order a child looks words up
// (alphabetical, ignoring capitals and accents), in Windows-1252 with CR LF line ends.
class GlossaryWords
{
public:
    static void addTo(RecipeBook &book);
    // The file's bytes; empty with *error set when an entry is not fit for the list.
    static QByteArray build(const QString &sourceText, QString *error);
};
