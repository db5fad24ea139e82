#pragma once

#include <QRect>

// A control whose focus frame goes around a part of it only: a large canvas with a globe in
// its middle frames the globe, not the whole canvas that runs under the rest of the page.
class FocusArea
{
public:
    virtual ~FocusArea() = default;
    // The part to frame, in the control's own coordinates; empty: no frame.
    virtual QRect focusArea() const = 0;
};
