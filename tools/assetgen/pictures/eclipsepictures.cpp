#include "eclipsepictures.h"

#include "assetcontext.h"
#include "assetrequest.h"
#include "eclipseart.h"
#include "eclipselayout.h"
#include "painterkit.h"
#include "recipebook.h"
#include "rng.h"
#include "starfield.h"

#include <QLineF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

QImage canvas(const AssetRequest &request, QSize fallback, AssetContext &ctx, bool stars)
{
    QImage image(request.size(fallback), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    if (stars)
        ctx.stars().fill(image, Rng::hashName(request.path), 0.6);
    else
        image.fill(Qt::black);
    return image;
}

// Takes the stars out of a part of a star field: each pixel becomes the darkest of its
// neighbours, so the sky keeps its own tint and no edge shows where the stars stop.
void clearStars(QImage &image, const QRectF &box, const std::function<bool(QPointF)> &inside)
{
    const QImage sky = image.copy();
    const QRect area = box.toAlignedRect() & image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!inside(QPointF(x + 0.5, y + 0.5)))
                continue;
            int r = 255, g = 255, b = 255;
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx) {
                    const QPoint at(std::clamp(x + dx, 0, image.width() - 1), std::clamp(y + dy, 0, image.height() - 1));
                    const QRgb px = sky.pixel(at);
                    r = std::min(r, qRed(px));
                    g = std::min(g, qGreen(px));
                    b = std::min(b, qBlue(px));
                }
            image.setPixel(x, y, qRgb(r, g, b));
        }
}

void clearStarsAround(QImage &image, const EclipseLayout::Disc &disc, QPointF offset, double reach)
{
    const QPointF c = disc.centre + offset;
    const double r = disc.radius * reach + 3;
    clearStars(image, QRectF(c - QPointF(r, r), QSizeF(2 * r, 2 * r)),
               [&](QPointF at) { return QLineF(at, c).length() < r; });
}

Artifact eclipseFrame(const AssetRequest &request, AssetContext &ctx)
{
    const QSize size = request.size(QSize(420, 420));
    const int frame = qBound(0, request.integer(QStringLiteral("frame")), 20);
    const EclipseLayout::Disc sunDisc = EclipseLayout::frameSun(size);
    const double sunR = sunDisc.radius, moonR = sunR * 1.06;
    // The Moon moves from right to left, slowly near the middle, where the Sun is covered.
    const double t = frame / 20.0;
    const double s = (t < 0.5 ? -1 : 1) * std::pow(std::abs(2 * t - 1), 1.6);
    const QPointF offset(-s * 2.35 * sunR, -s * 0.12 * sunR);
    const double cover = EclipseArt::covered(sunR, moonR, std::hypot(offset.x(), offset.y()));
    // The daylight sky darkens as the Sun disappears; at totality the brightest stars show.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    const double light = std::pow(1.0 - cover, 0.6);
    QPainter p(&image);
    PainterKit::sky(p, image.rect(), QColor(int(8 + 50 * light), int(10 + 100 * light), int(24 + 170 * light)),
                    QColor(int(10 + 110 * light), int(14 + 150 * light), int(30 + 190 * light)));
    if (cover > 0.99) {
        Rng rng(frame);
        for (int i = 0; i < 12; ++i)
            StarField::drawStar(p, QPointF(rng.range(0, size.width()), rng.range(0, size.height() * 0.7)),
                                rng.range(1.0, 3.0), QColor(255, 255, 250), 0.7);
    }
    // A line of hills at the bottom.
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath hills(QPointF(0, size.height()));
    for (int x = 0; x <= size.width(); x += 6)
        hills.lineTo(x, size.height() * (0.86 - 0.04 * std::sin(x / 50.0) - 0.02 * std::sin(x / 17.0)));
    hills.lineTo(size.width(), size.height());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(int(6 + 30 * light), int(10 + 50 * light), int(6 + 20 * light)));
    p.drawPath(hills);
    EclipseArt::solarEclipse(p, ctx, size, sunDisc.centre, sunR, offset, moonR, true);
    p.end();
    return Artifact::picture(image);
}

Artifact eclipseSky(const AssetRequest &request, AssetContext &ctx)
{
    QImage image = canvas(request, QSize(480, 480), ctx, false);
    const QSize size = image.size();
    const QString stage = request.text(QStringLiteral("stage"), QStringLiteral("total"));
    const EclipseLayout::Disc sunDisc = EclipseLayout::stageSun(size, request.number(QStringLiteral("r"), 0.26));
    const double sunR = sunDisc.radius, moonR = sunR * EclipseLayout::stageMoonScale;
    const QPointF c = sunDisc.centre;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (stage == QLatin1String("cover")) {
        // The Sun and the Moon look the same size in our sky.
        const double r = size.width() * 0.2;
        PainterKit::sunGlow(p, QPointF(size.width() * 0.28, c.y()), r, 0.8);
        GlobeView sun;
        sun.body = QStringLiteral("sun");
        sun.emissive = true;
        p.drawImage(0, 0, ctx.globe(sun, size, QPointF(size.width() * 0.28, c.y()), r));
        GlobeView moon;
        moon.body = QStringLiteral("moon");
        p.drawImage(0, 0, ctx.globe(moon, size, QPointF(size.width() * 0.73, c.y()), r));
        p.end();
        return Artifact::picture(image);
    }
    const QPointF offset = EclipseLayout::stageOffset(stage) * sunR;
    EclipseArt::solarEclipse(p, ctx, size, c, sunR, offset, moonR, true);
    p.end();
    // The corona's faint streamers fade into the dark sky before the picture's edges, so
    // that the picture shows no pale box around them.
    const double margin = std::min(size.width(), size.height()) * 0.12;
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const double edge = std::min({x + 0.5, y + 0.5, size.width() - x - 0.5, size.height() - y - 0.5});
            if (edge >= margin)
                continue;
            const double t = edge / margin, f = t * t * (3 - 2 * t);
            const QRgb px = line[x];
            line[x] = qRgba(int(qRed(px) * f), int(qGreen(px) * f), int(qBlue(px) * f), qAlpha(px));
        }
    }
    return Artifact::picture(image);
}

// A body for the line-up diagrams, drawn at the given place.
void place(QPainter &p, AssetContext &ctx, const QString &body, QPointF c, double r, double phase = 90,
           double tilt = 180, double ambient = 0.06)
{
    GlobeView v;
    v.body = body;
    v.phase = phase;
    v.tilt = tilt;
    v.ambient = ambient;
    v.clouds = body == QLatin1String("earth");
    if (body == QLatin1String("earth")) {
        // The thin lit rim of air outlines the Earth against black space.
        v.halo = QColor(140, 190, 255);
        v.haloWidth = 0.06;
    }
    v.emissive = body == QLatin1String("sun");
    const int half = int(std::ceil(r)) + 3;
    const QPointF local(c.x() - std::floor(c.x()) + half, c.y() - std::floor(c.y()) + half);
    QImage globe = ctx.globe(v, QSize(2 * half, 2 * half), local, r);
    // Small on the diagram and beside the blazing Sun, the Earth and the Moon are drawn
    // brighter than in a photo, so that their lit sides stand out from black space.
    const double gain = v.emissive ? 1.0 : 1.8;
    globe = globe.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < globe.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(globe.scanLine(y));
        for (int x = 0; x < globe.width(); ++x) {
            const QRgb px = line[x];
            const int a = qAlpha(px);
            line[x] = qRgba(std::min(a, int(qRed(px) * gain)), std::min(a, int(qGreen(px) * gain)),
                            std::min(a, int(qBlue(px) * gain)), a);
        }
    }
    p.drawImage(QPointF(std::floor(c.x()) - half, std::floor(c.y()) - half), globe);
}

void cone(QPainter &p, QPointF a1, QPointF a2, QPointF b1, QPointF b2, const QColor &color)
{
    QPainterPath path(a1);
    path.lineTo(b1);
    path.lineTo(b2);
    path.lineTo(a2);
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(path);
}

// Sun, Moon and Earth in line across a band of the given size: "lunar" puts the Earth
// between the Sun and the Moon; the other kinds put the Moon between the Sun and the Earth.
void drawGeometry(QPainter &p, QSize band, const QString &kind, AssetContext &ctx)
{
    const double w = band.width(), h = band.height();
    const EclipseLayout::Bodies bodies = EclipseLayout::place(kind, band);
    const QPointF sunC = bodies.sun.centre;
    const double sunR = bodies.sun.radius;
    PainterKit::sunGlow(p, sunC, sunR, 0.8);
    GlobeView sun;
    sun.body = QStringLiteral("sun");
    sun.emissive = true;
    p.drawImage(0, 0, ctx.globe(sun, band, sunC, sunR));
    if (kind == QLatin1String("lunar")) {
        const QPointF earthC = bodies.earth.centre, moonC = bodies.moon.centre;
        const double earthR = bodies.earth.radius, moonR = bodies.moon.radius;
        // Sunlight passing the Earth above and below, and the shadow behind it; the top of
        // the row is left free for the page's labels.
        for (int i = -2; i <= 2; ++i) {
            if (i == 0)
                continue;
            const double y = h * 0.5 + i * earthR * 0.45 + (i > 0 ? earthR * 0.7 : -earthR * 0.7);
            PainterKit::arrow(p, QPointF(w * 0.2, y), QPointF(w * 0.97, y), QColor(255, 235, 160, 160), 1.5, 8);
        }
        // The core shadow nearly black inside a grey half shadow, as in the solar line-up:
        // the veil keeps the core from vanishing into the black of space.
        const EclipseLayout::Shadows shadows = EclipseLayout::earthShadows(bodies, band);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 150, 165, 120));
        p.drawPolygon(shadows.penumbra);
        p.setBrush(QColor(8, 8, 12));
        p.drawPolygon(shadows.umbra);
        // The Earth lit from the Sun's side, its night side still faintly seen.
        place(p, ctx, QStringLiteral("earth"), earthC, earthR, 90, 180, 0.16);
        // The Moon off the middle of the core shadow, where it glows a copper red,
        // brightened so that it still shows clearly on the small diagram.
        const QSize moonBox(int(2 * moonR) + 6, int(2 * moonR) + 6);
        QImage moon = EclipseArt::shadowedMoon(ctx, moonBox, QPointF(moonR + 3, moonR + 3), moonR, QPointF(0, -moonR * 1.8));
        {
            QPainter glow(&moon);
            glow.setRenderHint(QPainter::Antialiasing);
            glow.setCompositionMode(QPainter::CompositionMode_Screen);
            glow.setPen(Qt::NoPen);
            glow.setBrush(QColor(150, 60, 25));
            glow.drawEllipse(QPointF(moonR + 3, moonR + 3), moonR, moonR);
        }
        p.drawImage(QPointF(moonC.x() - moonR - 3, moonC.y() - moonR - 3), moon);
    } else {
        const QPointF moonC = bodies.moon.centre, earthC = bodies.earth.centre;
        const double moonR = bodies.moon.radius, earthR = bodies.earth.radius;
        // Lines from the Sun's edges past the Moon's edges: the core shadow narrows to a point
        // on the Earth; the half shadow widens behind the Moon.
        const QPointF sunTop = sunC + QPointF(0, -sunR), sunBottom = sunC + QPointF(0, sunR);
        const QPointF moonTop = moonC + QPointF(0, -moonR), moonBottom = moonC + QPointF(0, moonR);
        const EclipseLayout::Shadows shadows = EclipseLayout::moonShadows(bodies, band);
        const QPointF tip = shadows.tip;
        // The half shadow a grey veil that still lets some sunlight through, the core shadow
        // nearly black inside it: the core is where the Sun is hidden whole. The veil keeps the
        // core from vanishing into the black of space.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 150, 165, 120));
        p.drawPolygon(shadows.penumbra);
        p.setBrush(QColor(8, 8, 12));
        p.drawPolygon(shadows.umbra);
        p.setPen(QPen(QColor(255, 230, 150, 170), 1.3, Qt::DashLine));
        p.drawLine(sunTop, moonTop);
        p.drawLine(sunBottom, moonBottom);
        if (kind == QLatin1String("sizes")) {
            // Seen from the Earth, the small near Moon just covers the big far Sun.
            p.setPen(QPen(QColor(255, 255, 255, 150), 1.2));
            p.drawLine(tip, sunTop);
            p.drawLine(tip, sunBottom);
        }
        place(p, ctx, QStringLiteral("moon"), moonC, moonR);
        place(p, ctx, QStringLiteral("earth"), earthC, earthR);
        // The dark spot of the shadow on the Earth.
        QRadialGradient spot(tip + QPointF(earthR * 0.06, 0), earthR * 0.3);
        spot.setColorAt(0, QColor(0, 0, 0, 250));
        spot.setColorAt(0.35, QColor(0, 0, 0, 235));
        spot.setColorAt(0.6, QColor(0, 0, 0, 140));
        spot.setColorAt(1, QColor(0, 0, 0, 0));
        p.setBrush(spot);
        p.setPen(Qt::NoPen);
        p.drawEllipse(tip + QPointF(earthR * 0.06, 0), earthR * 0.3, earthR * 0.3);
        if (kind == QLatin1String("solar")) {
            ctx.label(p, ctx.translate("eclipsegeometry", "zon"), QPointF(w * 0.15, h * 0.92), h * 0.07, Qt::white, true);
            ctx.label(p, ctx.translate("eclipsegeometry", "maan"), moonC + QPointF(0, h * 0.15), h * 0.07, Qt::white, true);
            ctx.label(p, ctx.translate("eclipsegeometry", "aarde"), QPointF(earthC.x() - earthR * 0.2, h * 0.92), h * 0.07,
                      Qt::white, true);
        }
    }
}

Artifact eclipseGeometry(const AssetRequest &request, AssetContext &ctx)
{
    QImage image = canvas(request, QSize(640, 300), ctx, true);
    const QString kind = request.text(QStringLiteral("kind"), QStringLiteral("solar"));
    // No star on or just beside the Earth or the Moon: a point of light there reads as
    // part of the body, or as a moon.
    for (const auto &[rowKind, row] : EclipseLayout::rows(kind, image.size())) {
        const EclipseLayout::Bodies bodies = EclipseLayout::place(rowKind, row.size());
        for (const EclipseLayout::Disc &disc : {bodies.earth, bodies.moon})
            clearStarsAround(image, disc, row.topLeft(), 1.4);
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (kind == QLatin1String("both")) {
        // Two rows to compare: a solar eclipse above, a lunar eclipse below.
        const QSize row(image.width(), image.height() / 2);
        drawGeometry(p, row, QStringLiteral("shadow"), ctx);
        p.translate(0, row.height());
        drawGeometry(p, row, QStringLiteral("lunar"), ctx);
        // A line between the two, so that the two Suns read as two drawings.
        p.setPen(QPen(QColor(220, 220, 230), 2));
        p.drawLine(QPointF(0, 0), QPointF(row.width(), 0));
    } else {
        drawGeometry(p, image.size(), kind, ctx);
    }
    p.end();
    return Artifact::picture(image);
}

Artifact moonShadowEarth(const AssetRequest &request, AssetContext &ctx)
{
    QImage image = canvas(request, QSize(480, 480), ctx, true);
    const double w = image.width();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    GlobeView earth;
    earth.body = QStringLiteral("earth");
    earth.clouds = true;
    earth.lon = 10;
    earth.lat = 20;
    earth.phase = 15;
    earth.tilt = 150;
    earth.halo = QColor(127, 178, 255);
    const QPointF c(w / 2, w / 2);
    p.drawImage(0, 0, ctx.globe(earth, image.size(), c, w * 0.42));
    // The Moon's shadow: a dark core with a wide soft half shadow around it.
    const QPointF spot = c + QPointF(w * 0.08, -w * 0.06);
    QRadialGradient g(spot, w * 0.2);
    g.setColorAt(0, QColor(0, 0, 0, 245));
    g.setColorAt(0.25, QColor(0, 0, 0, 230));
    g.setColorAt(0.5, QColor(0, 0, 0, 120));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(spot, w * 0.2, w * 0.17);
    p.end();
    return Artifact::picture(image);
}

Artifact lunarEclipse(const AssetRequest &request, AssetContext &ctx)
{
    const QString stage = request.text(QStringLiteral("stage"), QStringLiteral("total"));
    QImage image = canvas(request, QSize(480, 480), ctx, true);
    const double w = image.width(), h = image.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const auto moonAt = [&](QPointF c, double r, QPointF shadow) {
        const int half = int(std::ceil(r)) + 3;
        p.drawImage(QPointF(std::floor(c.x()) - half, std::floor(c.y()) - half),
                    EclipseArt::shadowedMoon(ctx, QSize(2 * half, 2 * half),
                                             QPointF(c.x() - std::floor(c.x()) + half, c.y() - std::floor(c.y()) + half),
                                             r, shadow * r));
    };
    if (stage == QLatin1String("sequence")) {
        // The Moon moving through the Earth's shadow, from left to right.
        const double r = h * 0.17;
        const QList<double> offsets{-4.6, -2.6, -0.6, 0.2, 1.6, 3.2};
        for (int i = 0; i < offsets.size(); ++i)
            moonAt(QPointF(w * (0.09 + 0.164 * i), h * 0.5), r, QPointF(-offsets[i], 0.25));
    } else if (stage == QLatin1String("why")) {
        // Sunlight grazing the Earth passes through its thin rim of air, bends there and
        // goes on into the shadow; the air scatters the blue away, so red reaches the Moon.
        const EclipseLayout::Bodies bodies = EclipseLayout::why(image.size());
        const QPointF earthC = bodies.earth.centre, moonC = bodies.moon.centre, sunC = bodies.sun.centre;
        const double earthR = bodies.earth.radius, moonR = bodies.moon.radius, sunR = bodies.sun.radius;
        const double air = earthR * EclipseLayout::airRim;
        p.end();
        for (const EclipseLayout::Disc &disc : {bodies.earth, bodies.moon})
            clearStarsAround(image, disc, QPointF(0, 0), 1.3);
        // No star beside the caption at the bottom, where it would read as a full stop.
        clearStars(image, QRectF(0, h * 0.8, w, h * 0.2), [](QPointF) { return true; });
        p.begin(&image);
        p.setRenderHint(QPainter::Antialiasing);
        GlobeView sun;
        sun.body = QStringLiteral("sun");
        sun.emissive = true;
        PainterKit::sunGlow(p, sunC, sunR, 0.8);
        p.drawImage(0, 0, ctx.globe(sun, image.size(), sunC, sunR));
        // The Earth's shadow behind it, narrowing away from the Sun.
        cone(p, earthC + QPointF(0, -earthR), earthC + QPointF(0, earthR), QPointF(w, h * 0.5 - earthR * 0.55),
             QPointF(w, h * 0.5 + earthR * 0.55), QColor(0, 0, 0, 170));
        GlobeView earth;
        earth.body = QStringLiteral("earth");
        earth.clouds = true;
        earth.phase = 90;
        earth.tilt = 180;
        earth.ambient = 0.08;
        const int half = int(earthR * 1.3);
        p.drawImage(QPointF(earthC.x() - half, earthC.y() - half),
                    ctx.globe(earth, QSize(2 * half, 2 * half), QPointF(half, half), earthR));
        // The thin rim of air, lit by the Sun all round.
        QRadialGradient rim(earthC, air + earthR * 0.04);
        rim.setColorAt(0, QColor(140, 190, 255, 0));
        rim.setColorAt((earthR * 0.99) / (air + earthR * 0.04), QColor(140, 190, 255, 0));
        rim.setColorAt(air / (air + earthR * 0.04), QColor(170, 210, 255, 230));
        rim.setColorAt(1, QColor(140, 190, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(rim);
        p.drawEllipse(earthC, air + earthR * 0.04, air + earthR * 0.04);
        moonAt(moonC, moonR, QPointF(0, 0));
        const QColor sunlight(255, 240, 190), red(235, 70, 40), blue(110, 165, 255);
        for (int side : {-1, 1}) {
            // In from the Sun along the top (or bottom) of the rim of air.
            const double y = earthC.y() + side * air;
            const double sunEdge = sunC.x() + std::sqrt(std::max(0.0, sunR * sunR - (y - sunC.y()) * (y - sunC.y())));
            const QPointF graze(earthC.x(), y);
            PainterKit::arrow(p, QPointF(sunEdge + 4, y), graze, sunlight, 3, 0.1);
            // Bent a little in the air just past the top (or bottom) of the rim, then straight
            // on, red, to the Moon: the air bends the light by a small angle, it does not lead
            // it round the planet.
            const QPointF target = moonC + QPointF(-moonR * 1.02, side * moonR * 0.35);
            const double along = qDegreesToRadians(7.0); // how far round the rim it stays in the air
            const QPointF leave = earthC + QPointF(std::sin(along), side * std::cos(along)) * air;
            QPainterPath bend(graze);
            bend.arcTo(QRectF(earthC - QPointF(air, air), QSizeF(2 * air, 2 * air)), side < 0 ? 90 : 270,
                       side * qRadiansToDegrees(along));
            p.setPen(QPen(red, 3, Qt::SolidLine, Qt::FlatCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(bend);
            PainterKit::arrow(p, leave, target, red, 3, 14);
            // The blue part scattered away by the air: short arrows off the rim.
            for (const double turn : {-40.0, 0.0, 40.0}) {
                const double a = qDegreesToRadians(turn);
                const QPointF dir(std::sin(a), side * std::cos(a));
                const QPointF from = graze + dir * earthR * 0.06;
                PainterKit::arrow(p, from, from + dir * earthR * 0.34, blue, 2.2, 9);
            }
        }
    } else if (stage == QLatin1String("sky")) {
        moonAt(QPointF(w * 0.62, h * 0.34), w * 0.13, QPointF(0.3, 0.2));
        QPainterPath land(QPointF(0, h));
        for (int x = 0; x <= int(w); x += 5)
            land.lineTo(x, h * (0.84 - 0.05 * std::sin(x / 70.0) - 0.02 * std::sin(x / 23.0)));
        land.lineTo(w, h);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(6, 8, 10));
        p.drawPath(land);
    } else if (stage == QLatin1String("partial")) {
        moonAt(QPointF(w / 2, h / 2), std::min(w, h) * 0.36, QPointF(-2.3, -0.9));
    } else {
        // The whole disc inside the picture, also in a wide one.
        moonAt(QPointF(w / 2, h / 2), std::min(w, h) * 0.36, QPointF(0.35, 0.25));
    }
    p.end();
    return Artifact::picture(image);
}

} // namespace

void EclipsePictures::addTo(RecipeBook &book)
{
    book.add(QStringLiteral("eclipseframe"), eclipseFrame);
    book.add(QStringLiteral("eclipsesky"), eclipseSky);
    book.add(QStringLiteral("eclipsegeometry"), eclipseGeometry);
    book.add(QStringLiteral("moonshadowearth"), moonShadowEarth);
    book.add(QStringLiteral("lunareclipse"), lunarEclipse);
}
