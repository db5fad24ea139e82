#pragma once

#include "base/screendefinition.h"

#include <QCursor>

class ClockTimer;
class QWidget;
struct ScreenContext;

// Makes the widget of each control of a definition: places, fonts, colours, texts.
class ControlBuilder
{
public:
    ControlBuilder(QWidget &screen, ScreenContext &context) : m_screen(screen), m_context(context) {}

    QWidget *widget(const ControlDefinition &control, QWidget *parent);
    ClockTimer *timer(const ControlDefinition &control);
    // The pointer shown by a hidden picture control that holds a pointer image.
    QCursor cursor(const ControlDefinition &pointerPicture);

private:
    QWidget *label(const ControlDefinition &control, QWidget *parent);
    QWidget *picture(const ControlDefinition &control, QWidget *parent);
    QWidget *shape(const ControlDefinition &control, QWidget *parent);
    QWidget *line(const ControlDefinition &control, QWidget *parent);
    QWidget *textBox(const ControlDefinition &control, QWidget *parent);
    QWidget *command(const ControlDefinition &control, QWidget *parent);
    QWidget *option(const ControlDefinition &control, QWidget *parent);
    QWidget *frame(const ControlDefinition &control, QWidget *parent);
    QWidget *combo(const ControlDefinition &control, QWidget *parent);
    QWidget *list(const ControlDefinition &control, QWidget *parent);
    QWidget *placeHolder(QWidget *parent);

    QWidget &m_screen;
    ScreenContext &m_context;
};
