/*
 * Moves a caption right and back by blanks: step 16 adds the last, step 17 removes one.
 */
#include "captionscroll.h"

QString CaptionScroll::step(const QString &caption)
{
    const QString next = m_growing ? QLatin1Char(' ') + caption : caption.mid(1);
    if (++m_steps == StepsPerDirection) {
        m_steps = 0;
        m_growing = !m_growing;
    }
    return next;
}

void CaptionScroll::reset()
{
    m_steps = 0;
    m_growing = true;
}
