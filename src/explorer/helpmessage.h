#pragma once

#include <QString>

class Messages;
struct ScreenDefinition;

// The help box of a screen, from its definition:
// "help": {"title": "...", "lines": ["...", "", "..."], "keyboardLines": [...]}, shown with an
// information icon. With a screen reader listening the box tells the keys (keyboardLines) where
// the lines tell of the mouse.
class HelpMessage
{
public:
    // Reads the help of the definition; throws DefinitionError when it is malformed.
    explicit HelpMessage(const ScreenDefinition &definition);

    bool isEmpty() const { return m_text.isEmpty(); }
    QString title() const { return m_title; }
    // The lines the box shows now: the keyboard's where a screen reader listens and the
    // definition has them.
    QString text() const;
    // Shows the box and returns when the child has pressed OK; nothing when there is no help.
    void show(Messages &messages) const;

private:
    QString m_title;
    QString m_text;
    QString m_keyboardText;
};
