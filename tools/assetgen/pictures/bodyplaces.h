#pragma once

// Where the pictures with labelled bodies draw them: the generator paints from these
// places and the tests check against them that every connector line of the pages ends on
// the body its label names.

#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace BodyPlaces {

struct Body
{
    QString name;   // the body the picture shows ("venus", "moon", "corona"...)
    QPointF centre; // in the picture's pixels
    double inner = 0; // a ring's inner radius (0: a whole disc)
    double outer = 0;

    bool contains(QPointF point, double margin = 1) const
    {
        const QPointF d = point - centre;
        const double distance = std::hypot(d.x(), d.y());
        return distance < outer - margin && (inner <= 0 || distance > inner + margin);
    }
};

// The evening sky: Venus, a bright point with its glow, above the thin young Moon.
inline Body eveningVenus(QSizeF size)
{
    return {QStringLiteral("venus"), QPointF(size.width() * 0.775, size.height() * 0.337), 0, size.width() * 0.03};
}
inline Body eveningMoon(QSizeF size)
{
    return {QStringLiteral("moon"), QPointF(size.width() * 0.775, size.height() * 0.55), 0, size.width() * 0.045};
}

// A total eclipse photo: the black Moon in the middle, the corona a ring of light around it.
inline double coronaMoonRadius(QSizeF size)
{
    return size.width() * 0.16;
}
inline Body corona(QSizeF size)
{
    const double r = coronaMoonRadius(size);
    return {QStringLiteral("corona"), QPointF(size.width() / 2.0, size.height() / 2.0), r * 1.05, r * 2.0};
}

// A group picture's items, "body@x,y,r,..." separated by ";": x and y as shares of the
// picture's width and height, r as a share of its smaller side.
inline QList<Body> groupItems(const QString &items, QSizeF size)
{
    QList<Body> bodies;
    const double scale = std::min(size.width(), size.height());
    for (const QString &word : items.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int at = word.indexOf(QLatin1Char('@'));
        const QStringList parts = word.mid(at + 1).split(QLatin1Char(','));
        if (at <= 0 || parts.size() < 3)
            continue;
        bodies.append({word.left(at), QPointF(parts[0].toDouble() * size.width(), parts[1].toDouble() * size.height()), 0,
                       parts[2].toDouble() * scale});
    }
    return bodies;
}

} // namespace BodyPlaces
