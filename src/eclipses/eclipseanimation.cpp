#include "eclipseanimation.h"

EclipseAnimation::Step EclipseAnimation::tick()
{
    // The frame after the last one (eclips-20.jpg) is never read: the tick that would show
    // it empties the picture at once, so reading it would only cost time and, when it is
    // missing, give a message about a picture nobody sees.
    if (m_counter >= RunLength) {
        m_counter = 0;
        return {-1, true};
    }
    return {m_counter++, false};
}
