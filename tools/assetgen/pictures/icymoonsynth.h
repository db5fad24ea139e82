#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// Maps for the icy moons that no package covers (Enceladus, Mimas, Iapetus and the big
// moons of Uranus) and for small rocky moons, "rock-<seed>-<rrggbb>": a cratered body
// of the given colour.
class IcyMoonSynth
{
public:
    static bool knows(const QString &id);
    static QStringList ids();
    static QImage make(const QString &id, QSize size);
};
