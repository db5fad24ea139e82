#pragma once

#include "skybody.h"
#include "skyplace.h"

#include <QDateTime>
#include <array>
#include <memory>
#include <optional>

// The sky over one place, without windows: where the Sun, the Moon and the bright planets
// stand at a moment, how bright and how full they are, and when they rise and set. The
// positions come from ERFA (the planets, the Moon and the Earth from its series, the time
// scales, the Earth's rotation and the observer's horizon with the air's refraction).
class SkyModel
{
public:
    enum class Problem { None, InvalidPlace, DateOutOfRange };

    // The refraction at the horizon as almanacs take it, in degrees, and the Moon's radius:
    // the model's rise and set and the eclipse search's "above the horizon" share them.
    static constexpr double HorizonRefraction = 34.0 / 60.0;
    static constexpr double MoonRadiusKm = 1737.4;

    explicit SkyModel(SkyPlace place);
    ~SkyModel();
    SkyModel(const SkyModel &) = delete;
    SkyModel &operator=(const SkyModel &) = delete;

    const SkyPlace &place() const { return m_place; }

    // Whether the model can answer for that place and moment: a real place, and a date within
    // the years the series are good for.
    static Problem check(const SkyPlace &place, const QDateTime &moment);
    static constexpr int FirstYear = 1900;
    static constexpr int LastYear = 2100;

    std::array<BodyPosition, 7> positionsAt(const QDateTime &moment) const;
    BodyPosition positionOf(SkyBody body, const QDateTime &moment) const;

    // The first time after from, within the hours given, when the body's upper edge (the
    // centre, for a planet) comes over the horizon or goes under it, refraction included.
    std::optional<QDateTime> nextRise(SkyBody body, const QDateTime &from, double withinHours = 24) const;
    std::optional<QDateTime> nextSet(SkyBody body, const QDateTime &from, double withinHours = 24) const;
    // The sunset of a day of the place's own calendar; none where the Sun does not set.
    std::optional<QDateTime> sunset(QDate localDate) const;

    // Time as ERFA takes it: a modified Julian date of UTC.
    static double modifiedJulianDate(const QDateTime &moment);
    static QDateTime fromModifiedJulianDate(double mjd);

    // Positions at a modified Julian date (UTC); for the searches that step through time.
    BodyPosition positionAtMjd(SkyBody body, double mjd) const;

    // The Sun and the Moon from the Earth's centre (au, celestial axes), for the eclipse search.
    struct Geocentric
    {
        std::array<double, 3> sun;
        std::array<double, 3> moon;
    };
    Geocentric geocentricSunAndMoon(double mjd) const;

private:
    struct Frame;
    std::optional<double> nextCrossing(SkyBody body, double fromMjd, double withinDays, bool rising) const;
    double heightAboveHorizon(SkyBody body, double mjd) const;
    Frame &frameFor(double mjd) const;
    // The Earth from the Sun (au) at a terrestrial time; the series is the costly part of
    // every position, and the bodies are often asked for at the same moments.
    const std::array<double, 3> &earthFromSun(double tt1, double tt2) const;

    SkyPlace m_place;
    mutable std::unique_ptr<Frame> m_frame;
    struct EarthAt
    {
        double at = -1;
        std::array<double, 3> position{};
    };
    // The last few asked for: the rise and set searches of all bodies step through the same hours.
    mutable std::array<EarthAt, 48> m_earth{};
    mutable std::size_t m_nextEarth = 0;
};
