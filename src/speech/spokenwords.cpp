#include "spokenwords.h"

#include "speechlanguage.h"

namespace {

QString french(const QString &sentence)
{
    return SpeechLanguage::french().spoken(sentence);
}

QString english(const QString &sentence)
{
    return SpeechLanguage::english().spoken(sentence);
}

// A language without a table of its own: the sentence as written, its blanks made plain.
QString asWritten(const QString &sentence)
{
    static const SpeechLanguage withoutTable;
    return withoutTable.spoken(sentence);
}

} // namespace

QString SpokenWords::of(const QString &sentence)
{
    return SpeechLanguage::dutch().spoken(sentence);
}

QString SpokenWords::of(const QString &sentence, const QString &language)
{
    return SpeechLanguage::of(language).spoken(sentence);
}

SpokenWords::Table SpokenWords::forLanguage(const QString &language)
{
    const SpeechLanguage &table = SpeechLanguage::of(language);
    if (&table == &SpeechLanguage::french())
        return &french;
    if (&table == &SpeechLanguage::english())
        return &english;
    if (table.rules.isEmpty())
        return &asWritten;
    return &of;
}
