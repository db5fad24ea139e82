#include "labelroom.h"

namespace {

// Half a pixel of anti-aliasing at an edge is no overflow.
bool within(const QRectF &box, const QRectF &room)
{
    return room.adjusted(-0.5, -0.5, 0.5, 0.5).contains(box);
}

// Two labels may touch: their boxes hold the letters' full height, more than the ink.
bool overlap(const QRectF &a, const QRectF &b)
{
    return a.adjusted(1, 1, -1, -1).intersects(b.adjusted(1, 1, -1, -1));
}

QString shown(const QString &text)
{
    return QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

} // namespace

void LabelRoom::place(const Placement &placement)
{
    for (const Placement &known : std::as_const(m_placements))
        if (known.text == placement.text && known.box == placement.box && known.room == placement.room)
            return;
    m_placements.append(placement);
}

QString LabelRoom::problem(QSize picture) const
{
    for (qsizetype i = 0; i < m_placements.size(); ++i) {
        const Placement &a = m_placements[i];
        if (picture.isValid() && !within(a.box, QRectF(QPointF(0, 0), QSizeF(picture))))
            return QStringLiteral("\"%1\" runs off the picture (%2,%3 to %4,%5 on %6 x %7 px)")
                .arg(shown(a.text))
                .arg(a.box.left(), 0, 'f', 0)
                .arg(a.box.top(), 0, 'f', 0)
                .arg(a.box.right(), 0, 'f', 0)
                .arg(a.box.bottom(), 0, 'f', 0)
                .arg(picture.width())
                .arg(picture.height());
        if (!a.room.isEmpty() && !within(a.box, a.room))
            return QStringLiteral("\"%1\" runs out of its room (%2 x %3 px in %4 x %5 px)")
                .arg(shown(a.text))
                .arg(a.box.width(), 0, 'f', 0)
                .arg(a.box.height(), 0, 'f', 0)
                .arg(a.room.width(), 0, 'f', 0)
                .arg(a.room.height(), 0, 'f', 0);
        for (qsizetype j = 0; j < i && !a.alone; ++j)
            if (!m_placements[j].alone && overlap(m_placements[j].box, a.box))
                return QStringLiteral("\"%1\" runs into \"%2\"").arg(shown(a.text), shown(m_placements[j].text));
    }
    return {};
}
