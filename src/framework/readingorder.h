#pragma once

#include <QList>
#include <QRect>

// The order in which a reader's eye goes over boxes on a page: rows from top to bottom,
// left to right within a row. A box belongs to the row above when its top lies within
// the upper half of that row's first box, so that a picture and the line of text beside
// it are one row.
namespace ReadingOrder {

// The indexes of the boxes in reading order.
QList<int> sort(const QList<QRect> &boxes);

} // namespace ReadingOrder
