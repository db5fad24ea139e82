#pragma once

#include <QString>

// Where the child looks from: a town with its geodetic latitude and longitude (degrees,
// north and east positive), its height above sea level (m) and its time zone.
struct SkyPlace
{
    QString name;
    double latitude = 0;
    double longitude = 0;
    double height = 0;
    QByteArray timeZone; // IANA name, such as "Europe/Brussels"

    // A real place on the Earth: latitude and longitude within their ranges and finite.
    bool isValid() const;
};
