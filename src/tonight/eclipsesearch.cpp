#include "eclipsesearch.h"

#include "skymodel.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double Degree = std::numbers::pi / 180.0;
constexpr double SynodicMonthDays = 29.530589;
constexpr double MoonGainDegreesPerDay = 12.19;
constexpr double Obliquity = 23.4393 * Degree;
// Past these distances of the Moon from the ecliptic at new or full Moon, no eclipse is
// possible: with the Moon's parallax for the Sun, with the full shadow's size for the Moon.
constexpr double SolarLimit = 1.6;
constexpr double LunarLimit = 1.1;
constexpr double GeocentricSolarLimit = 1.6;
// Smaller parts than this (a hundredth of the disc) no child would notice.
constexpr double SmallestSeen = 0.01;
constexpr double EarthRadiusKm = 6378.137;
constexpr double SunRadiusKm = 696000.0;
constexpr double KmPerAu = 149597870.7;
// The Earth's air makes its shadow look about 2 % larger than the solid Earth's.
constexpr double ShadowEnlargement = 1.02;
// An eclipse lasts a few hours where it is seen: this window around new or full Moon holds it.
constexpr double WindowDays = 0.2;
constexpr double SampleDays = 10.0 / 1440.0;

using Vector = std::array<double, 3>;

double norm(const Vector &v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

double angle(const Vector &a, const Vector &b)
{
    const Vector c{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    return std::atan2(norm(c), a[0] * b[0] + a[1] * b[1] + a[2] * b[2]);
}

Vector direction(double altitude, double azimuth)
{
    const double a = altitude * Degree, z = azimuth * Degree;
    return {std::cos(a) * std::cos(z), std::cos(a) * std::sin(z), std::sin(a)};
}

// Ecliptic longitude and latitude (degrees) of an equatorial vector.
void ecliptic(const Vector &v, double &longitude, double &latitude)
{
    const double y = v[1] * std::cos(Obliquity) + v[2] * std::sin(Obliquity);
    const double z = -v[1] * std::sin(Obliquity) + v[2] * std::cos(Obliquity);
    longitude = std::atan2(y, v[0]) / Degree;
    latitude = std::asin(z / norm(v)) / Degree;
}

// How far the Moon is past new Moon (target 0) or full Moon (target 180), in degrees of
// longitude, between -180 and 180; and its latitude.
double pastSyzygy(const SkyModel &model, double mjd, double target, double &moonLatitude)
{
    const SkyModel::Geocentric g = model.geocentricSunAndMoon(mjd);
    double moonLongitude = 0, sunLongitude = 0, sunLatitude = 0;
    ecliptic(g.moon, moonLongitude, moonLatitude);
    ecliptic(g.sun, sunLongitude, sunLatitude);
    return std::remainder(moonLongitude - sunLongitude - target, 360.0);
}

bool aboveHorizon(const BodyPosition &body)
{
    return body.trueAltitude > -SkyModel::HorizonRefraction - body.semidiameter;
}

} // namespace

double EclipseSearch::coveredPart(double r, double cover, double d)
{
    if (d >= r + cover)
        return 0;
    if (d <= std::abs(r - cover))
        return cover >= r ? 1.0 : (cover * cover) / (r * r);
    const double a = r * r * std::acos(std::clamp((d * d + r * r - cover * cover) / (2 * d * r), -1.0, 1.0));
    const double b = cover * cover * std::acos(std::clamp((d * d + cover * cover - r * r) / (2 * d * cover), -1.0, 1.0));
    const double c = 0.5 * std::sqrt(std::max(0.0, (-d + r + cover) * (d + r - cover) * (d - r + cover) * (d + r + cover)));
    return (a + b - c) / (std::numbers::pi * r * r);
}

EclipseSearch::Sample EclipseSearch::solarAt(double mjd) const
{
    Sample sample;
    // Seen from anywhere on the Earth the Moon stands at most its parallax (under a degree)
    // from where it stands for the Earth's centre: further apart, no need to look closer.
    const SkyModel::Geocentric g = m_model.geocentricSunAndMoon(mjd);
    if (angle(g.sun, g.moon) / Degree > GeocentricSolarLimit)
        return sample;
    const BodyPosition sun = m_model.positionAtMjd(SkyBody::Sun, mjd);
    const BodyPosition moon = m_model.positionAtMjd(SkyBody::Moon, mjd);
    const double d = angle(direction(sun.trueAltitude, sun.azimuth), direction(moon.trueAltitude, moon.azimuth)) / Degree;
    sample.covered = coveredPart(sun.semidiameter, moon.semidiameter, d);
    sample.magnitude = (sun.semidiameter + moon.semidiameter - d) / (2 * sun.semidiameter);
    sample.visible = aboveHorizon(sun);
    sample.altitude = sun.altitude;
    if (moon.semidiameter >= sun.semidiameter && d <= moon.semidiameter - sun.semidiameter)
        sample.type = Eclipse::Type::Total;
    else if (moon.semidiameter < sun.semidiameter && d <= sun.semidiameter - moon.semidiameter)
        sample.type = Eclipse::Type::Annular;
    return sample;
}

EclipseSearch::Sample EclipseSearch::lunarAt(double mjd) const
{
    const SkyModel::Geocentric g = m_model.geocentricSunAndMoon(mjd);
    const double moonKm = norm(g.moon) * KmPerAu, sunKm = norm(g.sun) * KmPerAu;
    const double moonParallax = std::asin(EarthRadiusKm / moonKm), sunParallax = std::asin(EarthRadiusKm / sunKm);
    const double sunRadius = std::asin(SunRadiusKm / sunKm), moonRadius = std::asin(SkyModel::MoonRadiusKm / moonKm);
    const double shadow = ShadowEnlargement * (moonParallax + sunParallax - sunRadius);
    const double d = angle(g.moon, {-g.sun[0], -g.sun[1], -g.sun[2]});
    Sample sample;
    sample.covered = coveredPart(moonRadius, shadow, d);
    sample.magnitude = (shadow + moonRadius - d) / (2 * moonRadius);
    if (sample.covered <= 0)
        return sample;
    const BodyPosition moon = m_model.positionAtMjd(SkyBody::Moon, mjd);
    sample.visible = aboveHorizon(moon);
    sample.altitude = moon.altitude;
    if (d <= shadow - moonRadius)
        sample.type = Eclipse::Type::Total;
    return sample;
}

std::optional<Eclipse> EclipseSearch::seen(Eclipse::Kind kind, double aroundMjd) const
{
    const auto at = [&](double mjd) { return kind == Eclipse::Kind::Solar ? solarAt(mjd) : lunarAt(mjd); };
    // The depth of the eclipse (its magnitude) keeps growing through a total eclipse, where
    // the covered part stays whole: the deepest moment is the middle of the eclipse.
    const auto seenPart = [&](double mjd) {
        const Sample s = at(mjd);
        return s.visible && s.covered > 0 ? s.magnitude : -1.0;
    };
    double best = -1, bestMjd = 0;
    for (double t = aroundMjd - WindowDays; t <= aroundMjd + WindowDays; t += SampleDays) {
        const double part = seenPart(t);
        if (part > best) {
            best = part;
            bestMjd = t;
        }
    }
    if (best < 0)
        return std::nullopt;
    // Golden-section search for the most covered moment near the best sample; where the
    // body sets or rises during the eclipse, that is its last or first moment above the horizon.
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    double a = bestMjd - SampleDays, b = bestMjd + SampleDays;
    double c = b - ratio * (b - a), d = a + ratio * (b - a);
    double fc = seenPart(c), fd = seenPart(d);
    while (b - a > 5.0 / 86400.0) {
        if (fc >= fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - ratio * (b - a);
            fc = seenPart(c);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + ratio * (b - a);
            fd = seenPart(d);
        }
    }
    double greatest = (a + b) / 2;
    Sample sample = at(greatest);
    if (seenPart(greatest) < best) {
        greatest = bestMjd;
        sample = at(greatest);
    }
    if (sample.covered < SmallestSeen)
        return std::nullopt;
    Eclipse eclipse;
    eclipse.kind = kind;
    eclipse.type = sample.type;
    eclipse.greatest = SkyModel::fromModifiedJulianDate(greatest);
    eclipse.covered = sample.covered;
    eclipse.altitude = sample.altitude;
    return eclipse;
}

QList<Eclipse> EclipseSearch::find(const QDateTime &from, double years) const
{
    QList<Eclipse> found;
    const double start = SkyModel::modifiedJulianDate(from);
    const double end = start + years * 365.25;
    for (const double target : {0.0, 180.0}) {
        const Eclipse::Kind kind = target == 0.0 ? Eclipse::Kind::Solar : Eclipse::Kind::Lunar;
        double latitude = 0;
        // From the new or full Moon nearest the start, one month at a time.
        double t = start - pastSyzygy(m_model, start, target, latitude) / MoonGainDegreesPerDay;
        for (; t < end + 1; t += SynodicMonthDays) {
            for (int step = 0; step < 3; ++step)
                t -= pastSyzygy(m_model, t, target, latitude) / MoonGainDegreesPerDay;
            if (std::abs(latitude) > (kind == Eclipse::Kind::Solar ? SolarLimit : LunarLimit))
                continue;
            if (const auto eclipse = seen(kind, t); eclipse && eclipse->greatest > from
                && SkyModel::modifiedJulianDate(eclipse->greatest) < end)
                found.append(*eclipse);
        }
    }
    std::sort(found.begin(), found.end(), [](const Eclipse &a, const Eclipse &b) { return a.greatest < b.greatest; });
    return found;
}
