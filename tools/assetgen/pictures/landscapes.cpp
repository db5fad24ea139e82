#include "landscapes.h"

#include "assetcontext.h"
#include "assetrequest.h"
#include "noise.h"
#include "painterkit.h"
#include "recipebook.h"
#include "rng.h"
#include "starfield.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <cmath>
#include <functional>

namespace {

// A band of land from the given height down to the bottom, its edge a noisy ridge,
// shaded darker towards the front.
void terrain(QPainter &p, QSize size, double level, double roughness, const QColor &far, const QColor &near,
             uint32_t seed, double scale = 160)
{
    const double w = size.width(), h = size.height();
    QPainterPath land(QPointF(0, h));
    for (int x = 0; x <= int(w); x += 3)
        land.lineTo(x, h * level - h * roughness * (0.5 + 0.5 * Noise::fbm(x / scale, 0.5, seed * 0.01, seed, 5)));
    land.lineTo(w, h);
    land.closeSubpath();
    QLinearGradient g(0, h * (level - roughness), 0, h);
    g.setColorAt(0, far);
    g.setColorAt(1, near);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(land);
}

// Flattened craters and boulders on the ground in front, lit from the given side.
void craters(QPainter &p, QSize size, double from, int count, const QColor &ground, uint32_t seed, bool lightFromLeft = true)
{
    Rng rng(seed);
    const double w = size.width(), h = size.height();
    for (int i = 0; i < count; ++i) {
        const double y = h * (from + (1 - from) * std::pow(rng.uniform(), 0.7));
        const double depth = (y - h * from) / (h * (1 - from)); // 0 far, 1 near
        const double rx = w * rng.range(0.02, 0.08) * (0.4 + depth), ry = rx * 0.28;
        const QPointF c(rng.range(0, w), y);
        const double side = lightFromLeft ? -1 : 1;
        p.setPen(Qt::NoPen);
        p.setBrush(ground.darker(160));
        p.drawEllipse(c, rx, ry);
        p.setBrush(ground.lighter(130));
        QPainterPath rim;
        rim.addEllipse(c, rx, ry);
        QPainterPath inner;
        inner.addEllipse(c + QPointF(side * rx * 0.12, ry * 0.15), rx * 0.9, ry * 0.85);
        p.drawPath(rim.subtracted(inner));
    }
}

void globeAt(QPainter &p, AssetContext &ctx, GlobeView v, QPointF c, double r)
{
    const int half = int(std::ceil(r * (v.halo.isValid() ? 1.3 : 1.0))) + 3;
    const QPointF local(c.x() - std::floor(c.x()) + half, c.y() - std::floor(c.y()) + half);
    p.drawImage(QPointF(std::floor(c.x()) - half, std::floor(c.y()) - half),
                ctx.globe(v, QSize(2 * half, 2 * half), local, r));
}

QImage blackSky(const AssetRequest &request, QSize fallback, AssetContext &ctx)
{
    QImage image = ctx.starSky(request.size(fallback), request.path, 0.7);
    return image;
}

Artifact sunrise(const AssetRequest &request, AssetContext &ctx)
{
    QImage image = blackSky(request, QSize(560, 420), ctx);
    const QSize size = image.size();
    const double w = size.width(), h = size.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // No air, so the sky stays black; the Sun looks two and a half times as big as at home.
    const QPointF sun(w * 0.42, h * 0.62);
    PainterKit::sunGlow(p, sun, h * 0.16, 1.2);
    GlobeView v;
    v.body = QStringLiteral("sun");
    v.emissive = true;
    p.drawImage(0, 0, ctx.globe(v, size, sun, h * 0.16));
    terrain(p, size, 0.66, 0.06, QColor(120, 112, 104), QColor(40, 36, 34), 11);
    craters(p, size, 0.68, 22, QColor(90, 84, 78), 12, false);
    p.end();
    return Artifact::picture(image);
}

Artifact volcanoLand(const AssetRequest &request, AssetContext &)
{
    const QSize size = request.size(QSize(560, 420));
    const double w = size.width(), h = size.height();
    const bool erupting = request.integer(QStringLiteral("variant"), 1) == 1;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A thick yellow-orange sky under the everlasting clouds.
    PainterKit::sky(p, image.rect(), QColor(150, 90, 30), QColor(240, 180, 90));
    // A broad volcano in the distance.
    QPainterPath cone(QPointF(w * 0.15, h * 0.62));
    cone.cubicTo(QPointF(w * 0.35, h * 0.55), QPointF(w * 0.45, h * 0.34), QPointF(w * 0.52, h * 0.33));
    cone.cubicTo(QPointF(w * 0.6, h * 0.34), QPointF(w * 0.7, h * 0.55), QPointF(w * 0.92, h * 0.62));
    cone.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 60, 30));
    p.drawPath(cone);
    if (erupting) {
        QRadialGradient glow(QPointF(w * 0.52, h * 0.33), h * 0.2);
        glow.setColorAt(0, QColor(255, 200, 80, 220));
        glow.setColorAt(1, QColor(255, 80, 20, 0));
        p.setBrush(glow);
        p.drawEllipse(QPointF(w * 0.52, h * 0.33), h * 0.2, h * 0.2);
        p.setPen(QPen(QColor(255, 110, 30), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(w * 0.52, h * 0.34), QPointF(w * 0.47, h * 0.5));
        p.drawLine(QPointF(w * 0.53, h * 0.34), QPointF(w * 0.6, h * 0.52));
    }
    terrain(p, size, 0.66, 0.04, QColor(140, 80, 40), QColor(60, 34, 20), erupting ? 21 : 22);
    // Flat slabs of old lava in front.
    Rng rng(erupting ? 23 : 24);
    for (int i = 0; i < 26; ++i) {
        const double y = h * rng.range(0.7, 1.0), s = w * rng.range(0.02, 0.07) * (y / h);
        const double x = rng.range(0, w);
        QPolygonF poly{{x - s, y}, {x - s * 0.4, y - s * 0.35}, {x + s * 0.6, y - s * 0.3}, {x + s, y + s * 0.05}};
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(50, 30, 20));
        p.drawPolygon(poly);
        p.setBrush(QColor(170, 110, 60, 160));
        p.drawPolygon(QPolygonF{poly[0], poly[1], poly[2]});
    }
    p.end();
    return Artifact::picture(image);
}

Artifact earthrise(const AssetRequest &request, AssetContext &ctx)
{
    QImage image = blackSky(request, QSize(560, 420), ctx);
    const QSize size = image.size();
    const double w = size.width(), h = size.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    GlobeView earth;
    earth.body = QStringLiteral("earth");
    earth.clouds = true;
    earth.phase = 80;
    earth.tilt = 200;
    earth.lon = -20;
    earth.lat = 20;
    earth.halo = QColor(127, 178, 255);
    globeAt(p, ctx, earth, QPointF(w * 0.55, h * 0.42), h * 0.14);
    terrain(p, size, 0.7, 0.08, QColor(150, 146, 140), QColor(60, 58, 56), 31, 220);
    craters(p, size, 0.72, 18, QColor(110, 106, 100), 32);
    p.end();
    return Artifact::picture(image);
}

Artifact moonLand(const AssetRequest &request, AssetContext &ctx)
{
    QImage image = blackSky(request, QSize(560, 420), ctx);
    const QSize size = image.size();
    const double w = size.width(), h = size.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    GlobeView earth;
    earth.body = QStringLiteral("earth");
    earth.clouds = true;
    earth.phase = 100;
    earth.tilt = 30;
    earth.halo = QColor(127, 178, 255);
    globeAt(p, ctx, earth, QPointF(w * 0.78, h * 0.2), h * 0.08);
    // relief= raises the far mountains (the default 0.1 is a gently rolling horizon).
    terrain(p, size, 0.52, request.number(QStringLiteral("relief"), 0.1), QColor(170, 166, 160), QColor(120, 116, 110), 41, 260);
    terrain(p, size, 0.66, 0.05, QColor(130, 126, 120), QColor(50, 48, 46), 42);
    craters(p, size, 0.68, 26, QColor(110, 106, 100), 43);
    p.end();
    return Artifact::picture(image);
}

// A big crater seen from its rim in low sunlight from the left: mountains on the far rim,
// the left inner wall and part of the floor in black shadow, the right wall bright, and a
// central peak in the middle throwing a long shadow to the right; the sky black.
Artifact moonCrater(const AssetRequest &request, AssetContext &ctx)
{
    QImage image = blackSky(request, QSize(480, 380), ctx);
    const QSize size = image.size();
    const double w = size.width(), h = size.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Far mountains on the horizon, lit on their left flanks.
    terrain(p, size, 0.36, 0.10, QColor(150, 146, 140), QColor(120, 116, 110), 61, 90);
    // The plain up to the crater, darker towards the viewer.
    terrain(p, size, 0.44, 0.02, QColor(125, 121, 116), QColor(70, 68, 65), 62);
    // Small craters on the plain before the far rim (the crater covers those inside it).
    craters(p, size, 0.45, 12, QColor(120, 116, 110), 66);
    // A jagged ridge of peaks, each slope lit where it faces the Sun on the left and dark
    // where it falls away from it.
    const auto ridge = [&](double from, double to, const std::function<double(double)> &base,
                           const std::function<double(double)> &height) {
        const auto top = [&](double x) { return base(x) - height(x); };
        for (double x = from; x < to; x += 2) {
            QPainterPath slice;
            slice.moveTo(x, base(x) + 2);
            slice.lineTo(x, top(x));
            slice.lineTo(x + 2.6, top(x + 2));
            slice.lineTo(x + 2.6, base(x + 2) + 2);
            slice.closeSubpath();
            const double fall = (top(x + 5) - top(x - 5)) / 10; // > 0: the slope goes down to the right
            const int v = fall > 0.1 ? 52 : int(std::clamp(165 - 120 * fall, 150.0, 225.0));
            p.setBrush(QColor(v, v - 3, v - 7));
            p.drawPath(slice);
        }
    };
    const QPointF c(w * 0.5, h * 0.64);
    const double rx = w * 0.44, ry = h * 0.19;
    p.setPen(Qt::NoPen);
    ridge(c.x() - rx, c.x() + rx, [&](double x) {
        const double dx = (x - c.x()) / rx;
        return c.y() - ry * std::sqrt(std::max(0.0, 1 - dx * dx)) + h * 0.01;
    }, [&](double x) {
        // Peaks of different heights along the rim, lower towards its ends.
        const double dx = (x - c.x()) / rx;
        const double n = 0.5 + Noise::fbm(x / (w * 0.16), 0.2, 6.7, 67, 3);
        const double saw = std::abs(std::fmod(x / (w * 0.12) + 1.5 * n + 10, 1.0) - 0.5) * 2; // sharp peaks
        return h * 0.15 * std::clamp(n, 0.3, 1.0) * (0.25 + 0.75 * (1 - saw)) * std::sqrt(std::max(0.0, 1 - dx * dx));
    });
    // The crater: its inner wall, the floor, and the shadow of the left wall across it.
    QPainterPath bowl;
    bowl.addEllipse(c, rx, ry);
    p.setBrush(QColor(190, 185, 178)); // the right inner wall, facing the low Sun
    p.drawPath(bowl);
    // Terraces down the wall.
    p.setBrush(Qt::NoBrush);
    for (double t : {0.93, 0.87}) {
        p.setPen(QPen(QColor(150, 146, 140), 1.5));
        p.drawEllipse(c + QPointF(0, ry * (1 - t) * 0.8), rx * t, ry * t);
    }
    p.setPen(Qt::NoPen);
    QPainterPath floor;
    floor.addEllipse(c + QPointF(0, ry * 0.12), rx * 0.8, ry * 0.72);
    p.setBrush(QColor(128, 124, 118));
    p.drawPath(floor);
    QPainterPath lit;
    lit.addEllipse(c + QPointF(rx * 0.42, ry * 0.02), rx * 1.05, ry * 1.05);
    p.setBrush(QColor(8, 8, 10));
    p.drawPath(bowl.subtracted(lit));
    // The central peak, its long shadow stretching away from the Sun over the floor.
    const QPointF foot(c.x() + rx * 0.05, c.y() + ry * 0.25);
    const double peakH = h * 0.16, peakW = w * 0.07;
    QPainterPath shadow;
    shadow.moveTo(foot + QPointF(peakW * 0.2, 0));
    shadow.lineTo(foot + QPointF(rx * 0.55, -ry * 0.08));
    shadow.lineTo(foot + QPointF(peakW, ry * 0.06));
    shadow.closeSubpath();
    p.setBrush(QColor(10, 10, 12));
    p.drawPath(shadow.intersected(floor));
    ridge(foot.x() - peakW * 1.3, foot.x() + peakW * 1.3, [&](double x) { return foot.y() + std::abs(x - foot.x()) * 0.06; },
          [&](double x) {
              const double d = std::abs(x - foot.x() + peakW * 0.15) / (peakW * 1.2);
              return peakH * std::pow(std::max(0.0, 1 - d), 1.4) * (0.85 + 0.15 * Noise::fbm(x / 9.0, 0.4, 0.2, 68, 2));
          });
    // The near rim in front, and small craters on the ground before it.
    QPainterPath nearGround(QPointF(0, h));
    for (int x = 0; x <= int(w); x += 3) {
        const double dx = (x - c.x()) / (rx * 1.1);
        const double rim = std::abs(dx) < 1 ? c.y() + ry * 1.0 * std::sqrt(1 - dx * dx) : c.y();
        nearGround.lineTo(x, std::max(rim, c.y()) - h * 0.015 * Noise::fbm(x / 40.0, 0.3, 0.6, 64, 3));
    }
    nearGround.lineTo(w, h);
    nearGround.closeSubpath();
    QLinearGradient g(0, c.y(), 0, h);
    g.setColorAt(0, QColor(150, 146, 140));
    g.setColorAt(1, QColor(80, 78, 74));
    p.setBrush(g);
    p.drawPath(nearGround);
    craters(p, size, 0.9, 8, QColor(110, 106, 100), 65);
    p.end();
    return Artifact::picture(image);
}

// The Moon's surface seen from straight above across the edge of a sea, lit from the left:
// the dark, smooth lava of the sea above with a few small craters, the bright highland
// below, crowded with craters of every size. The places its page's lines point at are in
// BodyPlaces::moonSeaPlaces.
Artifact moonSea(const AssetRequest &request, AssetContext &)
{
    const QSize size = request.size(QSize(480, 442));
    const double w = size.width(), h = size.height();
    QImage image(size, QImage::Format_RGB32);
    const QColor sea(72, 72, 74), highland(172, 168, 160);
    const auto shore = [&](double x) { return h * (0.46 + 0.09 * Noise::fbm(x / (w * 0.22), 0.5, 0.3, 81, 4)); };
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const double edge = std::clamp((y - shore(x)) / 6.0 + 0.5, 0.0, 1.0);
            const double grain = 10 * Noise::fbm(x / 25.0, y / 25.0, 0.7, 82, 4);
            const auto mix = [&](int a, int b) { return qBound(0, int(a + (b - a) * edge + grain * (0.4 + edge)), 255); };
            line[x] = qRgb(mix(sea.red(), highland.red()), mix(sea.green(), highland.green()), mix(sea.blue(), highland.blue()));
        }
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A crater from above in light from the left: its left inner wall in shadow, its right
    // inner wall and rim lit.
    const auto crater = [&](QPointF c, double r, const QColor &ground) {
        QPainterPath bowl, shadowEdge, lightEdge;
        bowl.addEllipse(c, r, r);
        shadowEdge.addEllipse(c + QPointF(r * 0.4, r * 0.08), r, r);
        lightEdge.addEllipse(c - QPointF(r * 0.3, r * 0.06), r, r);
        p.setPen(QPen(ground.lighter(118), std::max(1.0, r * 0.14)));
        p.setBrush(ground.darker(112));
        p.drawPath(bowl);
        p.setPen(Qt::NoPen);
        p.setBrush(ground.lighter(145));
        p.drawPath(bowl.subtracted(lightEdge));
        p.setBrush(ground.darker(320));
        p.drawPath(bowl.subtracted(shadowEdge));
    };
    Rng rng(83);
    // The highland: saturated with craters, big ones first and small ones over them.
    for (int i = 0; i < 170; ++i) {
        const double r = w * (0.008 + 0.07 * std::pow(rng.uniform(), 4.0)) * (i < 20 ? 1.8 : 1.0);
        const QPointF c(rng.range(-0.05, 1.05) * w, 0);
        const double y = rng.range(0, 1.1) * h;
        if (y - r < shore(c.x()) + 4)
            continue;
        crater(QPointF(c.x(), y), r, highland);
    }
    // The sea: only a handful of small, young craters on the smooth lava.
    for (int i = 0; i < 9; ++i) {
        const QPointF c(rng.range(0.05, 0.95) * w, 0);
        const double r = w * rng.range(0.006, 0.016);
        const double y = rng.range(0.03, 0.9) * shore(c.x()) ;
        if (y + r < shore(c.x()) - 6)
            crater(QPointF(c.x(), y), r, sea.lighter(115));
    }
    p.end();
    return Artifact::picture(image);
}

Artifact footprint(const AssetRequest &request, AssetContext &)
{
    const QSize size = request.size(QSize(480, 360));
    const double w = size.width(), h = size.height();
    QImage image(size, QImage::Format_RGB32);
    // Fine grey dust lit low from the left.
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const double n = Noise::fbm(x / 9.0, y / 9.0, 0.3, 51, 4) * 0.5 + Noise::value(x / 1.7, y / 1.7, 0.8, 52) * 0.25;
            const int v = qBound(0, int(120 + 40 * n), 255);
            line[x] = qRgb(v, v, v - 4);
        }
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(w * 0.5, h * 0.52);
    p.rotate(-18);
    const double L = h * 0.8, W = L * 0.38;
    QPainterPath sole;
    sole.addRoundedRect(QRectF(-W / 2, -L / 2, W, L * 0.62), W * 0.45, W * 0.45);
    sole.addRoundedRect(QRectF(-W * 0.42, L * 0.16, W * 0.84, L * 0.34), W * 0.35, W * 0.35);
    sole.setFillRule(Qt::WindingFill);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 70, 68));
    p.drawPath(sole);
    // The ridges of the boot's sole, each with a lit and a shadowed edge.
    p.setClipPath(sole);
    for (double y = -L / 2 + L * 0.05; y < L / 2; y += L * 0.065) {
        p.setBrush(QColor(150, 150, 146));
        p.drawRect(QRectF(-W, y, W * 2, L * 0.018));
        p.setBrush(QColor(40, 40, 38));
        p.drawRect(QRectF(-W, y + L * 0.018, W * 2, L * 0.012));
    }
    p.end();
    return Artifact::picture(image);
}

Artifact titanLand(const AssetRequest &request, AssetContext &)
{
    const QSize size = request.size(QSize(560, 420));
    const double w = size.width(), h = size.height();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    PainterKit::sky(p, QRectF(0, 0, w, h * 0.6), QColor(150, 90, 30), QColor(230, 160, 70));
    QRadialGradient sun(QPointF(w * 0.7, h * 0.2), h * 0.12);
    sun.setColorAt(0, QColor(255, 230, 170, 160));
    sun.setColorAt(1, QColor(255, 200, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(w * 0.7, h * 0.2), h * 0.12, h * 0.12);
    terrain(p, size, 0.55, 0.07, QColor(140, 90, 40), QColor(110, 70, 35), 61, 200);
    // A lake of liquid methane, dark and still, mirroring the sky.
    QPainterPath lake;
    lake.addEllipse(QPointF(w * 0.45, h * 0.7), w * 0.42, h * 0.1);
    QLinearGradient water(0, h * 0.6, 0, h * 0.8);
    water.setColorAt(0, QColor(60, 40, 30));
    water.setColorAt(1, QColor(25, 18, 14));
    p.setBrush(water);
    p.drawPath(lake);
    terrain(p, size, 0.86, 0.04, QColor(150, 100, 50), QColor(70, 45, 25), 62);
    Rng rng(63);
    for (int i = 0; i < 30; ++i) {
        const QPointF at(rng.range(0, w), h * rng.range(0.86, 1.0));
        const double r = w * rng.range(0.006, 0.02);
        PainterKit::ball(p, at, r, QColor(200, 170, 130), 130, 0.4);
    }
    p.end();
    return Artifact::picture(image);
}

Artifact plutoLand(const AssetRequest &request, AssetContext &ctx)
{
    QImage image = blackSky(request, QSize(560, 420), ctx);
    const QSize size = image.size();
    const double w = size.width(), h = size.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The Sun is only a very bright star from here. Charon hangs still in the sky, about
    // three and a half degrees across (seven times the full Moon seen from the Earth; the
    // picture is some fifty degrees wide), about thirty-five degrees from the Sun: a
    // crescent lit from the Sun's side.
    const QPointF sun(w * 0.1, h * 0.18), charonAt(w * 0.78, h * 0.3);
    PainterKit::glowDot(p, sun, h * 0.012, QColor(255, 255, 235), 9);
    GlobeView charon;
    charon.body = QStringLiteral("charon");
    charon.phase = 180 - 35;
    charon.tilt = qRadiansToDegrees(std::atan2(charonAt.y() - sun.y(), sun.x() - charonAt.x()));
    globeAt(p, ctx, charon, charonAt, h * 0.036);
    terrain(p, size, 0.62, 0.2, QColor(200, 185, 170), QColor(120, 100, 85), 71, 90);
    terrain(p, size, 0.8, 0.05, QColor(235, 228, 220), QColor(170, 160, 150), 72);
    p.end();
    return Artifact::picture(image);
}

Artifact geysers(const AssetRequest &request, AssetContext &ctx)
{
    QImage image = blackSky(request, QSize(480, 360), ctx);
    const QSize size = image.size();
    const double w = size.width(), h = size.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    GlobeView neptune;
    neptune.body = QStringLiteral("neptune");
    neptune.phase = 60;
    neptune.tilt = 200;
    globeAt(p, ctx, neptune, QPointF(w * 0.2, h * 0.22), h * 0.11);
    // Triton's icy edge filling the bottom, dark plumes rising and drifting in the wind.
    GlobeView triton;
    triton.body = QStringLiteral("triton");
    triton.lat = -40;
    triton.phase = 40;
    triton.tilt = 160;
    p.drawImage(0, 0, ctx.globe(triton, size, QPointF(w * 0.5, h * 2.3), h * 1.7));
    Rng rng(81);
    for (double x : {0.35, 0.62, 0.8}) {
        const QPointF foot(w * x, h * 2.3 - std::sqrt(std::pow(h * 1.7, 2) - std::pow(w * (x - 0.5), 2)));
        for (int k = 0; k < 40; ++k) {
            const double t = k / 40.0;
            const QPointF at = foot + QPointF(t * t * w * 0.2, -t * h * 0.45);
            const double r = h * (0.01 + 0.03 * t);
            QRadialGradient g(at, r);
            g.setColorAt(0, QColor(40, 32, 30, int(160 * (1 - t * 0.6))));
            g.setColorAt(1, QColor(40, 32, 30, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(at, r * rng.range(0.9, 1.2), r);
        }
    }
    p.end();
    return Artifact::picture(image);
}

} // namespace

void Landscapes::addTo(RecipeBook &book)
{
    book.add(QStringLiteral("sunrise"), sunrise);
    book.add(QStringLiteral("volcanoland"), volcanoLand);
    book.add(QStringLiteral("earthrise"), earthrise);
    book.add(QStringLiteral("moonland"), moonLand);
    book.add(QStringLiteral("mooncrater"), moonCrater);
    book.add(QStringLiteral("moonsea"), moonSea);
    book.add(QStringLiteral("footprint"), footprint);
    book.add(QStringLiteral("titanland"), titanLand);
    book.add(QStringLiteral("plutoland"), plutoLand);
    book.add(QStringLiteral("geysers"), geysers);
}
