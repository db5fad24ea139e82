#pragma once

#include <QList>
#include <QRect>

// The order in which a reader's eye goes over boxes on a page: rows from top to bottom,
// left to right within a row. A box belongs to the row of the box above it when its top
// lies within the upper half of that row's first box, so that a picture and the line of
// text beside it are one row. A tall box (a picture beside several lines, a background)
// takes only the first line beside it: a later box joins only while it overlaps the boxes
// that joined before it, so that lines stacked beside a tall picture stay rows of their own.
namespace ReadingOrder {

// The indexes of the boxes, row by row.
QList<QList<int>> rows(const QList<QRect> &boxes);

// The indexes of the boxes in reading order.
QList<int> sort(const QList<QRect> &boxes);

} // namespace ReadingOrder
