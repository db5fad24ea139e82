#pragma once

#include <QPointer>
#include <QWidget>

// Shows what is being read aloud: a sentence of a label or of a text box on the lit
// background, and a picture (or another control read as a whole) inside an outline of the
// same colour.
class ReadingLight
{
public:
    ReadingLight() = default;
    ~ReadingLight();
    ReadingLight(const ReadingLight &) = delete;
    ReadingLight &operator=(const ReadingLight &) = delete;

    // Lights [start, start + length) of the widget's text, or outlines the whole widget when
    // it is not a text that can be lit in part; whatever was lit before goes dark.
    void show(QWidget *widget, qsizetype start, qsizetype length);
    void hide();
    // The outline around the control being read as a whole; none while nothing is outlined.
    QWidget *outline() const;

private:
    QPointer<QWidget> m_lit;
    QPointer<QWidget> m_outline;
};
