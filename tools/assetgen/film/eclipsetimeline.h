#pragma once

#include <QPointF>

// The course of a lunar eclipse as the film shows it: the Moon holds still in the middle
// while the Earth's shadow slides over it from left to right (from the east, as seen from
// Belgium), at an even speed, with a short pause of full Moon before and after.
// Lengths are in Moon radii.
class EclipseTimeline
{
public:
    // The Earth's shadows where the Moon passes: the core shadow (umbra) is about 2.7 Moon
    // diameters across, the half shadow (penumbra) about 4.6.
    static constexpr double UmbraRadius = 2.7;
    static constexpr double PenumbraRadius = 4.6;

    enum class Phase { FullBefore, PenumbraIn, UmbraIn, Totality, UmbraOut, PenumbraOut, FullAfter };

    EclipseTimeline(double seconds, double pauseSeconds);

    // Where the shadow's centre lies from the Moon's centre at that moment.
    QPointF shadowOffset(double seconds) const;
    Phase phase(double seconds) const;

private:
    double m_seconds;
    double m_pause;
};
