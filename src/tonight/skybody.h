#pragma once

#include <QDateTime>
#include <array>

// The bodies a child can find with the naked eye.
enum class SkyBody { Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn };

inline constexpr std::array<SkyBody, 7> AllSkyBodies = {SkyBody::Sun,  SkyBody::Moon,    SkyBody::Mercury, SkyBody::Venus,
                                                        SkyBody::Mars, SkyBody::Jupiter, SkyBody::Saturn};
inline constexpr std::array<SkyBody, 5> Planets = {SkyBody::Mercury, SkyBody::Venus, SkyBody::Mars, SkyBody::Jupiter,
                                                   SkyBody::Saturn};

// Where a body stands for the observer at one moment. Angles in degrees.
struct BodyPosition
{
    SkyBody body = SkyBody::Sun;
    double altitude = 0;     // above the horizon, with the air's refraction, as the eye sees it
    double trueAltitude = 0; // without refraction, the geometric height
    double azimuth = 0;      // from north through east
    double distanceAu = 0;   // from the observer
    double magnitude = 0;    // brightness: smaller is brighter
    double illuminated = 1;  // lit fraction of the disc, 0 to 1
    double elongation = 0;   // angle from the Sun as seen from the observer
    double semidiameter = 0; // apparent radius of the disc
};
