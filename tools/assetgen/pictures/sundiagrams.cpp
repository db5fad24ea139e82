#include "sundiagrams.h"

#include "bodyplaces.h"
#include "bodytable.h"

#include "assetcontext.h"
#include "assetrequest.h"
#include "painterkit.h"
#include "recipebook.h"
#include "rng.h"
#include "starfield.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <cmath>

namespace {

const QColor labelColor(255, 255, 190);

// The request may ask for another size than fallback, so callers measure the returned image.
QImage space(const AssetRequest &request, QSize fallback, AssetContext &ctx)
{
    QImage image = ctx.starSky(request.size(fallback), request.path, 0.5);
    return image;
}

// The globe is rendered on a layer as large as the picture and laid over it at the origin, so
// canvas must be the picture's own size. In return the centre may lie outside the picture, as in
// lightTravel() and solarWind(). The glow is painted over earlier drawing; pass false to keep that
// clear.
void sunAt(QPainter &p, AssetContext &ctx, QSize canvas, QPointF c, double r, bool glow = true)
{
    if (glow)
        PainterKit::sunGlow(p, c, r, 1.0);
    GlobeView sun;
    sun.body = QStringLiteral("sun");
    sun.emissive = true;
    p.drawImage(0, 0, ctx.globe(sun, canvas, c, r));
}

void earthAt(QPainter &p, AssetContext &ctx, QPointF c, double r, double phase = 60, double tilt = 180)
{
    GlobeView v;
    v.body = QStringLiteral("earth");
    v.clouds = true;
    v.phase = phase;
    v.tilt = tilt;
    v.lon = 10;
    v.lat = 20;
    v.ambient = 0.05;
    // A small tile around the globe is enough here, with at least three spare pixels for its soft
    // edge.
    const int half = int(std::ceil(r)) + 3;
    // The tile lands on whole pixels, which avoids blurring it, and the fraction of the centre
    // moves into the tile. For c.x() = 563.2 and r = 36, half is 39: the tile starts at 524 and
    // the globe sits at 39.2 inside it, again 563.2.
    const QPointF local(c.x() - std::floor(c.x()) + half, c.y() - std::floor(c.y()) + half);
    p.drawImage(QPointF(std::floor(c.x()) - half, std::floor(c.y()) - half),
                ctx.globe(v, QSize(2 * half, 2 * half), local, r));
}

Artifact sunEnergy(const AssetRequest &request, AssetContext &ctx)
{
    QImage image = space(request, QSize(600, 450), ctx);
    const double w = image.width(), h = image.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(w * 0.36, h * 0.5);
    const double r = h * 0.44;
    // The inside of the Sun as rings: core, the zone where light is passed on from atom to
    // atom, the boiling zone near the surface.
    PainterKit::sunGlow(p, c, r, 0.8);
    // Largest first, because each disc is painted over the one before; only the uncovered rim of a
    // zone remains visible.
    const struct {
        double radius;
        QColor inner, outer;
    } zones[] = {{1.0, QColor(250, 150, 40), QColor(225, 100, 20)},
                 {0.70, QColor(255, 210, 90), QColor(255, 170, 50)},
                 {0.25, QColor(255, 255, 230), QColor(255, 235, 150)}};
    p.setPen(Qt::NoPen);
    for (const auto &z : zones) {
        QRadialGradient g(c, r * z.radius);
        g.setColorAt(0, z.inner);
        g.setColorAt(1, z.outer);
        p.setBrush(g);
        p.drawEllipse(c, r * z.radius, r * z.radius);
    }
    // Boiling cells in the outer zone.
    p.setPen(QPen(QColor(255, 230, 150, 120), 2));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 16; ++i) {
        const double a = i * 2 * M_PI / 16;
        // Cells of radius 0.11 around 0.85 reach from 0.74 to 0.96 of the Sun's radius, inside the
        // outer zone, which begins at 0.70.
        const QPointF at = c + QPointF(std::cos(a), std::sin(a)) * r * 0.85;
        // Qt counts arc angles in sixteenths of a degree and anticlockwise, while a runs clockwise
        // on a picture whose y points down, hence -a. The 290 degrees leave a gap of 70 that faces
        // roughly outwards.
        p.drawArc(QRectF(at.x() - r * 0.11, at.y() - r * 0.11, r * 0.22, r * 0.22), int(qRadiansToDegrees(-a) * 16 + 30 * 16),
                  290 * 16);
    }
    // A zigzag walk out of the core, then a straight ray of light into space.
    Rng rng(909);
    QPainterPath walk(c);
    QPointF at = c;
    // Steps of 0.07 mean at least ten before the walk leaves the zone at 0.7.
    while (std::hypot(at.x() - c.x(), at.y() - c.y()) < r * 0.7) {
        // The angle stays between -1.75 and 1.05, so the walk drifts to the right and, y pointing
        // down, slightly upwards.
        const double a = rng.range(-1.4, 1.4) - 0.35;
        at += QPointF(std::cos(a), std::sin(a)) * r * 0.07;
        walk.lineTo(at);
    }
    p.setPen(QPen(QColor(200, 40, 20), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(walk);
    // Carries the line from the centre through the last point on to the surface. The loop ends at
    // 0.7 of the radius or beyond, so the division is never by zero, and at most at 0.77, so the
    // arrow still has a way to go.
    const QPointF edge = c + (at - c) / std::hypot(at.x() - c.x(), at.y() - c.y()) * r;
    PainterKit::arrow(p, at, edge, QColor(200, 40, 20), 2.5, 10);
    // The ray fits even if the walk ends due right: at 600 pixels wide and 450 high the edge is at
    // 414 at most and the tip at 594.
    PainterKit::arrow(p, edge, edge + QPointF(w * 0.3, 0), QColor(255, 250, 200), 3, 14);
    // The names of the three zones are captions of the body table, big enough to read on the
    // page, which shows this picture at two fifths of its size.
    p.end();
    return Artifact::picture(image);
}

Artifact sunScale(const AssetRequest &request, AssetContext &ctx)
{
    QImage image = space(request, QSize(600, 450), ctx);
    const double w = image.width(), h = image.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The whole Sun, and across its middle the 109 Earths that would fit side by side; the
    // Earth in the corner is at the same scale, and the caption below says what the row is.
    const QPointF c(w * 0.5, h * 0.42);
    const double r = h * 0.36;
    sunAt(p, ctx, image.size(), c, r);
    const double er = r * BodyTable::radiusKm(QStringLiteral("earth")) / BodyTable::radiusKm(QStringLiteral("sun"));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 109; ++i) {
        const QPointF at(c.x() - r + er * (2 * i + 1), c.y());
        p.setBrush(QColor(60, 120, 230));
        p.drawEllipse(at, er, er);
    }
    // At this size the Earth is a dot a few pixels wide: a globe would show nothing more. No
    // star stands beside it, and a thin ring and a line from its name under the caption
    // "aarde" single it out from the stars.
    const QPointF earthAt(w * 0.86, h * 0.13);
    const double mark = std::max(er * 3, h * 0.018);
    p.setBrush(QColor(0, 0, 0));
    p.drawEllipse(earthAt, mark * 2, mark * 2);
    p.setBrush(BodyTable::look(QStringLiteral("earth")).colour.lighter(130));
    p.drawEllipse(earthAt, er, er);
    p.setPen(QPen(QColor(255, 255, 255, 220), std::max(1.0, h * 0.003)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(earthAt, mark, mark);
    p.drawLine(QPointF(earthAt.x(), h * 0.1), earthAt - QPointF(0, mark));
    p.end();
    return Artifact::picture(image);
}

// Protons are red and neutrons grey; fusion() relies on the colours to show that two of the four
// protons have changed.
void nucleon(QPainter &p, QPointF c, double r, bool proton)
{
    PainterKit::ball(p, c, r, proton ? QColor(220, 50, 40) : QColor(170, 170, 180), 135, 0.3);
}

Artifact fusion(const AssetRequest &request, AssetContext &ctx)
{
    const QSize size = request.size(QSize(480, 360));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(20, 10, 30));
    const double w = size.width(), h = size.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double r = h * 0.06;
    // Four hydrogen nuclei...
    const QList<QPointF> four{{w * 0.12, h * 0.3}, {w * 0.24, h * 0.38}, {w * 0.12, h * 0.62}, {w * 0.24, h * 0.7}};
    for (const QPointF &q : four)
        nucleon(p, q, r, true);
    PainterKit::arrow(p, QPointF(w * 0.34, h * 0.5), QPointF(w * 0.52, h * 0.5), QColor(255, 255, 255), 4, 18);
    // ...become one helium nucleus, and the difference shines away as light.
    const QPointF he(w * 0.66, h * 0.5);
    nucleon(p, he + QPointF(-r * 0.6, -r * 0.6), r, false);
    nucleon(p, he + QPointF(r * 0.6, r * 0.6), r, false);
    nucleon(p, he + QPointF(r * 0.6, -r * 0.6), r, true);
    nucleon(p, he + QPointF(-r * 0.6, r * 0.6), r, true);
    for (int i = 0; i < 7; ++i) {
        const double a = qDegreesToRadians(-60.0 + i * 20);
        PainterKit::arrow(p, he + QPointF(std::cos(a), std::sin(a)) * r * 2.2, he + QPointF(std::cos(a), std::sin(a)) * r * 4.6,
                          QColor(255, 230, 90), 3, 12);
    }
    ctx.label(p, ctx.translate("fusion", "waterstof"), QPointF(w * 0.18, h * 0.9), h * 0.06, labelColor, true);
    ctx.label(p, ctx.translate("fusion", "helium"), QPointF(he.x(), h * 0.9), h * 0.06, labelColor, true);
    ctx.label(p, ctx.translate("fusion", "energie"), QPointF(w * 0.9, h * 0.12), h * 0.06, QColor(255, 230, 90), true);
    p.end();
    return Artifact::picture(image);
}

Artifact sunMagnetic(const AssetRequest &request, AssetContext &ctx)
{
    QImage image = space(request, QSize(560, 560), ctx);
    const double w = image.width(), h = image.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(w * 0.5, h * 0.5);
    const double r = w * 0.32;
    // The large field, like a bar magnet's, reaching far out from the poles.
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 5; ++i) {
        // How far a line reaches at the equator, in Sun radii: 1.55 for the first, 3.75 for the
        // fifth. At the default size only the first stays inside the picture; the others run off
        // its sides.
        const double k = 1.0 + i * 0.55;
        p.setPen(QPen(QColor(140, 190, 255, 150 - i * 18), 2));
        for (int side : {-1, 1}) {
            QPainterPath line;
            for (int s = 0; s <= 60; ++s) {
                const double theta = M_PI * s / 60.0; // from pole to pole along one field line
                // The shape of a dipole's field line, distance growing with the square of the
                // sine. For k = 1.55 it leaves the Sun about 53 degrees from the pole.
                const double dist = r * k * std::pow(std::sin(theta), 2);
                // Nearer the poles the formula would run into the Sun, so those points are held
                // just under the surface, where the disc painted afterwards covers them.
                const QPointF at = c + QPointF(side * std::sin(theta) * std::max(dist, r * 0.999), -std::cos(theta) * std::max(dist, r * 0.999));
                s == 0 ? line.moveTo(at) : line.lineTo(at);
            }
            p.drawPath(line);
        }
    }
    // Painted after the field to hide the inner ends of its lines, and without glow, which would
    // wash over them.
    sunAt(p, ctx, image.size(), c, r, false);
    // Loops standing on pairs of sunspots.
    Rng rng(12);
    p.setPen(QPen(QColor(255, 240, 200, 200), 2));
    for (int i = 0; i < 6; ++i) {
        const double a = rng.range(0, 2 * M_PI), span = rng.range(0.12, 0.25);
        const QPointF f1 = c + QPointF(std::cos(a - span), std::sin(a - span)) * r;
        const QPointF f2 = c + QPointF(std::cos(a + span), std::sin(a + span)) * r;
        // Only a control point: the curve rises about half as far. With span 0.2 and a factor of
        // 1.4 the loop peaks near 1.19 radii.
        const QPointF top = c + QPointF(std::cos(a), std::sin(a)) * r * rng.range(1.25, 1.5);
        QPainterPath loop(f1);
        loop.quadTo(top, f2);
        p.drawPath(loop);
    }
    p.end();
    return Artifact::picture(image);
}

Artifact lightTravel(const AssetRequest &request, AssetContext &ctx)
{
    QImage image = space(request, QSize(640, 300), ctx);
    const double w = image.width(), h = image.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    sunAt(p, ctx, image.size(), QPointF(-w * 0.08, h * 0.5), h * 0.55);
    earthAt(p, ctx, QPointF(w * 0.88, h * 0.5), h * 0.12);
    PainterKit::arrow(p, QPointF(w * 0.22, h * 0.5), QPointF(w * 0.78, h * 0.5), QColor(255, 250, 200), 3, 16);
    ctx.label(p, ctx.translate("lighttravel", "150 miljoen km"), QPointF(w * 0.5, h * 0.38), h * 0.08, labelColor, true);
    ctx.label(p, ctx.translate("lighttravel", "8 minuten"), QPointF(w * 0.5, h * 0.64), h * 0.08, QColor(255, 220, 120),
              true);
    p.end();
    return Artifact::picture(image);
}

Artifact starSizes(const AssetRequest &request, AssetContext &ctx)
{
    QImage image = space(request, QSize(480, 360), ctx);
    const double w = image.width(), h = image.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A red supergiant's edge, an orange giant, Sirius and the Sun; their names are the
    // body table's captions.
    const QList<BodyPlaces::Body> stars = BodyPlaces::comparedStars(image.size());
    // Matched to the bodies by index: the order must follow comparedStars(), and there must be at
    // least as many looks as bodies, since the lookup below is not checked.
    const QList<std::pair<QColor, double>> looks{{QColor(220, 70, 40), 0.5}, {QColor(255, 150, 70), 0.45},
                                                 {QColor(220, 235, 255), 0.6}, {QColor(255, 230, 120), 0.6}};
    for (int i = 0; i < stars.size(); ++i)
        PainterKit::ball(p, stars[i].centre, stars[i].outer, looks[i].first, i == 0 ? 160 : 150, looks[i].second);
    p.end();
    return Artifact::picture(image);
}

Artifact solarWind(const AssetRequest &request, AssetContext &ctx)
{
    QImage image = space(request, QSize(640, 360), ctx);
    const double w = image.width(), h = image.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    sunAt(p, ctx, image.size(), QPointF(-w * 0.1, h * 0.5), h * 0.5);
    const QPointF earth(w * 0.8, h * 0.5);
    const double er = h * 0.07;
    // The Earth's magnetic field: squeezed on the Sun's side, stretched into a long tail.
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 4; ++i) {
        p.setPen(QPen(QColor(120, 180, 255, 170 - 25 * i), 2));
        QPainterPath shield;
        // Distances from the Earth's centre, in Earth radii times er: the innermost shell reaches
        // 2.3 towards the Sun and 4.1 behind, the outermost 4.4 and 8.9. At the default size only
        // the innermost tail ends inside the picture.
        const double front = er * (1.6 + i * 0.7), back = er * (2.5 + i * 1.6), height = er * (1.4 + i * 0.8);
        shield.moveTo(earth + QPointF(back, -height * 0.6));
        shield.cubicTo(earth + QPointF(0, -height * 1.2), earth + QPointF(-front * 1.2, -height * 0.6), earth + QPointF(-front, 0));
        shield.cubicTo(earth + QPointF(-front * 1.2, height * 0.6), earth + QPointF(0, height * 1.2), earth + QPointF(back, height * 0.6));
        p.drawPath(shield);
    }
    // Streams of particles from the Sun, bending around the field.
    Rng rng(31);
    for (int i = 0; i < 26; ++i) {
        const double y = h * rng.range(0.05, 0.95);
        const double bend = y < earth.y() ? -1 : 1;
        // 1 at the Earth's own height, falling to 0 at 0.4 of the picture height away, so distant
        // streams run straight. With h = 360 a stream at y = 108 is 72 pixels off, gets 0.5 and
        // ends 45 pixels higher.
        const double closeness = std::max(0.0, 1.0 - std::abs(y - earth.y()) / (h * 0.4));
        QPainterPath stream(QPointF(w * 0.35, y));
        stream.cubicTo(QPointF(w * 0.55, y), QPointF(w * 0.62, y + bend * closeness * h * 0.18),
                       QPointF(w, y + bend * closeness * h * 0.25));
        p.setPen(QPen(QColor(255, 210, 120, 150), 1.6, Qt::DashLine));
        p.drawPath(stream);
    }
    // Painted last, so the globe covers any stream or field line that crosses it.
    earthAt(p, ctx, earth, er);
    p.end();
    return Artifact::picture(image);
}

} // namespace

// These keys are how requests reach the functions above, so renaming one breaks the pictures that
// ask for it.
void SunDiagrams::addTo(RecipeBook &book)
{
    book.add(QStringLiteral("sunenergy"), sunEnergy);
    book.add(QStringLiteral("sunscale"), sunScale);
    book.add(QStringLiteral("fusion"), fusion);
    book.add(QStringLiteral("sunmagnetic"), sunMagnetic);
    book.add(QStringLiteral("lighttravel"), lightTravel);
    book.add(QStringLiteral("starsizes"), starSizes);
    book.add(QStringLiteral("solarwind"), solarWind);
}
