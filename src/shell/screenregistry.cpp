#include "screenregistry.h"

#include "glossary/glossaryhelpscreen.h"
#include "glossary/glossaryscreen.h"
#include "introductionscreen.h"
#include "introscreen.h"
#include "screen.h"

#include <functional>

namespace {

using Factory = std::function<Screen *(const ScreenDefinition &, ScreenContext &)>;

template<typename Kind>
Factory make()
{
    return [](const ScreenDefinition &definition, ScreenContext &context) -> Screen * { return new Kind(definition, context); };
}

struct Entry
{
    const char *kind;
    Factory factory;
};

// Sorted by kind. Kinds whose own behaviour is still to come show their layout, pictures,
// chrome row and links through the plain screen until then.
const std::vector<Entry> &entries()
{
    static const std::vector<Entry> list = {
        {"chooser", make<Screen>()},
        {"earthrotation", make<Screen>()},
        {"eclipsedemo", make<Screen>()},
        {"farewell", make<Screen>()},
        {"glossary", make<GlossaryScreen>()},
        {"glossaryhelp", make<GlossaryHelpScreen>()},
        {"intro", make<IntroScreen>()},
        {"introduction", make<IntroductionScreen>()},
        {"magnifier", make<Screen>()},
        {"menu", make<Screen>()},
        {"moonorbit", make<Screen>()},
        {"orbit", make<Screen>()},
        {"page", make<Screen>()},
        {"splash", make<Screen>()},
        {"terms", make<Screen>()},
        {"topicmenu", make<Screen>()},
    };
    return list;
}

} // namespace

Screen *ScreenRegistry::create(const ScreenDefinition &definition, ScreenContext &context)
{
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
