#include "overview.h"

#include "assetcontext.h"
#include "assetrequest.h"
#include "instruments.h"
#include "overviewlayout.h"
#include "painterkit.h"
#include "recipebook.h"
#include "rng.h"
#include "starfield.h"

#include <QPainter>
#include <QtMath>
#include <cmath>

namespace {

using OverviewLayout::areaHeight;
using OverviewLayout::areaWidth;

struct Body {
    QString map;
    double lon, lat;
};

// Draws one body centred at c at the given globe radius; Saturn's rings reach beyond it.
void drawBody(QPainter &p, AssetContext &ctx, const Body &b, QPointF c, double radius)
{
    if (b.map == QLatin1String("saturn")) {
        radius *= BodyTable::look(b.map).ringOuter;
        const QSize box(int(radius * 2.6), int(radius * 2.6));
        const QPointF local(box.width() / 2.0, box.height() / 2.0);
        p.drawImage(c - local, ctx.saturn(box, local, radius, -24, 13, -8));
        return;
    }
    GlobeView v;
    v.body = b.map;
    v.lon = b.lon;
    v.lat = b.lat;
    v.phase = 30;
    v.tilt = 180; // lit by the Sun on the left
    v.clouds = b.map == QLatin1String("earth");
    if (b.map == QLatin1String("uranus")) {
        v.contrast = 1.6;
        v.saturation = 1.5;
        v.tint = QColor(208, 244, 255);
    }
    const int half = int(std::ceil(radius)) + 3;
    const QPointF local(c.x() - std::floor(c.x()) + half, c.y() - std::floor(c.y()) + half);
    p.drawImage(QPointF(std::floor(c.x()) - half, std::floor(c.y()) - half),
                ctx.globe(v, QSize(2 * half, 2 * half), local, radius));
}

Artifact overview(const AssetRequest &request, AssetContext &ctx)
{
    const QSize size = request.size(QSize(1602, 1118));
    const double sx = size.width() / areaWidth, sy = size.height() / areaHeight;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    ctx.stars().fill(image, 9, 0.6);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QList<QRectF> spots = Overview::hotSpots();
    auto toPicture = [&](const QRectF &twips) {
        return QRectF(twips.x() * sx, twips.y() * sy, twips.width() * sx, twips.height() * sy);
    };

    // The Sun: a great disc of which only the edge shows, filling its hot spot at the left.
    const QRectF sunSpot = toPicture(spots[0]);
    const double chord = sunSpot.height() / 2;
    const double sunCx = (sunSpot.right() * sunSpot.right() - chord * chord) / (2 * sunSpot.right());
    const double sunR = sunSpot.right() - sunCx;
    const QPointF sunC(sunCx, sunSpot.center().y());

    // Faint orbits through each planet, around the Sun.
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i < spots.size(); ++i) {
        const QPointF c = toPicture(spots[i]).center();
        const double d = std::hypot(c.x() - sunC.x(), c.y() - sunC.y());
        p.setPen(QPen(QColor(120, 140, 190, 70), 1.2));
        p.drawEllipse(sunC, d, d);
    }
    // The asteroid belt between Mars and Jupiter.
    Rng rng(99);
    const auto distance = [&](int i) {
        const QPointF c = toPicture(spots[i]).center();
        return std::hypot(c.x() - sunC.x(), c.y() - sunC.y());
    };
    const double belt = (distance(4) + distance(5)) / 2, spread = (distance(5) - distance(4)) * 0.16;
    for (int i = 0; i < 700; ++i) {
        const double a = rng.range(-0.55, 0.55);
        const double d = belt + rng.range(-spread, spread);
        const QPointF at = sunC + QPointF(std::cos(a), std::sin(a)) * d;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(170, 160, 150, int(rng.range(60, 170))));
        const double r = rng.range(0.5, 1.4) * size.width() / 1602.0;
        p.drawEllipse(at, r, r);
    }
    PainterKit::sunGlow(p, sunC, sunR, 1.0);
    GlobeView sun;
    sun.body = QStringLiteral("sun");
    sun.emissive = true;
    p.drawImage(0, 0, ctx.globe(sun, size, sunC, sunR));

    const QList<Body> bodies{{QStringLiteral("mercurygrey"), 20, 0},  {QStringLiteral("venus"), 0, 0},
                             {QStringLiteral("earth"), 15, 20},       {QStringLiteral("mars"), -70, 10},
                             {QStringLiteral("jupiter"), -100, -5},   {QStringLiteral("saturn"), 0, 0},
                             {QStringLiteral("uranus"), 0, -60},      {QStringLiteral("neptune"), 60, -15},
                             {QStringLiteral("pluto"), 175, 15}};
    // The true ratios would leave Pluto a speck beside a Jupiter too big for its hot spot:
    // the layout shrinks the scale but keeps the order, and the picture says so.
    for (int i = 0; i < bodies.size(); ++i)
        drawBody(p, ctx, bodies[i], OverviewLayout::centre(i, size), OverviewLayout::radius(bodies[i].map, size));
    drawBody(p, ctx, {QStringLiteral("moon"), 0, 0}, OverviewLayout::moonCentre(size), OverviewLayout::radius(QStringLiteral("moon"), size));
    p.end();
    return Artifact::picture(image);
}

Artifact menuPicture(const AssetRequest &request, AssetContext &ctx)
{
    const QSize size = request.size(QSize(272, 260));
    const QString subject = request.text(QStringLiteral("subject"));
    QImage image = ctx.starSky(size, request.path, 0.7);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    if (subject == QLatin1String("planets")) {
        const QPointF sunC(-w * 0.55, h * 0.5);
        const double sunR = w * 0.78;
        PainterKit::sunGlow(p, sunC, sunR, 1.0);
        GlobeView sun;
        sun.body = QStringLiteral("sun");
        sun.emissive = true;
        p.drawImage(0, 0, ctx.globe(sun, size, sunC, sunR));
        // Not to scale, but in the order of sizes: Jupiter, Saturn's globe, the Earth, Mars.
        drawBody(p, ctx, {QStringLiteral("earth"), -20, 20}, QPointF(w * 0.42, h * 0.42), h * 0.065);
        drawBody(p, ctx, {QStringLiteral("mars"), -70, 10}, QPointF(w * 0.55, h * 0.66), h * 0.035);
        drawBody(p, ctx, {QStringLiteral("jupiter"), -80, 0}, QPointF(w * 0.77, h * 0.36), h * 0.17);
        drawBody(p, ctx, {QStringLiteral("saturn"), 0, 0}, QPointF(w * 0.74, h * 0.76), h * 0.11);
    } else if (subject == QLatin1String("eclipse")) {
        const QPointF c(w / 2, h / 2);
        const double r = h * 0.2;
        PainterKit::corona(p, c, r, 33, 1.0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(4, 4, 8));
        p.drawEllipse(c, r, r);
        // The diamond ring: the last bead of sunlight at the Moon's edge.
        PainterKit::glowDot(p, c + QPointF(r * 0.72, -r * 0.70), r * 0.12, QColor(255, 255, 245), 5.0);
    } else {
        GlobeView moon;
        moon.body = QStringLiteral("moon");
        moon.phase = 120;
        moon.tilt = 20;
        const double mr = h * 0.13;
        const int half = int(mr) + 3;
        p.drawImage(QPointF(w * 0.78 - half, h * 0.22 - half),
                    ctx.globe(moon, QSize(2 * half, 2 * half), QPointF(half, half), mr));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(8, 10, 16));
        p.drawRect(QRectF(0, h * 0.9, w, h * 0.1));
        Instruments::telescope(p, QRectF(w * 0.05, h * 0.25, w * 0.7, h * 0.68), 38);
    }
    p.end();
    return Artifact::picture(image);
}

} // namespace

QList<QRectF> Overview::hotSpots()
{
    return OverviewLayout::hotSpots();
}

void Overview::addTo(RecipeBook &book)
{
    book.add(QStringLiteral("overview"), overview);
    book.add(QStringLiteral("menupicture"), menuPicture);
}
