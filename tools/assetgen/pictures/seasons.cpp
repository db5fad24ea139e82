#include "seasons.h"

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
#include <QtMath>
#include <cmath>

namespace {

const double earthTilt = 23.44;

// Draws a body at c; rot turns the picture (positive counter-clockwise), lat tips the pole
// towards us.
void globeAt(QPainter &p, AssetContext &ctx, GlobeView v, QPointF c, double r)
{
    const int half = int(std::ceil(r * (v.halo.isValid() ? 1.25 : 1.0))) + 3;
    const QPointF local(c.x() - std::floor(c.x()) + half, c.y() - std::floor(c.y()) + half);
    p.drawImage(QPointF(std::floor(c.x()) - half, std::floor(c.y()) - half),
                ctx.globe(v, QSize(2 * half, 2 * half), local, r));
}

// The visible direction of the north pole for a picture turn and viewer latitude.
QPointF poleDirection(double rotDeg, double latDeg)
{
    const double rot = qDegreesToRadians(rotDeg), lat = qDegreesToRadians(latDeg);
    return QPointF(-std::cos(lat) * std::sin(rot), -std::cos(lat) * std::cos(rot));
}

void axis(QPainter &p, QPointF c, double r, QPointF pole, const QColor &color = QColor(255, 255, 255, 220))
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color, std::max(1.5, r * 0.025), Qt::DashLine, Qt::RoundCap));
    const double n = std::hypot(pole.x(), pole.y());
    const QPointF u = n > 1e-6 ? pole / n : QPointF(0, -1);
    p.drawLine(c - u * r * 1.3, c + u * r * 1.3);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(c + pole * r, r * 0.045, r * 0.045);
    p.restore();
}

GlobeView earthView(double lat, double rot, double phase, double tilt)
{
    GlobeView v;
    v.body = QStringLiteral("earth");
    v.clouds = true;
    v.lat = lat;
    v.rot = rot;
    v.lon = 10;
    v.phase = phase;
    v.tilt = tilt;
    v.ambient = 0.05;
    v.halo = QColor(127, 178, 255);
    v.haloWidth = 0.03;
    return v;
}

void sunRays(QPainter &p, double x0, double x1, double top, double bottom, int count)
{
    for (int i = 0; i < count; ++i) {
        const double y = top + (bottom - top) * (i + 0.5) / count;
        PainterKit::arrow(p, QPointF(x0, y), QPointF(x1, y), QColor(255, 220, 90, 200), 2.0, 9);
    }
}

Artifact season(const AssetRequest &request, AssetContext &ctx)
{
    const QSize size = request.size(QSize(400, 400));
    const int month = request.integer(QStringLiteral("month"), 6);
    QImage image = ctx.starSky(size, request.path, 0.5);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    const double r = w * 0.3;
    const QPointF c(w * 0.58, h * 0.47);
    // The Sun shines from the left; the axis keeps its direction in space, so that in June
    // the north pole leans towards the Sun and in December away from it.
    double lat = 0, rot = 0;
    QString date;
    switch (month) {
    case 3: lat = -earthTilt; date = ctx.translate("season", "21 maart"); break;
    case 9: lat = earthTilt; date = ctx.translate("season", "23 september"); break;
    case 12: rot = -earthTilt; date = ctx.translate("season", "21 december"); break;
    default: rot = earthTilt; date = ctx.translate("season", "21 juni"); break;
    }
    sunRays(p, w * 0.02, w * 0.22, h * 0.2, h * 0.74, 6);
    globeAt(p, ctx, earthView(lat, rot, 90, 180), c, r);
    axis(p, c, r, poleDirection(rot, lat));
    ctx.label(p, date, QPointF(w / 2, h * 0.92), h * 0.075, QColor(255, 255, 160), true);
    p.end();
    return Artifact::picture(image);
}

Artifact sunraysPicture(const AssetRequest &request, AssetContext &ctx)
{
    const QSize size = request.size(QSize(400, 592));
    QImage image = ctx.starSky(size, request.path, 0.4);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    for (int panel = 0; panel < 2; ++panel) {
        const bool summer = panel == 0;
        const double top = h * 0.5 * panel, mid = top + h * 0.27;
        const double r = w * 0.27;
        const QPointF c(w * 0.62, mid);
        const double rot = summer ? earthTilt : -earthTilt;
        sunRays(p, w * 0.02, w * 0.30, mid - r * 0.9, mid + r * 0.9, 5);
        globeAt(p, ctx, earthView(0, rot, 90, 180), c, r);
        axis(p, c, r, poleDirection(rot, 0));
        // Where we live (about 51 degrees north): the sunlight arrives steeply in summer,
        // slanting in winter, and spreads over more ground.
        // The place lies 51 degrees from the equator along the Sun-facing edge; leaning the
        // pole towards the Sun brings it nearer the middle of the lit side.
        const double angle = qDegreesToRadians(51.0 - rot);
        const QPointF home = c + QPointF(-r * std::cos(angle), -r * std::sin(angle));
        PainterKit::arrow(p, QPointF(w * 0.05, home.y()), home - QPointF(4, 0), QColor(255, 80, 60), 3, 12);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 80, 60));
        p.drawEllipse(home, 5, 5);
        const QString name = summer ? ctx.translate("sunrays", "zomer") : ctx.translate("sunrays", "winter");
        ctx.label(p, name, QPointF(w * 0.04, top + h * 0.05), h * 0.05, QColor(255, 255, 160), true, Qt::AlignLeft);
        if (panel == 0) {
            p.setPen(QPen(QColor(255, 255, 255, 60), 1));
            p.drawLine(QPointF(0, h * 0.5), QPointF(w, h * 0.5));
        }
    }
    p.end();
    return Artifact::picture(image);
}

Artifact earthOrbit(const AssetRequest &request, AssetContext &ctx)
{
    const QSize size = request.size(QSize(640, 464));
    QImage image = ctx.starSky(size, request.path, 0.5);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    const QPointF sunC(w * 0.5, h * 0.5);
    const double ax = w * 0.38, ay = h * 0.30;
    p.setPen(QPen(QColor(200, 210, 255, 110), 1.5, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(sunC, ax, ay);
    // Arrows along the orbit: the Earth goes round anticlockwise seen from the north.
    for (double a : {0.55, 2.1, 3.7, 5.25}) {
        const QPointF at = sunC + QPointF(ax * std::cos(a), -ay * std::sin(a));
        const QPointF ahead = sunC + QPointF(ax * std::cos(a + 0.12), -ay * std::sin(a + 0.12));
        PainterKit::arrow(p, at, ahead, QColor(200, 210, 255, 200), 2, 12);
    }
    PainterKit::sunGlow(p, sunC, h * 0.1, 1.0);
    GlobeView sun;
    sun.body = QStringLiteral("sun");
    sun.emissive = true;
    globeAt(p, ctx, sun, sunC, h * 0.1);
    struct Spot {
        QPointF c;
        double r, phase, tilt;
        QString date;
        QPointF labelOffset;
    };
    // The axis leans the same way all year: towards the upper left of the picture.
    const double rot = earthTilt;
    const QList<Spot> spots{
        {sunC + QPointF(ax, 0), h * 0.085, 90, 180, ctx.translate("earthorbit", "21 juni"), QPointF(0, h * 0.14)},
        {sunC + QPointF(-ax, 0), h * 0.085, 90, 0, ctx.translate("earthorbit", "21 december"), QPointF(0, h * 0.14)},
        {sunC + QPointF(0, ay), h * 0.10, 130, 90, ctx.translate("earthorbit", "21 maart"), QPointF(w * 0.17, 0)},
        {sunC + QPointF(0, -ay), h * 0.065, 50, 270, ctx.translate("earthorbit", "23 september"), QPointF(w * 0.17, 0)}};
    for (const Spot &s : spots) {
        globeAt(p, ctx, earthView(0, rot, s.phase, s.tilt), s.c, s.r);
        axis(p, s.c, s.r, poleDirection(rot, 0));
        ctx.label(p, s.date, s.c + s.labelOffset, h * 0.042, QColor(255, 255, 180), true);
    }
    p.end();
    return Artifact::picture(image);
}

GlobeView uranusView(double rot, double phase, double tilt)
{
    GlobeView v;
    v.body = QStringLiteral("uranus");
    v.rot = rot;
    v.phase = phase;
    v.tilt = tilt;
    v.ambient = 0.05;
    v.contrast = 1.8;
    v.saturation = 1.5;
    v.tint = QColor(208, 244, 255);
    return v;
}

// The rings round the equator; turnDeg tips them clockwise on the picture, so that they
// stay square to an axis that is not quite level.
void uranusRings(QPainter &p, QPointF c, double r, bool vertical, bool front, double turnDeg = 0)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(c);
    p.rotate(turnDeg);
    p.translate(-c);
    p.setBrush(Qt::NoBrush);
    // Thin, charcoal-dark rings: the body table's grey, just visible against the sky.
    const int grey = int(70 + 130 * BodyTable::look(QStringLiteral("uranus")).ringBrightness);
    p.setPen(QPen(QColor(grey, grey, grey + 5, 210), std::max(1.0, r * 0.012)));
    const double a = r * 1.7, b = r * 0.35;
    const QRectF box = vertical ? QRectF(c.x() - b, c.y() - a, 2 * b, 2 * a) : QRectF(c.x() - a, c.y() - b, 2 * a, 2 * b);
    // Qt's angles: 0 at three o'clock, counter-clockwise, in sixteenths of a degree.
    const int start = vertical ? (front ? 90 : 270) : (front ? 180 : 0);
    p.drawArc(box, start * 16, 180 * 16);
    p.restore();
}

Artifact uranusSeasons(const AssetRequest &request, AssetContext &ctx)
{
    const QSize size = request.size(QSize(740, 452));
    QImage image = ctx.starSky(size, request.path, 0.5);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    // Places worked out from where the screen puts its N and Z labels over this picture.
    const QPointF sunC(w * 0.51, h * 0.52);
    p.setPen(QPen(QColor(200, 210, 255, 120), 1.5, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(sunC, w * 0.41, h * 0.34);
    PainterKit::sunGlow(p, sunC, h * 0.07, 1.0);
    GlobeView sun;
    sun.body = QStringLiteral("sun");
    sun.emissive = true;
    globeAt(p, ctx, sun, sunC, h * 0.07);
    // The axis keeps its direction in space all the way round, lying almost in the plane
    // of the orbit with the north pole to the right: at the left the north pole faces the
    // Sun (solstice), at the right the south pole; at the top and bottom neither (equinox).
    for (const BodyPlaces::Body &spot : BodyPlaces::uranusSeasonSpots(size)) {
        const QPointF c = spot.centre;
        const double r = spot.outer;
        const QPointF toSun = sunC - c;
        const double tilt = qRadiansToDegrees(std::atan2(-toSun.y(), toSun.x()));
        uranusRings(p, c, r, true, false);
        globeAt(p, ctx, uranusView(-90, 80, tilt), c, r);
        uranusRings(p, c, r, true, true);
        axis(p, c, r, QPointF(1, 0));
    }
    p.end();
    return Artifact::picture(image);
}

Artifact uranusTilt(const AssetRequest &request, AssetContext &ctx)
{
    const QSize size = request.size(QSize(600, 576));
    QImage image = ctx.starSky(size, request.path, 0.5);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    const QPointF c(w * 0.5, h * 0.5);
    const double r = w * 0.25;
    // The plane of the orbit, and the axis lying almost in it (98 degrees from upright).
    p.setPen(QPen(QColor(255, 255, 255, 90), 1.5, Qt::DashLine));
    p.drawLine(QPointF(w * 0.03, c.y()), QPointF(w * 0.97, c.y()));
    p.setPen(QPen(QColor(255, 255, 255, 60), 1.5, Qt::DotLine));
    p.drawLine(QPointF(c.x(), h * 0.08), QPointF(c.x(), h * 0.92));
    const double rot = 98;
    // The rings lie in the equator, square to the axis: 8 degrees off upright.
    uranusRings(p, c, r, true, false, 90 - rot);
    globeAt(p, ctx, uranusView(rot, 35, 160), c, r);
    uranusRings(p, c, r, true, true, 90 - rot);
    axis(p, c, r, poleDirection(rot, 0), QColor(255, 120, 90));
    // The angle between upright and the axis.
    p.setPen(QPen(QColor(255, 200, 120), 2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(c.x() - r * 1.45, c.y() - r * 1.45, r * 2.9, r * 2.9), 90 * 16, 98 * 16);
    PainterKit::text(p, QStringLiteral("98°"), c + QPointF(-r * 1.15, -r * 1.35), h * 0.055, QColor(255, 200, 120), true);
    p.end();
    return Artifact::picture(image);
}

} // namespace

void Seasons::addTo(RecipeBook &book)
{
    book.add(QStringLiteral("season"), season);
    book.add(QStringLiteral("sunrays"), sunraysPicture);
    book.add(QStringLiteral("earthorbit"), earthOrbit);
    book.add(QStringLiteral("uranusseasons"), uranusSeasons);
    book.add(QStringLiteral("uranustilt"), uranusTilt);
}
