#pragma once

class QWidget;
class Screen;

// Reads a page aloud. The framework's read-aloud button asks for it; the speech feature
// does the reading.
class ReadAloud
{
public:
    virtual ~ReadAloud() = default;
    // Starts reading the screen aloud, or stops when it is being read.
    virtual void toggle(Screen &screen) = 0;
    // Sets up a screen's read-aloud button: enabled, or disabled with the reason in its tool
    // tip, and again whenever reading becomes possible or impossible.
    virtual void prepareButton(QWidget *button) = 0;
};
