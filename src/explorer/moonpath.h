#pragma once

#include <QPoint>
#include <QRect>

// The Moon's way round the Earth, in twips: every step adds 3 degrees to the angle, and the
// Moon picture's top-left corner goes on a circle of 3600 twips about the place that
// centres the Moon on the Earth, anticlockwise on the screen: the orbit is drawn as seen
// from above the north pole, where the Moon goes round anticlockwise. Degrees become
// radians with 3.14 for pi, so the Moon ends each round a little short of where it started and creeps on slowly from round to round.
// The angle is wide enough for weeks of steps, so the creep stays the same however long
// the screen stays open.
class MoonPath
{
public:
    static constexpr int DegreesPerStep = 3;
    static constexpr int Radius = 3600;
    static constexpr double RadiansPerDegree = 3.14 / 180; // 0.017444444444444446

    // earth: the Earth picture's box; pointer: the box whose size centres the Moon.
    MoonPath(const QRect &earth, const QRect &pointer);

    void step() { m_angle += DegreesPerStep; }
    qint64 angle() const { return m_angle; }
    // The Moon picture's top-left corner for the current angle.
    QPoint place() const;
    // The turn of the Moon picture, in true degrees (0 to 360) clockwise on the screen, that
    // keeps its face towards the Earth: as far round as the Moon has gone, the other way.
    double turn() const;

    // Nearest whole number, halves to the even one (3772.5 gives 3772).
    static qint64 roundHalfEven(double value);

private:
    qint64 m_centreLeft;
    qint64 m_centreTop;
    qint64 m_angle = 0;
};
