// Reading aloud in Dutch, the program's own language.
#include "speechlanguage.h"

const SpeechLanguage &SpeechLanguage::dutch()
{
    static const SpeechLanguage language = [] {
        SpeechLanguage dutch;
        dutch.code = QStringLiteral("nl");
        dutch.language = QLocale::Dutch;
        dutch.territories = {QLocale::Belgium, QLocale::Netherlands};
        dutch.voice = QStringLiteral("Dutch");
        dutch.abbreviations = {
            QStringLiteral("bv."),  QStringLiteral("bijv."), QStringLiteral("o.a."),   QStringLiteral("ca."),
            QStringLiteral("nl."),  QStringLiteral("d.w.z."), QStringLiteral("m.a.w."), QStringLiteral("t.o.v."),
            QStringLiteral("i.p.v."), QStringLiteral("m.b.v."), QStringLiteral("zgn."), QStringLiteral("z.g."),
            QStringLiteral("resp."), QStringLiteral("vnl."), QStringLiteral("evt."),  QStringLiteral("incl."),
            QStringLiteral("dr."),  QStringLiteral("prof."), QStringLiteral("st."),   QStringLiteral("nr."),
            QStringLiteral("blz."), QStringLiteral("ong."),  QStringLiteral("gem."),  QStringLiteral("max."),
            QStringLiteral("min."),
        };
        dutch.abbreviationsInAnyCase = true;
        dutch.picturePrefix = QStringLiteral("Op de afbeelding: ");
        // The rules in the order they apply: compound units before their parts, the degree
        // sign with its scale before the bare degree sign.
        dutch.rules = {
            // The number of a numbered title is read with the title as one phrase ("4 Atmosfeer"),
            // not as a sentence of its own.
            rule("^(\\d{1,2})\\.\\s+(?=\\S)", "\\1 "),
            digitGroups(),
            rule("±\\s*", "ongeveer "),
            rule("≈\\s*", "ongeveer "),
            rule("(\\d)\\s*[x×](?=\\s|$)", "\\1 keer"),
            rule("(\\d)\\s*×\\s*", "\\1 keer "),
            rule("°\\s*C\\b", " graden Celsius"),
            rule("°\\s*F\\b", " graden Fahrenheit"),
            rule("°", " graden"),
            rule("\\bkm/s\\b", "kilometer per seconde"),
            rule("\\bkm/(u|h)\\b", "kilometer per uur"),
            rule("\\bm/s\\b", "meter per seconde"),
            rule("\\bkm²", "vierkante kilometer"),
            rule("\\bkm\\b", "kilometer"),
            rule("\\bkg\\b", "kilogram"),
            rule("\\bcm\\b", "centimeter"),
            rule("\\bmm\\b", "millimeter"),
            rule("(\\d)\\s*m\\b(?!')", "\\1 meter"),
            rule("\\bAE\\b", "astronomische eenheden"),
            rule("\\s*%", " procent"),
            rule("(\\d)\\s*à\\s*(?=[-−]?\\d)", "\\1 tot "),
            // A dash between two numbers is a range ("1974-1975"); before a number it is minus.
            rule("(\\d)\\s*[-–]\\s*(?=\\d)", "\\1 tot "),
            rule("(^|[\\s(])[-−–](?=\\d)", "\\1min "),
            rule("\\s=\\s", " is "),
            rule("^=\\s*", ""),
            rule("\\s\\+\\s", " plus "),
            rule("[<>]{2,}", ""),
            rule("\\bbv\\.|\\bbijv\\.", "bijvoorbeeld"),
            rule("\\bo\\.a\\.", "onder andere"),
            rule("\\bca\\.", "ongeveer"),
            rule("\\bnl\\.", "namelijk"),
            rule("\\bd\\.w\\.z\\.", "dat wil zeggen"),
            rule("\\bm\\.a\\.w\\.", "met andere woorden"),
            rule("\\bt\\.o\\.v\\.", "ten opzichte van"),
            rule("\\bi\\.p\\.v\\.", "in plaats van"),
            rule("\\benz\\.", "enzovoort"),
        };
        return dutch;
    }();
    return language;
}
