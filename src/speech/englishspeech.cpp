// Reading aloud in British English.
#include "speechlanguage.h"

namespace {

// English says a unit in the singular after one alone: "1 kilometre", "1.5 kilometres".
bool unitInSingular(QStringView number)
{
    // The number is compared as it is written, not by value, so "1.0" takes the plural just as
    // "1.5" does.
    return number == QLatin1String("1");
}

} // namespace

// Each call returns the same object, which lives until the program ends. PageReader keeps the
// address of its language and compares addresses to see whether a choice changes anything, so this
// must stay a reference to one object and not become a copy.
const SpeechLanguage &SpeechLanguage::english()
{
    static const SpeechLanguage language = [] {
        SpeechLanguage english;
        english.code = QStringLiteral("en");
        english.language = QLocale::English;
        english.territories = {QLocale::UnitedKingdom};
        english.voice = QStringLiteral("English (Great Britain)");
        // Each entry includes its full stop. "Mrs.", "Ms." and "cf." have no rule below that
        // writes them out.
        english.abbreviations = {
            QStringLiteral("e.g."), QStringLiteral("i.e."), QStringLiteral("Mr."),  QStringLiteral("Mrs."),
            QStringLiteral("Ms."),  QStringLiteral("Dr."),  QStringLiteral("St."),  QStringLiteral("Mt."),
            QStringLiteral("Prof."), QStringLiteral("approx."), QStringLiteral("ca."), QStringLiteral("vs."),
            QStringLiteral("cf."),
        };
        // PageReader puts this before the first sentence of a picture's description only, and adds
        // no blank itself, hence the one at the end.
        english.picturePrefix = QStringLiteral("In the picture: ");
        english.singular = &unitInSingular;
        // Order matters, as each rule works on what the earlier ones left. "km/s" must come before
        // "km", or it would become "kilometres/s", and "°C" before the bare "°". The range rule
        // precedes the minus rule: "5 -10" becomes "5 to 10", while "(-3" has no digit before the
        // dash and becomes "(minus 3".
        english.rules = {
            rule("^(\\d{1,2})\\.\\s+(?=\\S)", "\\1 "),
            digitGroups(),
            rule("±\\s*", "about "),
            rule("≈\\s*", "about "),
            rule("(\\d)\\s*[x×](?=\\s|$)", "\\1 times"),
            rule("(\\d)\\s*×\\s*", "\\1 times "),
            rule("°\\s*C\\b", " degrees Celsius", " degree Celsius"),
            rule("°\\s*F\\b", " degrees Fahrenheit", " degree Fahrenheit"),
            rule("°", " degrees", " degree"),
            rule("\\bkm/s\\b", "kilometres per second", "kilometre per second"),
            rule("\\bkm/h\\b", "kilometres per hour", "kilometre per hour"),
            rule("\\bm/s\\b", "metres per second", "metre per second"),
            rule("\\bkm²", "square kilometres", "square kilometre"),
            rule("\\bkm\\b", "kilometres", "kilometre"),
            rule("\\bkg\\b", "kilograms", "kilogram"),
            rule("\\bcm\\b", "centimetres", "centimetre"),
            rule("\\bmm\\b", "millimetres", "millimetre"),
            rule("(?<=\\d)\\s*m\\b(?!['’])", " metres", " metre"),
            rule("\\bAU\\b", "astronomical units", "astronomical unit"),
            rule("\\s*%", " per cent"),
            rule("(\\d)\\s*[-–]\\s*(?=\\d)", "\\1 to "),
            rule("(^|[\\s(])[-−–](?=\\d)", "\\1minus "),
            rule("\\s=\\s", " is "),
            rule("^=\\s*", ""),
            rule("\\s\\+\\s", " plus "),
            rule("[<>]{2,}", ""),
            rule("\\b[eE]\\.g\\.", "for example"),
            rule("\\b[iI]\\.e\\.", "that is"),
            rule("\\betc\\.", "et cetera"),
            rule("\\b[aA]pprox\\.", "approximately"),
            rule("\\b[cC]a\\.(?=\\s)", "about"),
            rule("\\bvs\\.", "versus"),
            rule("\\bMr\\.(?=\\s)", "Mister"),
            rule("\\bDr\\.(?=\\s)", "Doctor"),
            rule("\\bProf\\.(?=\\s)", "Professor"),
            rule("\\bSt\\.(?=\\s)", "Saint"),
            rule("\\bMt\\.(?=\\s)", "Mount"),
        };
        return english;
    }();
    return language;
}
