#pragma once

#include <QString>

// Turns a sentence as written into the words the language's voice should say: units, symbols
// and abbreviations become words ("15 miljoen °C" is "15 miljoen graden Celsius", "± 109 x"
// is "ongeveer 109 keer", "km/s" is "kilometer per seconde", in French "kilomètres par
// seconde"), and the groups of a number written with spaces ("5 500") are joined so that the
// voice reads one number. Without a language, the sentence is Dutch.
namespace SpokenWords {

QString of(const QString &sentence);
QString of(const QString &sentence, const QString &language);

// The table of a language as a plain function, for PageText::setSpokenWords (the names a
// screen reader says); the sentence as written for a language without a table of its own.
using Table = QString (*)(const QString &sentence);
Table forLanguage(const QString &language);

} // namespace SpokenWords
