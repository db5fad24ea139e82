#pragma once

#include <QString>

// The menu's moving caption: every step puts one blank in front of the caption for sixteen
// steps, then takes the first character away for sixteen steps, so it only ever removes
// the blanks it added. A full cycle is 32 steps.
class CaptionScroll
{
public:
    static constexpr qint16 StepsPerDirection = 16;

    // The caption after one more step.
    QString step(const QString &caption);
    // The blanks the steps so far have put in front of the caption.
    int shift() const { return m_growing ? m_steps : StepsPerDirection - m_steps; }
    void reset();

private:
    qint16 m_steps = 0;   // steps done in the current direction
    bool m_growing = true; // true while blanks are being added
};
