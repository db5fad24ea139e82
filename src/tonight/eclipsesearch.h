#pragma once

#include <QDateTime>
#include <QList>
#include <optional>

class SkyModel;

// An eclipse as it is seen from one place: when most of the Sun or the Moon is covered
// while it stands above the horizon there, and how much of its disc is covered then.
struct Eclipse
{
    enum class Kind { Solar, Lunar };
    enum class Type { Partial, Total, Annular };
    Kind kind = Kind::Solar;
    Type type = Type::Partial;
    QDateTime greatest;  // UTC
    double covered = 0;  // part of the disc's area, 0 to 1
    double altitude = 0; // of the Sun or the Moon then, degrees
};

// Finds the eclipses that can be seen from the model's place: the solar eclipses from the
// Sun and the Moon as seen there (the Moon's parallax included), the lunar eclipses from the
// Moon's entry into the Earth's full shadow (its half shadow is too faint to see).
class EclipseSearch
{
public:
    explicit EclipseSearch(const SkyModel &model) : m_model(model) {}

    // Every eclipse seen from the place from the moment on, for the years given, in order.
    QList<Eclipse> find(const QDateTime &from, double years) const;

    // The area of a disc of radius r that a disc of radius cover, at distance d, covers, as
    // a part of the first disc.
    static double coveredPart(double r, double cover, double d);

private:
    struct Sample
    {
        double covered = 0;
        double magnitude = 0; // depth: the overlap as a part of the covered disc's diameter
        bool visible = false;
        double altitude = 0;
        Eclipse::Type type = Eclipse::Type::Partial;
    };
    Sample solarAt(double mjd) const;
    Sample lunarAt(double mjd) const;
    std::optional<Eclipse> seen(Eclipse::Kind kind, double aroundMjd) const;

    const SkyModel &m_model;
};
