#pragma once

#include <QString>
#include <QStringList>

class Screen;
struct ScreenContext;
struct ScreenDefinition;

// Maps the kind named in a definition to the class that gives that kind its behaviour.
class ScreenRegistry
{
public:
    // Throws DefinitionError for a kind that does not exist.
    static Screen *create(const ScreenDefinition &definition, ScreenContext &context);
    static QStringList kinds();
};
