#include "moonpath.h"

#include <cmath>
#include <numbers>

qint64 MoonPath::roundHalfEven(double value)
{
    const double down = std::floor(value);
    const double fraction = value - down;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(down, 2.0) != 0))
        return qint64(down) + 1;
    return qint64(down);
}

MoonPath::MoonPath(const QRect &earth, const QRect &pointer)
    : m_centreLeft(roundHalfEven(earth.left() + earth.width() / 2.0 - pointer.width() / 2.0)),
      m_centreTop(roundHalfEven(earth.top() + earth.height() / 2.0 - pointer.height() / 2.0))
{
}

QPoint MoonPath::place() const
{
    const double radians = double(m_angle) * RadiansPerDegree;
    // The screen's y grows downwards: going up is anticlockwise.
    const qint64 top = roundHalfEven(double(m_centreTop) - Radius * std::sin(radians));
    const qint64 left = roundHalfEven(double(m_centreLeft) + Radius * std::cos(radians));
    return QPoint(int(left), int(top));
}

double MoonPath::turn() const
{
    const double gone = std::fmod(double(m_angle) * RadiansPerDegree * 180 / std::numbers::pi, 360.0);
    return gone == 0 ? 0.0 : 360.0 - gone;
}
