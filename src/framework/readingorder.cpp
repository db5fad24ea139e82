#include "readingorder.h"

#include <algorithm>
#include <climits>
#include <numeric>

QList<QList<int>> ReadingOrder::rows(const QList<QRect> &boxes)
{
    QList<int> byTop(boxes.size());
    std::iota(byTop.begin(), byTop.end(), 0);
    std::stable_sort(byTop.begin(), byTop.end(), [&](int a, int b) {
        return boxes.at(a).top() != boxes.at(b).top() ? boxes.at(a).top() < boxes.at(b).top() : boxes.at(a).left() < boxes.at(b).left();
    });
    QList<QList<int>> rows;
    qsizetype rowStart = 0;
    while (rowStart < byTop.size()) {
        const QRect &first = boxes.at(byTop.at(rowStart));
        const int rowLimit = first.top() + first.height() / 2;
        // The lowest bottom of the boxes that joined the first one; none joined yet.
        int joinedBottom = INT_MIN;
        qsizetype rowEnd = rowStart + 1;
        while (rowEnd < byTop.size()) {
            const QRect &box = boxes.at(byTop.at(rowEnd));
            if (box.top() > rowLimit || (joinedBottom != INT_MIN && box.top() > joinedBottom))
                break;
            joinedBottom = std::max(joinedBottom, box.bottom());
            ++rowEnd;
        }
        QList<int> row(byTop.begin() + rowStart, byTop.begin() + rowEnd);
        std::stable_sort(row.begin(), row.end(), [&](int a, int b) { return boxes.at(a).left() < boxes.at(b).left(); });
        rows.append(row);
        rowStart = rowEnd;
    }
    return rows;
}

QList<int> ReadingOrder::sort(const QList<QRect> &boxes)
{
    QList<int> order;
    for (const QList<int> &row : rows(boxes))
        order.append(row);
    return order;
}
