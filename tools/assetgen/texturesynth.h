#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// Draws equirectangular surface maps for the bodies that no packaged map covers: the Sun,
// the surface of Venus under its clouds, the young molten Earth, Pluto and Charon after
// the New Horizons pictures, the icy moons and the small irregular moons ("rock-<n>-<rrggbb>").
class TextureSynth
{
public:
    static bool knows(const QString &id);
    static QStringList ids();
    // A map of the given size (2:1); a null image for an unknown id.
    static QImage make(const QString &id, QSize size);
};
