#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>

// Draws equirectangular surface maps for the bodies that no packaged map covers: the Sun,
// the surface of Venus under its clouds, the young molten Earth, Pluto and Charon after
// the New Horizons pictures, the icy moons and the small irregular moons ("rock-<n>-<rrggbb>"),
// and a grey, sharper-cratered Mercury made from the packaged map ("mercurygrey").
class TextureSynth
{
public:
    // Gives a packaged map by id, for the maps drawn on top of one.
    using Sources = std::function<QImage(const QString &id)>;

    static bool knows(const QString &id);
    static QStringList ids();
    // A map of the given size (2:1); a null image for an unknown id.
    static QImage make(const QString &id, QSize size, const Sources &sources);
};
