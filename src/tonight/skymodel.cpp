#include "skymodel.h"

#include <QTimeZone>
#include <cmath>
#include <erfa.h>
#include <erfam.h>

namespace {

constexpr double SecondsPerDay = 86400.0;
constexpr double UnixEpochMjd = 40587.0;
// Standard air at the horizon for refraction: sea-level pressure, 10 degrees, half humid,
// visual light.
constexpr double PressureHpa = 1013.25;
constexpr double TemperatureC = 10.0;
constexpr double Humidity = 0.5;
constexpr double WavelengthMicrons = 0.55;
// The Sun rises and sets with its upper edge at the horizon: the refraction there (34 arc
// minutes) and its radius (16), as almanacs take them.
constexpr double SunHorizon = -50.0 / 60.0;
constexpr double SunRadiusArcsecAt1Au = 959.63;
// The frame (precession, nutation, aberration) moves slowly: one serves a day and a half.
constexpr double FrameDays = 1.5;

double deg(double radians) { return radians * ERFA_DR2D; }

double length(const double v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

double angleBetween(const double a[3], const double b[3])
{
    double cross[3];
    eraPxp(const_cast<double *>(a), const_cast<double *>(b), cross);
    return std::atan2(length(cross), eraPdp(const_cast<double *>(a), const_cast<double *>(b)));
}

int planetNumber(SkyBody body)
{
    switch (body) {
    case SkyBody::Mercury: return 1;
    case SkyBody::Venus: return 2;
    case SkyBody::Mars: return 4;
    case SkyBody::Jupiter: return 5;
    case SkyBody::Saturn: return 6;
    default: return 0;
    }
}

// Brightness from the distances (au) and the phase angle (degrees), after the formulas of the
// Astronomical Almanac; Saturn without its rings.
double magnitude(SkyBody body, double r, double delta, double i)
{
    const double distance = 5 * std::log10(r * delta);
    switch (body) {
    case SkyBody::Sun: return -26.74 + 5 * std::log10(delta);
    case SkyBody::Moon: return -12.73 + 0.026 * i + 4e-9 * std::pow(i, 4);
    case SkyBody::Mercury: return -0.42 + distance + 0.0380 * i - 0.000273 * i * i + 0.000002 * i * i * i;
    case SkyBody::Venus: return -4.40 + distance + 0.0009 * i + 0.000239 * i * i - 0.00000065 * i * i * i;
    case SkyBody::Mars: return -1.52 + distance + 0.016 * i;
    case SkyBody::Jupiter: return -9.40 + distance + 0.005 * i;
    case SkyBody::Saturn: return -8.88 + distance;
    }
    return 0;
}

void terrestrialTime(double mjd, double &tt1, double &tt2)
{
    double tai1 = 0, tai2 = 0;
    eraUtctai(ERFA_DJM0, mjd, &tai1, &tai2);
    eraTaitt(tai1, tai2, &tt1, &tt2);
}

} // namespace

bool SkyPlace::isValid() const
{
    return std::isfinite(latitude) && std::isfinite(longitude) && std::isfinite(height) && std::abs(latitude) <= 90
        && std::abs(longitude) <= 180 && height > -500 && height < 10000 && !timeZone.isEmpty()
        && QTimeZone::isTimeZoneIdAvailable(timeZone);
}

// The observer's astrometry at a reference moment: ERFA's star-independent parameters, with
// the Earth's rotation brought up to date for each moment looked at.
struct SkyModel::Frame
{
    double referenceMjd = 0;
    eraASTROM astrom{};
};

SkyModel::SkyModel(SkyPlace place) : m_place(std::move(place)) {}

SkyModel::~SkyModel() = default;

SkyModel::Problem SkyModel::check(const SkyPlace &place, const QDateTime &moment)
{
    if (!place.isValid())
        return Problem::InvalidPlace;
    const int year = moment.toUTC().date().year();
    if (!moment.isValid() || year < FirstYear || year > LastYear)
        return Problem::DateOutOfRange;
    return Problem::None;
}

double SkyModel::modifiedJulianDate(const QDateTime &moment)
{
    return double(moment.toMSecsSinceEpoch()) / (SecondsPerDay * 1000.0) + UnixEpochMjd;
}

QDateTime SkyModel::fromModifiedJulianDate(double mjd)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround((mjd - UnixEpochMjd) * SecondsPerDay * 1000.0)), Qt::UTC);
}

SkyModel::Frame &SkyModel::frameFor(double mjd) const
{
    if (!m_frame || std::abs(mjd - m_frame->referenceMjd) > FrameDays) {
        auto frame = std::make_unique<Frame>();
        frame->referenceMjd = mjd;
        double eo = 0;
        // UT1 is taken as UTC: they differ by less than a second.
        eraApco13(ERFA_DJM0, mjd, 0.0, m_place.longitude * ERFA_DD2R, m_place.latitude * ERFA_DD2R, m_place.height, 0.0,
                  0.0, PressureHpa, TemperatureC, Humidity, WavelengthMicrons, &frame->astrom, &eo);
        m_frame = std::move(frame);
    }
    eraAper13(ERFA_DJM0, mjd, &m_frame->astrom);
    return *m_frame;
}

BodyPosition SkyModel::positionAtMjd(SkyBody body, double mjd) const
{
    Frame &frame = frameFor(mjd);
    double tt1 = 0, tt2 = 0;
    terrestrialTime(mjd, tt1, tt2);

    // The observer, from the Earth's centre, on the celestial axes (au).
    double station[2][3];
    eraPvtob(m_place.longitude * ERFA_DD2R, m_place.latitude * ERFA_DD2R, m_place.height, 0, 0, 0,
             eraEra00(ERFA_DJM0, mjd), station);
    double observer[3];
    eraTrxp(frame.astrom.bpn, station[0], observer);
    for (double &x : observer)
        x /= ERFA_DAU;

    double earthHelio[1][3];
    std::copy_n(earthFromSun(tt1, tt2).begin(), 3, earthHelio[0]);

    // Geocentric position of the body and of the Sun, and the body's from the Sun.
    double geocentric[3], sunGeocentric[3], fromSun[3];
    for (int k = 0; k < 3; ++k)
        sunGeocentric[k] = -earthHelio[0][k];
    if (body == SkyBody::Sun) {
        eraCp(sunGeocentric, geocentric);
        eraZp(fromSun);
    } else if (body == SkyBody::Moon) {
        double moon[2][3];
        eraMoon98(tt1, tt2, moon);
        eraCp(moon[0], geocentric);
        eraPpp(earthHelio[0], moon[0], fromSun);
    } else {
        // The planet where it was when the light left it.
        double planet[2][3];
        double lightDays = 0;
        for (int pass = 0; pass < 2; ++pass) {
            eraPlan94(tt1, tt2 - lightDays, planetNumber(body), planet);
            eraPmp(planet[0], earthHelio[0], geocentric);
            lightDays = length(geocentric) * ERFA_AULT / SecondsPerDay;
        }
        eraCp(planet[0], fromSun);
    }

    double topocentric[3], sunTopocentric[3];
    eraPmp(geocentric, observer, topocentric);
    eraPmp(sunGeocentric, observer, sunTopocentric);

    BodyPosition position;
    position.body = body;
    position.distanceAu = length(topocentric);

    double ra = 0, dec = 0, ri = 0, di = 0;
    eraC2s(topocentric, &ra, &dec);
    eraAtciqz(ra, dec, &frame.astrom, &ri, &di);
    double azimuth = 0, zenith = 0, hourAngle = 0, obsDec = 0, obsRa = 0;
    eraAtioq(ri, di, &frame.astrom, &azimuth, &zenith, &hourAngle, &obsDec, &obsRa);
    position.altitude = 90.0 - deg(zenith);
    position.azimuth = deg(eraAnp(azimuth));
    eraASTROM airless = frame.astrom;
    airless.refa = airless.refb = 0;
    eraAtioq(ri, di, &airless, &azimuth, &zenith, &hourAngle, &obsDec, &obsRa);
    position.trueAltitude = 90.0 - deg(zenith);

    const double sunDistance = length(earthHelio[0]);
    if (body == SkyBody::Sun) {
        position.elongation = 0;
        position.illuminated = 1;
        position.magnitude = magnitude(body, 1, position.distanceAu, 0);
        position.semidiameter = SunRadiusArcsecAt1Au / position.distanceAu / 3600.0;
        return position;
    }
    position.elongation = deg(angleBetween(topocentric, sunTopocentric));
    const double r = length(fromSun);
    const double delta = position.distanceAu;
    const double cosPhase = std::clamp((r * r + delta * delta - sunDistance * sunDistance) / (2 * r * delta), -1.0, 1.0);
    const double phase = deg(std::acos(cosPhase));
    position.illuminated = (1 + cosPhase) / 2;
    position.magnitude = magnitude(body, r, delta, phase);
    if (body == SkyBody::Moon)
        position.semidiameter = deg(std::asin(MoonRadiusKm * 1000.0 / (delta * ERFA_DAU)));
    return position;
}

BodyPosition SkyModel::positionOf(SkyBody body, const QDateTime &moment) const
{
    return positionAtMjd(body, modifiedJulianDate(moment));
}

std::array<BodyPosition, 7> SkyModel::positionsAt(const QDateTime &moment) const
{
    std::array<BodyPosition, 7> positions;
    const double mjd = modifiedJulianDate(moment);
    for (std::size_t i = 0; i < AllSkyBodies.size(); ++i)
        positions[i] = positionAtMjd(AllSkyBodies[i], mjd);
    return positions;
}

// How far the body stands above the height at which it rises or sets: the upper edge at
// the horizon for the Sun and the Moon (whose size depends on its distance), the centre for
// a planet, with the refraction at the horizon.
double SkyModel::heightAboveHorizon(SkyBody body, double mjd) const
{
    const BodyPosition position = positionAtMjd(body, mjd);
    double horizon = -HorizonRefraction;
    if (body == SkyBody::Sun)
        horizon = SunHorizon;
    else if (body == SkyBody::Moon)
        horizon -= position.semidiameter;
    return position.trueAltitude - horizon;
}

std::optional<double> SkyModel::nextCrossing(SkyBody body, double fromMjd, double withinDays, bool rising) const
{
    // Hourly steps find the crossing (bodies take hours to rise); halving the step then
    // brings it to a minute, and a straight line between the last two heights to seconds.
    constexpr double Step = 1.0 / 24.0;
    double t0 = fromMjd;
    double h0 = heightAboveHorizon(body, t0);
    for (double t1 = fromMjd + Step; t0 < fromMjd + withinDays; t1 += Step) {
        t1 = std::min(t1, fromMjd + withinDays);
        double h1 = heightAboveHorizon(body, t1);
        if (rising ? (h0 < 0 && h1 >= 0) : (h0 >= 0 && h1 < 0)) {
            double a = t0, b = t1, ha = h0, hb = h1;
            while (b - a > 1.0 / 1440.0) {
                const double m = (a + b) / 2;
                const double hm = heightAboveHorizon(body, m);
                if ((hm < 0) == (ha < 0)) {
                    a = m;
                    ha = hm;
                } else {
                    b = m;
                    hb = hm;
                }
            }
            return a + (b - a) * ha / (ha - hb);
        }
        t0 = t1;
        h0 = h1;
    }
    return std::nullopt;
}

std::optional<QDateTime> SkyModel::nextRise(SkyBody body, const QDateTime &from, double withinHours) const
{
    if (const auto mjd = nextCrossing(body, modifiedJulianDate(from), withinHours / 24.0, true))
        return fromModifiedJulianDate(*mjd);
    return std::nullopt;
}

std::optional<QDateTime> SkyModel::nextSet(SkyBody body, const QDateTime &from, double withinHours) const
{
    if (const auto mjd = nextCrossing(body, modifiedJulianDate(from), withinHours / 24.0, false))
        return fromModifiedJulianDate(*mjd);
    return std::nullopt;
}

const std::array<double, 3> &SkyModel::earthFromSun(double tt1, double tt2) const
{
    const double at = (tt1 - ERFA_DJM0) + tt2;
    for (const EarthAt &earth : m_earth)
        if (earth.at == at)
            return earth.position;
    EarthAt &earth = m_earth[m_nextEarth];
    m_nextEarth = (m_nextEarth + 1) % m_earth.size();
    double heliocentric[2][3], barycentric[2][3];
    eraEpv00(tt1, tt2, heliocentric, barycentric);
    std::copy_n(heliocentric[0], 3, earth.position.begin());
    earth.at = at;
    return earth.position;
}

SkyModel::Geocentric SkyModel::geocentricSunAndMoon(double mjd) const
{
    double tt1 = 0, tt2 = 0;
    terrestrialTime(mjd, tt1, tt2);
    const std::array<double, 3> &earth = earthFromSun(tt1, tt2);
    double moon[2][3];
    eraMoon98(tt1, tt2, moon);
    Geocentric result;
    for (std::size_t k = 0; k < 3; ++k) {
        result.sun[k] = -earth[k];
        result.moon[k] = moon[0][k];
    }
    return result;
}

std::optional<QDateTime> SkyModel::sunset(QDate localDate) const
{
    const QDateTime noon(localDate, QTime(12, 0), QTimeZone(m_place.timeZone));
    return nextSet(SkyBody::Sun, noon, 18);
}
