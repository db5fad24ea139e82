/*
 * Turns the kind named in a screen definition into a new screen object. A static table pairs kind
 * names with factories; create() searches it and runs the match, while kinds() lists the names
 * from the same table, so the two cannot disagree.
 */
#include "screenregistry.h"

#include "eclipses/eclipsedemoscreen.h"
#include "explorer/chooserscreen.h"
#include "explorer/earthrotationscreen.h"
#include "explorer/introductionscreen.h"
#include "explorer/magnifierscreen.h"
#include "explorer/moonorbitscreen.h"
#include "explorer/orbitscreen.h"
#include "explorer/topicmenuscreen.h"
#include "framework/screen.h"
#include "glossary/glossaryhelpscreen.h"
#include "glossary/glossaryscreen.h"
#include "home/farewellscreen.h"
#include "home/introscreen.h"
#include "home/menuscreen.h"
#include "home/termsscreen.h"
#include "quiz/quizscreen.h"
#include "tonight/eclipselistscreen.h"
#include "tonight/tonightscreen.h"

#include <functional>

namespace {

using Factory = std::function<Screen *(const ScreenDefinition &, ScreenContext &)>;

// Kind needs a constructor that takes the definition and the context, and must convert to Screen;
// otherwise its line in the table does not compile.
template<typename Kind>
Factory make()
{
    return [](const ScreenDefinition &definition, ScreenContext &context) -> Screen * { return new Kind(definition, context); };
}

struct Entry
{
    // Points at a string literal, which lives as long as the program, so the entry needs no copy.
    const char *kind;
    Factory factory;
};

// Sorted by kind; a new kind is one line here (and its include). The page and the splash
// screen have no behaviour of their own: the plain screen shows their layout, pictures,
// chrome row and links.
const std::vector<Entry> &entries()
{
    // Built at the first call and shared from then on, so it does not depend on the order in which
    // other statics are set up.
    static const std::vector<Entry> list = {
        {"chooser", make<ChooserScreen>()},
        {"earthrotation", make<EarthRotationScreen>()},
        {"eclipsedemo", make<EclipseDemoScreen>()},
        {"eclipselist", make<EclipseListScreen>()},
        {"farewell", make<FarewellScreen>()},
        {"glossary", make<GlossaryScreen>()},
        {"glossaryhelp", make<GlossaryHelpScreen>()},
        {"intro", make<IntroScreen>()},
        {"introduction", make<IntroductionScreen>()},
        {"magnifier", make<MagnifierScreen>()},
        {"menu", make<MenuScreen>()},
        {"moonorbit", make<MoonOrbitScreen>()},
        {"orbit", make<OrbitScreen>()},
        {"page", make<Screen>()},
        {"quiz", make<QuizScreen>()},
        {"splash", make<Screen>()},
        {"terms", make<TermsScreen>()},
        {"tonight", make<TonightScreen>()},
        {"topicmenu", make<TopicMenuScreen>()},
    };
    return list;
}

} // namespace

Screen *ScreenRegistry::create(const ScreenDefinition &definition, ScreenContext &context)
{
    // Compares exactly, case included, and the first match wins: "page" passes thirteen entries
    // before it reaches the plain Screen, and a second "page" further down would never be used.
    for (const Entry &entry : entries())
        if (definition.kind == QLatin1String(entry.kind))
            return entry.factory(definition, context);
    throw DefinitionError(definition.file, QStringLiteral("kind"), QStringLiteral("is no screen kind: ") + definition.kind);
}

QStringList ScreenRegistry::kinds()
{
    QStringList kinds;
    for (const Entry &entry : entries())
        kinds.append(QString::fromLatin1(entry.kind));
    return kinds;
}
