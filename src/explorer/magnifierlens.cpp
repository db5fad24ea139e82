#include "magnifierlens.h"

#include <cmath>

MagnifierLens::Action MagnifierLens::tick(QPoint pointer)
{
    if (pointer == m_lastPosition)
        return Action::None;
    m_lastPosition = pointer;
    return m_showing ? Action::Paint : Action::Blank;
}

QRect MagnifierLens::sourceRect(QPoint pointer) const
{
    const double magnification = m_magnification;
    const int side = roundHalfToEven((1.0 / magnification) * Side);
    const double half = Side / (2.0 * magnification);
    return QRect(roundHalfToEven(pointer.x() - half), roundHalfToEven(pointer.y() - half), side, side);
}

int MagnifierLens::roundHalfToEven(double value)
{
    const double nearest = std::round(value); // halves away from zero
    if (std::abs(value - std::trunc(value)) == 0.5)
        return int(2.0 * std::round(value / 2.0));
    return int(nearest);
}
