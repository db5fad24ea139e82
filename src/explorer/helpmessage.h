#pragma once

#include <QString>

class Messages;
struct ScreenDefinition;

// The help box of a screen, from its definition:
// "help": {"title": "...", "lines": ["...", "", "..."]}, shown with an information icon.
class HelpMessage
{
public:
    // Reads the help of the definition; throws DefinitionError when it is malformed.
    explicit HelpMessage(const ScreenDefinition &definition);

    bool isEmpty() const { return m_text.isEmpty(); }
    QString title() const { return m_title; }
    QString text() const { return m_text; }
    // Shows the box and returns when the child has pressed OK; nothing when there is no help.
    void show(Messages &messages) const;

private:
    QString m_title;
    QString m_text;
};
