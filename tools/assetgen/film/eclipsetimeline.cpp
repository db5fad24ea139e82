#include "eclipsetimeline.h"

#include <QtGlobal>
#include <cmath>

namespace {
// The shadow passes a little below the Moon's centre, so that one edge stays brighter at totality.
constexpr double PathBelowCentre = 0.3;
// The shadow starts and ends just clear of the Moon.
constexpr double Reach = EclipseTimeline::PenumbraRadius + 1.0 + 0.15;
} // namespace

EclipseTimeline::EclipseTimeline(double seconds, double pauseSeconds) : m_seconds(seconds), m_pause(pauseSeconds) {}

QPointF EclipseTimeline::shadowOffset(double seconds) const
{
    const double moving = m_seconds - 2 * m_pause;
    const double share = moving > 0 ? qBound(0.0, (seconds - m_pause) / moving, 1.0) : 0.5;
    return {-Reach + 2 * Reach * share, PathBelowCentre};
}

EclipseTimeline::Phase EclipseTimeline::phase(double seconds) const
{
    const QPointF offset = shadowOffset(seconds);
    const double d = std::hypot(offset.x(), offset.y());
    const bool coming = offset.x() < 0;
    if (d >= PenumbraRadius + 1)
        return coming ? Phase::FullBefore : Phase::FullAfter;
    if (d >= UmbraRadius + 1)
        return coming ? Phase::PenumbraIn : Phase::PenumbraOut;
    if (d > UmbraRadius - 1)
        return coming ? Phase::UmbraIn : Phase::UmbraOut;
    return Phase::Totality;
}
