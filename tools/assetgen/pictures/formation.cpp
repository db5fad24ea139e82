/*
 * Paints four pictures of the early and outer solar system and registers them by name in the
 * recipe book. Each recipe follows the same path: a starry sky at the requested size, drawing over
 * it from back to front with one painter, then the finished image wrapped as an Artifact.
 * Positions and sizes are fractions of the image's width and height, so the layouts scale with the
 * request. Globes come ready rendered from the AssetContext and are pasted in by a shared helper,
 * which takes its lighting from the GlobeView.
 */
#include "formation.h"

#include "bodytable.h"

#include "assetcontext.h"
#include "assetrequest.h"
#include "noise.h"
#include "painterkit.h"
#include "recipebook.h"
#include "rng.h"
#include "starfield.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <cmath>

namespace {

void globeAt(QPainter &p, AssetContext &ctx, GlobeView v, QPointF c, double r)
{
    const int half = int(std::ceil(r * (v.halo.isValid() ? 1.3 : 1.0))) + 3;
    // The tile is pasted at whole pixels, while the fraction of the centre goes into the globe
    // rendering, so placement stays exact without resampling. With c.x = 100.4 and half = 29 the
    // tile starts at 71 and the globe sits at 29.4 inside it.
    const QPointF local(c.x() - std::floor(c.x()) + half, c.y() - std::floor(c.y()) + half);
    p.drawImage(QPointF(std::floor(c.x()) - half, std::floor(c.y()) - half),
                ctx.globe(v, QSize(2 * half, 2 * half), local, r));
}

QImage space(const AssetRequest &request, QSize fallback, AssetContext &ctx)
{
    QImage image = ctx.starSky(request.size(fallback), request.path, 0.55);
    return image;
}

// A tilted disc of glowing gas and dust with spiral lanes, lit by the young Sun at c.
void disc(QImage &image, QPointF c, double radius, double squash, double gap, uint32_t seed)
{
    for (int y = 0; y < image.height(); ++y) {
        // The cast needs a 32-bit image, one QRgb per pixel.
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Distances are scaled so that d = 1 falls on the rim of the flattened ellipse in
            // every direction.
            const double dx = (x - c.x()) / radius, dy = (y - c.y()) / (radius * squash);
            const double d = std::hypot(dx, dy);
            if (d > 1.05 || d < 0.04)
                continue;
            const double angle = std::atan2(dy, dx);
            // Adding d * 5 to the angle twists the noise by five radians from centre to rim, which
            // makes the spiral lanes. Sampling by cosine and sine hides the jump of atan2 at the
            // left-hand side.
            const double swirl = Noise::fbm(std::cos(angle + d * 5) * 2 + d * 3, std::sin(angle + d * 5) * 2, d * 4, seed, 5);
            double dens = (1 - d) * (0.7 + 0.5 * swirl);
            // Clears a ring-shaped lane: density is zero at d = gap and untouched from 0.05 away.
            // For gap = 0.62, d = 0.595 keeps half. A gap of 0 means no lane.
            if (gap > 0)
                dens *= std::min(1.0, std::abs(d - gap) / 0.05);
            dens = qBound(0.0, dens, 1.0);
            const double heat = std::exp(-d * 2.5);
            const QRgb px = line[x];
            const double r = 200 + 55 * heat, g = 120 + 110 * heat, b = 60 + 90 * heat;
            // Even the densest gas covers only 85 percent, so stars still shimmer through.
            const double a = dens * 0.85;
            line[x] = qRgba(qBound(0, int(qRed(px) * (1 - a) + r * a), 255), qBound(0, int(qGreen(px) * (1 - a) + g * a), 255),
                            qBound(0, int(qBlue(px) * (1 - a) + b * a), 255), 255);
        }
    }
}

Artifact nebula(const AssetRequest &request, AssetContext &ctx)
{
    QImage image = space(request, QSize(560, 420), ctx);
    const double w = image.width(), h = image.height();
    const QString stage = request.text(QStringLiteral("stage"), QStringLiteral("sun"));
    const QPointF c(w * 0.5, h * 0.52);
    const double gap = stage == QLatin1String("sun") ? 0 : 0.62;
    disc(image, c, w * 0.48, 0.32, gap, stage == QLatin1String("sun") ? 111 : 112);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    PainterKit::glowDot(p, c, h * 0.04, QColor(255, 245, 210), 5);
    if (stage != QLatin1String("sun")) {
        // A young giant planet gathering gas in its own lane of the disc.
        GlobeView v;
        v.body = stage == QLatin1String("saturn") ? QStringLiteral("saturn") : QStringLiteral("jupiter");
        v.phase = 50;
        v.tilt = qRadiansToDegrees(std::atan2(0.1, -1.0));
        // Still hot and wrapped in the gas it pulls in: its bands faint and warm, not the
        // crisp bands of today.
        v.contrast = 0.7;
        v.tint = QColor(255, 208, 165);
        // 0.48 and 0.62 repeat the radius and gap given to disc(), so change them together. At 560
        // by 420 the planet stands 133 pixels right of the Sun and 42 below it.
        const QPointF at = c + QPointF(w * 0.48 * 0.62 * 0.8, h * 0.1);
        // The young planet is still hot and pulls in gas: a warm glow around it. It has no
        // rings yet, they are much younger than the planet.
        QRadialGradient warmth(at, h * 0.13);
        // Inside the first stop the gradient keeps that stop's colour, so the glow is at full
        // strength out to h * 0.065, just past the globe's edge at h * 0.055, and fades from
        // there.
        warmth.setColorAt(0.5, QColor(255, 170, 90, 110));
        warmth.setColorAt(1.0, QColor(255, 140, 60, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(warmth);
        p.drawEllipse(at, h * 0.13, h * 0.13);
        globeAt(p, ctx, v, at, h * 0.055);
        // Its own heat glows through the haze.
        QRadialGradient glow(at, h * 0.056);
        glow.setColorAt(0.0, QColor(255, 150, 80, 120));
        glow.setColorAt(1.0, QColor(255, 120, 60, 40));
        // Screen can only brighten, so the planet's bands stay visible under the glow.
        p.setCompositionMode(QPainter::CompositionMode_Screen);
        p.setBrush(glow);
        p.drawEllipse(at, h * 0.056, h * 0.056);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    p.end();
    return Artifact::picture(image);
}

// dir must have length 1, as the trail reaches nine rock radii back along it. Each call also draws
// seven numbers from the shared rng, so changing the corner count alters the rocks that follow.
void rockWithTrail(QPainter &p, QPointF at, QPointF dir, double r, Rng &rng)
{
    QLinearGradient trail(at - dir * r * 9, at);
    trail.setColorAt(0, QColor(255, 140, 40, 0));
    trail.setColorAt(1, QColor(255, 200, 120, 200));
    p.setPen(QPen(QBrush(trail), r * 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at - dir * r * 9, at);
    QPolygonF rock;
    for (int k = 0; k < 7; ++k) {
        const double a = k * 2 * M_PI / 7;
        rock << at + QPointF(std::cos(a), std::sin(a)) * r * rng.range(0.7, 1.1);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 80, 70));
    p.drawPolygon(rock);
}

Artifact bombardment(const AssetRequest &request, AssetContext &ctx)
{
    QImage image = space(request, QSize(560, 420), ctx);
    const double w = image.width(), h = image.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(w * 0.42, h * 0.55);
    const double r = h * 0.36;
    GlobeView v;
    v.body = request.text(QStringLiteral("body"), QStringLiteral("mars"));
    v.phase = 40;
    v.tilt = 150;
    v.lon = 30;
    globeAt(p, ctx, v, c, r);
    Rng rng(Rng::hashName(request.path));
    // Flashes where rocks have just struck.
    for (int i = 0; i < 5; ++i) {
        // The square root spreads the flashes evenly over the disc instead of crowding them at the
        // centre; 0.8 keeps them off the limb.
        const double a = rng.range(0, 2 * M_PI), d = std::sqrt(rng.uniform()) * r * 0.8;
        PainterKit::glowDot(p, c + QPointF(std::cos(a), std::sin(a)) * d, r * 0.025, QColor(255, 220, 150), 5);
    }
    // Rocks still on their way in.
    for (int i = 0; i < 7; ++i) {
        const QPointF at(rng.range(w * 0.6, w * 0.98), rng.range(h * 0.05, h * 0.6));
        QPointF dir = c - at;
        // The length cannot be zero: rocks start at w * 0.6 or further right, the planet's centre
        // is at w * 0.42.
        dir /= std::hypot(dir.x(), dir.y());
        rockWithTrail(p, at, dir, h * rng.range(0.008, 0.02), rng);
    }
    p.end();
    return Artifact::picture(image);
}

Artifact giantImpact(const AssetRequest &request, AssetContext &ctx)
{
    QImage image = space(request, QSize(560, 420), ctx);
    const double w = image.width(), h = image.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF earth(w * 0.38, h * 0.55), other(w * 0.7, h * 0.34);
    const double er = h * 0.3, orr = er * 0.5;
    GlobeView young;
    young.body = QStringLiteral("youngearth");
    young.phase = 35;
    young.tilt = 160;
    globeAt(p, ctx, young, earth, er);
    GlobeView theia;
    theia.body = QStringLiteral("rock-401-7a6050");
    theia.phase = 40;
    theia.tilt = 150;
    globeAt(p, ctx, theia, other, orr);
    // Where they touch: a blinding flash and a spray of molten rock thrown into space.
    const QPointF hit = earth + (other - earth) * (er / (er + orr));
    Rng rng(404);
    for (int i = 0; i < 160; ++i) {
        // The spray leaves at right angles to the line of centres, to either side at random,
        // within half a radian.
        const double a = std::atan2(other.y() - earth.y(), other.x() - earth.x()) + M_PI / 2 * (rng.uniform() < 0.5 ? 1 : -1)
                         + rng.range(-0.5, 0.5);
        const double d = er * rng.range(0.1, 0.9);
        const QPointF at = hit + QPointF(std::cos(a), std::sin(a)) * d;
        const double s = er * rng.range(0.01, 0.035);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, int(rng.range(120, 220)), 60, int(rng.range(120, 230))));
        p.drawEllipse(at, s, s);
    }
    PainterKit::glowDot(p, hit, er * 0.12, QColor(255, 250, 220), 4);
    p.end();
    return Artifact::picture(image);
}

Artifact kuiperBelt(const AssetRequest &request, AssetContext &ctx)
{
    QImage image = space(request, QSize(560, 420), ctx);
    const double w = image.width(), h = image.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF sun(w * 0.5, h * 0.45);
    PainterKit::glowDot(p, sun, h * 0.012, QColor(255, 245, 200), 6);
    // Neptune's orbit, and beyond it a wide belt of icy bodies.
    p.setPen(QPen(QColor(120, 150, 255, 120), 1.5, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(sun, w * 0.26, h * 0.16);
    Rng rng(505);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 1500; ++i) {
        const double a = rng.range(0, 2 * M_PI), d = rng.range(1.25, 1.85) + 0.08 * (rng.uniform() - 0.5);
        // Same flattening as the orbit above. The furthest dots, at 1.89 orbit radii, reach 0.49
        // of the width from the Sun and so stay inside the picture.
        const QPointF at = sun + QPointF(std::cos(a) * w * 0.26 * d, std::sin(a) * h * 0.16 * d);
        // 1 at the bottom of the ellipse, nearest the viewer, and 0 at the top: near bodies are
        // drawn brighter and larger.
        const double near = 0.5 + 0.5 * std::sin(a);
        p.setBrush(QColor(210, 215, 230, int(60 + 140 * near)));
        const double s = 0.5 + 1.4 * near * rng.uniform();
        p.drawEllipse(at, s, s);
    }
    // Both bodies are hugely enlarged (the picture says so) but keep their order of size,
    // and each is lit from where the Sun stands as seen from above the belt at about 33
    // degrees: Neptune on the near left, Pluto at the right edge of the belt.
    const double elevation = std::asin(std::min(1.0, h * 0.16 / (w * 0.26)));
    const auto lightFor = [&](GlobeView &v, QPointF inPlane) {
        // inPlane: x right, y towards the viewer, in orbit radii; the Sun at the origin.
        const double len = std::hypot(inPlane.x(), inPlane.y());
        // Cosine of the angle at the body between Sun and viewer, so inPlane must not be the
        // origin. Neptune's y of 0.6 gives about -0.53, a phase near 122 degrees: mostly its night
        // side faces us.
        const double towardsViewer = -inPlane.y() / len * std::cos(elevation);
        v.phase = qRadiansToDegrees(std::acos(towardsViewer));
        v.tilt = qRadiansToDegrees(std::atan2(inPlane.y() * h * 0.16, -inPlane.x() * w * 0.26));
    };
    const auto onPicture = [&](QPointF inPlane) {
        return sun + QPointF(inPlane.x() * w * 0.26, inPlane.y() * h * 0.16);
    };
    const double neptuneR = h * 0.06;
    // Pluto is enlarged twelve times more than Neptune; a true ratio near 0.048 becomes about
    // 0.58, still clearly smaller.
    const double plutoR = neptuneR * BodyTable::radiusKm(QStringLiteral("pluto")) / BodyTable::radiusKm(QStringLiteral("neptune")) * 12;
    GlobeView neptune;
    neptune.body = QStringLiteral("neptune");
    // Length 1, which puts Neptune exactly on the dashed orbit.
    const QPointF neptuneAt(-0.8, 0.6);
    lightFor(neptune, neptuneAt);
    globeAt(p, ctx, neptune, onPicture(neptuneAt), neptuneR);
    GlobeView pluto;
    pluto.body = QStringLiteral("pluto");
    pluto.lon = 175;
    pluto.lat = 15;
    const QPointF plutoAt(1.55, 0.45);
    lightFor(pluto, plutoAt);
    globeAt(p, ctx, pluto, onPicture(plutoAt), plutoR);
    p.end();
    return Artifact::picture(image);
}

} // namespace

void Formation::addTo(RecipeBook &book)
{
    // A recipe must take the request and the context and return an Artifact.
    book.add(QStringLiteral("nebula"), nebula);
    book.add(QStringLiteral("bombardment"), bombardment);
    book.add(QStringLiteral("giantimpact"), giantImpact);
    book.add(QStringLiteral("kuiperbelt"), kuiperBelt);
}
