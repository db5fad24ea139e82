/*
 * Sorts box indexes by top edge, cuts that list into rows, and orders each row by left edge.
 */
#include "readingorder.h"

#include <algorithm>
#include <numeric>

QList<int> ReadingOrder::sort(const QList<QRect> &boxes)
{
    QList<int> byTop(boxes.size());
    std::iota(byTop.begin(), byTop.end(), 0);
    std::stable_sort(byTop.begin(), byTop.end(), [&](int a, int b) {
        return boxes.at(a).top() != boxes.at(b).top() ? boxes.at(a).top() < boxes.at(b).top() : boxes.at(a).left() < boxes.at(b).left();
    });
    QList<int> order;
    qsizetype rowStart = 0;
    while (rowStart < byTop.size()) {
        const QRect &first = boxes.at(byTop.at(rowStart));
        // The row's topmost box alone sets the limit, so rows don't creep downwards: with top 100
        // and height 40, a box at 120 joins and one at 121 starts the next row.
        const int rowLimit = first.top() + first.height() / 2;
        qsizetype rowEnd = rowStart + 1;
        while (rowEnd < byTop.size() && boxes.at(byTop.at(rowEnd)).top() <= rowLimit)
            ++rowEnd;
        QList<int> row(byTop.begin() + rowStart, byTop.begin() + rowEnd);
        std::stable_sort(row.begin(), row.end(), [&](int a, int b) { return boxes.at(a).left() < boxes.at(b).left(); });
        order.append(row);
        rowStart = rowEnd;
    }
    return order;
}
