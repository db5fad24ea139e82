#include "moonsystems.h"

#include "assetcontext.h"
#include "bodyplaces.h"
#include "assetrequest.h"
#include "noise.h"
#include "painterkit.h"
#include "recipebook.h"
#include "rng.h"
#include "starfield.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <cmath>

namespace {

QImage space(const AssetRequest &request, QSize fallback, AssetContext &ctx)
{
    QImage image = ctx.starSky(request.size(fallback), request.path, 0.5);
    return image;
}

void globeAt(QPainter &p, AssetContext &ctx, GlobeView v, QPointF c, double r)
{
    const int half = int(std::ceil(r)) + 3;
    const QPointF local(c.x() - std::floor(c.x()) + half, c.y() - std::floor(c.y()) + half);
    p.drawImage(QPointF(std::floor(c.x()) - half, std::floor(c.y()) - half),
                ctx.globe(v, QSize(2 * half, 2 * half), local, r));
}

GlobeView lit(const QString &body, double phase = 30, double tilt = 190)
{
    GlobeView v;
    v.body = body;
    v.phase = phase;
    v.tilt = tilt;
    return v;
}

Artifact ringParticles(const AssetRequest &request, AssetContext &ctx)
{
    QImage image = space(request, QSize(480, 360), ctx);
    const double w = image.width(), h = image.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Lumps of ice of every size, from grains to houses, thinning out into the distance.
    Rng rng(1212);
    for (int i = 0; i < 260; ++i) {
        const double depth = std::pow(rng.uniform(), 0.6);      // 0 far, 1 near
        const double y = h * (0.15 + 0.8 * depth) + rng.range(-h * 0.06, h * 0.06);
        const double r = h * (0.004 + 0.05 * std::pow(rng.uniform(), 3.0)) * (0.3 + depth);
        const QPointF at(rng.range(-0.05, 1.05) * w, y);
        const int shade = int(rng.range(200, 250));
        PainterKit::ball(p, at, r, QColor(shade, shade, shade - 8), 150, 0.15);
    }
    p.end();
    return Artifact::picture(image);
}

Artifact shepherds(const AssetRequest &request, AssetContext &ctx)
{
    QImage image = space(request, QSize(640, 360), ctx);
    const double w = image.width(), h = image.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The rings as broad bands curving across the picture, a gap with a small moon in it,
    // and the thin outer ring kept narrow by two little moons on either side.
    const QPointF centre(w * 0.5, h * 4.0);
    const struct {
        double from, to;
        int brightness;
    } bands[] = {{3.05, 3.32, 150}, {3.34, 3.52, 200}, {3.55, 3.63, 170}};
    p.setBrush(Qt::NoBrush);
    for (const auto &b : bands) {
        for (double r = b.from; r < b.to; r += 0.004) {
            const int v = int(b.brightness * (0.8 + 0.2 * Noise::value(r * 90, 0.1, 0.3, 77)));
            p.setPen(QPen(QColor(v, v - 10, v - 25, 200), h * 0.0045));
            p.drawEllipse(centre, h * r, h * r);
        }
    }
    p.setPen(QPen(QColor(230, 220, 200, 220), 2));
    p.drawEllipse(centre, h * 3.72, h * 3.72);
    // Pan in the gap it sweeps clean, Atlas beside the ring's outer edge; the generator
    // writes their names beside the places the shared table gives.
    const QList<BodyPlaces::Body> moons = BodyPlaces::ringMoons(image.size());
    globeAt(p, ctx, [] { GlobeView v = lit(QStringLiteral("rock-301-b0a89c")); v.irregular = 61; v.elongation = 1.4; return v; }(),
            moons[0].centre, moons[0].outer);
    globeAt(p, ctx, [] { GlobeView v = lit(QStringLiteral("rock-302-a8a094")); v.irregular = 62; v.elongation = 1.6; return v; }(),
            moons[1].centre, moons[1].outer);
    p.end();
    return Artifact::picture(image);
}

struct Orbit {
    double radius;    // as a share of the picture's half size
    double moonSize;  // radius in pixels per 100 pixels of picture
    QString body;
    double angleDeg = -1; // where the moon stands on its path; below 0 a random place
};

// A planet seen from above its pole with the paths of its moons around it.
Artifact orbits(const AssetRequest &request, AssetContext &ctx, const QString &planet, const QList<Orbit> &moons,
                const QList<double> &rings, double planetShare)
{
    const QSize size = request.size(QSize(520, 520));
    const double w = size.width(), h = size.height();
    const double half = std::min(w, h) / 2;
    const QPointF c(w / 2, h / 2);
    // No stars among the paths, where a child would take one for a moon.
    double outermost = 0;
    for (const Orbit &o : moons)
        outermost = std::max(outermost, o.radius);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    ctx.stars().fill(image, Rng::hashName(request.path), 0.5, c, half * (outermost + 0.06));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    // Uranus's rings are thin and dark as charcoal; the other planets' faint and grey.
    const QColor ringColour = planet == QLatin1String("uranus") ? QColor(120, 120, 125, 150) : QColor(200, 200, 210, 110);
    for (double r : rings) {
        p.setPen(QPen(ringColour, planet == QLatin1String("uranus") ? 1.0 : std::max(1.5, half * 0.012)));
        p.drawEllipse(c, half * r, half * r);
    }
    Rng rng(Rng::hashName(request.path));
    for (const Orbit &o : moons) {
        p.setPen(QPen(QColor(255, 255, 170, 110), 1.3, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, half * o.radius, half * o.radius);
        const double a = o.angleDeg < 0 ? rng.range(0, 2 * M_PI) : qDegreesToRadians(o.angleDeg);
        const QPointF at = c + QPointF(std::cos(a), std::sin(a)) * half * o.radius;
        GlobeView v = lit(o.body, 40, qRadiansToDegrees(std::atan2(at.y() - c.y(), c.x() - at.x())));
        if (o.body.startsWith(QLatin1String("rock-"))) {
            v.irregular = int(Rng::hashName(o.body) % 97) + 1;
            v.elongation = 1.3;
        }
        globeAt(p, ctx, v, at, std::max(1.5, o.moonSize * std::min(w, h) / 100.0));
    }
    GlobeView v = lit(planet, 20, 190);
    if (planet == QLatin1String("uranus")) {
        v.lat = -80;
        v.contrast = 1.6;
        v.saturation = 1.5;
        v.tint = QColor(208, 244, 255);
    } else {
        v.lat = 80;
    }
    globeAt(p, ctx, v, c, half * planetShare);
    p.end();
    return Artifact::picture(image);
}

// The inner moons of Jupiter or Neptune at the places whose names the body table writes
// beside them.
Artifact innerMoons(const AssetRequest &request, AssetContext &ctx)
{
    const QString planet = request.text(QStringLiteral("body")) == QLatin1String("neptune") ? QStringLiteral("neptune")
                                                                                            : QStringLiteral("jupiter");
    QList<Orbit> moons;
    for (const BodyPlaces::OrbitingMoon &m : BodyPlaces::innerMoons(planet))
        moons.append({m.orbit, m.size, m.name, m.angleDeg});
    const QList<double> rings = planet == QLatin1String("neptune") ? QList<double>{0.43, 0.54, 0.58} : QList<double>{0.40, 0.43};
    return orbits(request, ctx, planet, moons, rings, BodyPlaces::innerMoonsPlanet(planet));
}

// The five large moons of Uranus at the places whose names the body table writes beside
// them; one thin circle for the rings, so that every other circle is a moon's path.
Artifact moonOrbits(const AssetRequest &request, AssetContext &ctx)
{
    QList<Orbit> moons;
    for (const BodyPlaces::OrbitingMoon &m : BodyPlaces::uranusMoons())
        moons.append({m.orbit, m.size, m.name, m.angleDeg});
    return orbits(request, ctx, QStringLiteral("uranus"), moons, {0.205}, 0.12);
}

Artifact plutoCharon(const AssetRequest &request, AssetContext &ctx)
{
    QImage image = space(request, QSize(640, 628), ctx);
    const double w = image.width(), h = image.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Both turn round a point between them, outside Pluto, always facing each other.
    const QPointF centre(w * 0.5, h * 0.5);
    const double charonOrbit = w * 0.36, plutoOrbit = charonOrbit * 0.12 / 0.88;
    p.setPen(QPen(QColor(255, 255, 170, 120), 1.5, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, charonOrbit, charonOrbit);
    p.drawEllipse(centre, plutoOrbit * 3, plutoOrbit * 3);
    const double a = qDegreesToRadians(20.0);
    const QPointF charon = centre + QPointF(std::cos(a), -std::sin(a)) * charonOrbit;
    const QPointF pluto = centre - QPointF(std::cos(a), -std::sin(a)) * plutoOrbit * 3;
    GlobeView plutoView = lit(QStringLiteral("pluto"), 35, 180);
    plutoView.lon = 175; // the bright heart towards us
    plutoView.lat = 15;
    globeAt(p, ctx, plutoView, pluto, w * 0.11);
    globeAt(p, ctx, lit(QStringLiteral("charon"), 35, 180), charon, w * 0.056);
    p.setPen(QPen(QColor(255, 90, 70), 2));
    p.drawLine(centre + QPointF(-6, -6), centre + QPointF(6, 6));
    p.drawLine(centre + QPointF(-6, 6), centre + QPointF(6, -6));
    for (double b : {1.2, 2.8, 4.4}) {
        const QPointF from = centre + QPointF(std::cos(b), -std::sin(b)) * charonOrbit;
        const QPointF to = centre + QPointF(std::cos(b + 0.2), -std::sin(b + 0.2)) * charonOrbit;
        PainterKit::arrow(p, from, to, QColor(255, 255, 170, 200), 2, 12);
    }
    p.end();
    return Artifact::picture(image);
}

} // namespace

void MoonSystems::addTo(RecipeBook &book)
{
    book.add(QStringLiteral("ringparticles"), ringParticles);
    book.add(QStringLiteral("shepherds"), shepherds);
    book.add(QStringLiteral("innermoons"), innerMoons);
    book.add(QStringLiteral("moonorbits"), moonOrbits);
    book.add(QStringLiteral("plutocharon"), plutoCharon);
}
