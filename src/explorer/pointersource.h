#pragma once

#include <QCursor>
#include <QPoint>

// Where the pointer is, in the global coordinates of the layout's pixels. The program asks
// the pointer itself; tests put a source of their own in its place to drive the magnifier.
class PointerSource
{
public:
    virtual ~PointerSource() = default;
    virtual QPoint position() const { return QCursor::pos(); }
};
