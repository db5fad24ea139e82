#pragma once

#include <QString>

// Turns a sentence as written into the words a Dutch voice should say: units, symbols and
// abbreviations become words ("15 miljoen °C" is "15 miljoen graden Celsius", "± 109 x" is
// "ongeveer 109 keer", "km/s" is "kilometer per seconde"), and the groups of a number
// written with spaces ("5 500") are joined so that the voice reads one number.
namespace SpokenWords {

QString of(const QString &sentence);

} // namespace SpokenWords
