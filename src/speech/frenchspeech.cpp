// Reading aloud in French, as it is spoken in Belgium ("septante", "nonante").
#include "speechlanguage.h"

#include <QStringList>

#include <cmath>

namespace {

// The number in words, as a Belgian child says it (1 to 999).
QString cardinal(int n)
{
    // The index is the number itself. Place 0 is empty, so cardinal(0) gives an empty text.
    static const QStringList small = {
        QString(),          QStringLiteral("un"),       QStringLiteral("deux"),     QStringLiteral("trois"),
        QStringLiteral("quatre"), QStringLiteral("cinq"), QStringLiteral("six"),     QStringLiteral("sept"),
        QStringLiteral("huit"),  QStringLiteral("neuf"),  QStringLiteral("dix"),     QStringLiteral("onze"),
        QStringLiteral("douze"), QStringLiteral("treize"), QStringLiteral("quatorze"), QStringLiteral("quinze"),
        QStringLiteral("seize"), QStringLiteral("dix-sept"), QStringLiteral("dix-huit"), QStringLiteral("dix-neuf"),
    };
    // The index is the tens digit. The first two places only keep the count right: numbers below
    // 20 are answered from the other list.
    static const QStringList tens = {
        QString(), QString(), QStringLiteral("vingt"), QStringLiteral("trente"), QStringLiteral("quarante"),
        QStringLiteral("cinquante"), QStringLiteral("soixante"), QStringLiteral("septante"), QStringLiteral("quatre-vingt"),
        QStringLiteral("nonante"),
    };
    // The hundreds are said first and the rest goes through this method once more: 342 gives
    // "trois cent" and then cardinal(42), "quarante-deux". Above 999 the hundreds would no longer
    // be one digit, so callers must stay within the range.
    if (n >= 100) {
        const int hundreds = n / 100;
        const int rest = n % 100;
        QString words = hundreds == 1 ? QStringLiteral("cent") : small.at(hundreds) + QStringLiteral(" cent");
        // "Cent" takes an s only when it is multiplied and ends the number: 200 is "deux cents",
        // but 100 is "cent" and 203 "deux cent trois".
        if (rest == 0)
            return hundreds > 1 ? words + QLatin1Char('s') : words;
        return words + QLatin1Char(' ') + cardinal(rest);
    }
    if (n < 20)
        return small.at(n);
    const int unit = n % 10;
    const QString ten = tens.at(n / 10);
    // The same holds for eighty: 80 is "quatre-vingts", 83 "quatre-vingt-trois".
    if (unit == 0)
        return n == 80 ? ten + QLatin1Char('s') : ten;
    // 21 is "vingt et un" and 71 "septante et un", but 81 falls through to the hyphen:
    // "quatre-vingt-un".
    if (unit == 1 && n != 81)
        return ten + QStringLiteral(" et un");
    return ten + QLatin1Char('-') + small.at(unit);
}

// "premier", "deuxième", "vingt et unième".
QString ordinal(int n)
{
    if (n == 1)
        return QStringLiteral("premier");
    // Keeps cardinal() within its range. The rule for figures can pass 0 here, from "0e", which
    // then becomes "0ième".
    if (n < 1 || n > 999)
        return QString::number(n) + QStringLiteral("ième");
    QString words = cardinal(n);
    // The endings are tested on the words, not on the number, so compounds follow by themselves:
    // 25 gives "vingt-cinquième" and 19 "dix-neuvième".
    if (words.endsWith(QLatin1String("cinq")))
        return words + QStringLiteral("uième");
    if (words.endsWith(QLatin1String("neuf")))
        return words.chopped(1) + QStringLiteral("vième");
    // Drops the plural s, so 80 gives "quatre-vingtième" and 200 "deux centième". The test names
    // whole words because the s of "trois" has to stay for "troisième".
    if (words.endsWith(QLatin1String("cents")) || words.endsWith(QLatin1String("vingts")))
        words.chop(1);
    // A silent e goes before the ending: "quatre" gives "quatrième" and "trente" gives
    // "trentième".
    if (words.endsWith(QLatin1Char('e')))
        words.chop(1);
    return words + QStringLiteral("ième");
}

// The value of a Roman number of I, V and X ("XXI"); 0 for anything else ("IIX").
int roman(const QString &letters)
{
    static const QStringList units = {QString(), "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    int value = 0;
    // A letter smaller than the one after it is subtracted, otherwise it is added: "XIV" is 10 - 1
    // + 5 = 14. Any letter other than X and V counts as 1 here; the comparison after the loop
    // sorts out the strange ones.
    for (qsizetype i = 0; i < letters.size(); ++i) {
        const int digit = letters.at(i) == QLatin1Char('X') ? 10 : letters.at(i) == QLatin1Char('V') ? 5 : 1;
        const int next = i + 1 < letters.size() ? (letters.at(i + 1) == QLatin1Char('X') ? 10 : letters.at(i + 1) == QLatin1Char('V') ? 5 : 1) : 0;
        value += digit < next ? -digit : digit;
    }
    // Writes the value back in the regular way and accepts only letters that come out the same.
    // "IIX" adds up to 1 - 1 + 10 = 10, which is written "X", so it is refused.
    const QString written = QString(value / 10, QLatin1Char('X')) + units.value(value % 10);
    return value > 0 && written == letters ? value : 0;
}

// Below two, French says a unit in the singular: "1,5 kilomètre", "0 degré".
bool unitInSingular(QStringView number)
{
    bool ok = false;
    const double value = number.toString().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    // Text that is not a plain number, such as "1 000" with its blank, fails to convert and takes
    // the plural.
    return ok && std::abs(value) < 2;
}

} // namespace

const SpeechLanguage &SpeechLanguage::french()
{
    static const SpeechLanguage language = [] {
        SpeechLanguage french;
        french.code = QStringLiteral("fr");
        french.language = QLocale::French;
        french.territories = {QLocale::Belgium, QLocale::France};
        french.voice = QStringLiteral("French (Belgium)");
        // "av." and "apr." are written out below only together with "J.-C."; "Mme.", "Pr.",
        // "prof." and "cf." have no rule at all.
        french.abbreviations = {
            QStringLiteral("M."),    QStringLiteral("MM."),     QStringLiteral("Mme."),   QStringLiteral("Dr."),
            QStringLiteral("Pr."),   QStringLiteral("prof."),   QStringLiteral("St."),    QStringLiteral("Ste."),
            QStringLiteral("p. ex."), QStringLiteral("par ex."), QStringLiteral("env."),  QStringLiteral("av."),
            QStringLiteral("apr."),  QStringLiteral("cf."),     QStringLiteral("c.-à-d."),
        };
        // French sets a blank before its closing quotation mark, as in "« Viens ! »", which the
        // Dutch and English sets have no need to mention.
        french.closersAfterBlank = QStringLiteral("»");
        french.picturePrefix = QStringLiteral("Sur l'image : ");
        french.singular = &unitInSingular;
        // Order matters here too. "n°" must come before the degree rules, or "n° 5" would be read
        // as degrees. The "million" rule looks for units still in their short form, so it precedes
        // them: "1,4 million km" first becomes "1,4 million de km". "av. J.-C." must come before
        // "J.-C." alone, which would otherwise leave "av." standing.
        french.rules = {
            rule("^(\\d{1,2})\\.\\s+(?=\\S)", "\\1 "),
            digitGroups(),
            // Ordinals: the voice reads "2e" as "deux e", "XXe" as letters.
            rule("(?<![\\w.,])1(?:er|ᵉʳ)(?=\\W|$)", "premier"),
            rule("(?<![\\w.,])1(?:re|ère|ʳᵉ)(s?)(?=\\W|$)", "première\\1"),
            rule("\\bIer\\b", "premier"),
            computed("(?<![\\w.,])(\\d{1,3})(?:e|è|ème|ième|ᵉ)(s?)(?=\\W|$)",
                     [](const QRegularExpressionMatch &m) { return ordinal(m.captured(1).toInt()) + m.captured(2); }),
            computed("\\b([IVX]+)(?:e|ème|ᵉ)(s?)(?=\\W|$)", [](const QRegularExpressionMatch &m) {
                // Capitals before an "e" need not be a number, so roman() decides: "XXe" gives 20
                // and becomes "vingtième".
                const int value = roman(m.captured(1));
                // On 0 the whole match is put back unchanged. Otherwise the second capture keeps a
                // plural s, as the rule for figures does: "2es" becomes "deuxièmes".
                return value ? ordinal(value) + m.captured(2) : m.captured(0);
            }),
            rule("±\\s*", "environ "),
            rule("≈\\s*", "environ "),
            rule("(\\d)\\s*[x×](?=\\s|$)", "\\1 fois"),
            rule("(\\d)\\s*×\\s*", "\\1 fois "),
            // "1,4 million km" is said "1,4 million de kilomètres".
            rule("\\b(millions?|milliards?)\\s+(?=(?:km|kg|cm|mm|m|UA)\\b|°)", "\\1 de "),
            rule("\\b[nN]°\\s*", "numéro "),
            rule("°\\s*C\\b", " degrés Celsius", " degré Celsius"),
            rule("°\\s*F\\b", " degrés Fahrenheit", " degré Fahrenheit"),
            rule("°", " degrés", " degré"),
            rule("\\bkm/s\\b", "kilomètres par seconde", "kilomètre par seconde"),
            rule("\\bkm/h\\b", "kilomètres par heure", "kilomètre par heure"),
            rule("\\bm/s\\b", "mètres par seconde", "mètre par seconde"),
            rule("\\bkm²", "kilomètres carrés", "kilomètre carré"),
            rule("\\bkm\\b", "kilomètres", "kilomètre"),
            rule("\\bkg\\b", "kilogrammes", "kilogramme"),
            rule("\\bcm\\b", "centimètres", "centimètre"),
            rule("\\bmm\\b", "millimètres", "millimètre"),
            rule("(?<=\\d)\\s*m\\b(?!['’])", " mètres", " mètre"),
            rule("\\bUA\\b", "unités astronomiques", "unité astronomique"),
            rule("\\s*%", " pour cent"),
            rule("(\\d)\\s*[-–]\\s*(?=\\d)", "\\1 à "),
            rule("(^|[\\s(])[-−–](?=\\d)", "\\1moins "),
            rule("\\s=\\s", " est "),
            rule("^=\\s*", ""),
            rule("\\s\\+\\s", " plus "),
            rule("[<>]{2,}", ""),
            rule("\\b[pP]\\.\\s*ex\\.|\\b[pP]ar ex\\.", "par exemple"),
            rule("\\b[eE]nv\\.", "environ"),
            rule("\\b[cC]\\.-à-d\\.", "c'est-à-dire"),
            rule("\\bav\\.\\s*J\\.-C\\.", "avant Jésus-Christ"),
            rule("\\bapr\\.\\s*J\\.-C\\.", "après Jésus-Christ"),
            rule("\\bJ\\.-C\\.", "Jésus-Christ"),
            rule("\\betc\\.", "et cetera"),
            rule("\\bMM\\.(?=\\s)", "Messieurs"),
            rule("\\bM\\.(?=\\s)", "Monsieur"),
            rule("\\bDr\\.?(?=\\s)", "Docteur"),
            rule("\\bSt\\.(?=\\s)", "Saint"),
            rule("\\bSte\\.(?=\\s)", "Sainte"),
        };
        return french;
    }();
    return language;
}
