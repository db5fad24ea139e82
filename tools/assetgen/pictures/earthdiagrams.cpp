/*
 * Paints seven teaching pictures about the Earth, the Moon and their place among the planets, each
 * by a function that turns a request into a finished picture and is reachable only through the
 * recipe book. Six of them start from a starry sky and place globes on it through one shared
 * helper; the atmosphere paints its own background. Measures are mostly shares of the picture's
 * width or height, so a drawing follows the size asked for. Later steps cover earlier ones, so the
 * order of painting matters, and the painter is ended before its image is handed over.
 */
#include "earthdiagrams.h"

#include "assetcontext.h"
#include "assetrequest.h"
#include "painterkit.h"
#include "recipebook.h"
#include "rng.h"
#include "starfield.h"

#include <QLineF>
#include <QLinearGradient>
#include <QList>
#include <QPair>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

const QColor labelColor(255, 255, 190);

// The fallback counts only when the request gives no size of its own, so callers read width and
// height back from the image they get.
QImage space(const AssetRequest &request, QSize fallback, AssetContext &ctx)
{
    QImage image = ctx.starSky(request.size(fallback), request.path, 0.45);
    return image;
}

void bodyAt(QPainter &p, AssetContext &ctx, const QString &body, QPointF c, double r, double phase = 30,
            double tilt = 180, double lon = 10, double lat = 15)
{
    GlobeView v;
    v.body = body;
    v.clouds = body == QLatin1String("earth");
    v.emissive = body == QLatin1String("sun");
    v.phase = phase;
    v.tilt = tilt;
    v.lon = lon;
    v.lat = lat;
    v.ambient = 0.06;
    // The 3 spare pixels keep the rim from being cut off: the fraction can push the centre almost
    // one pixel right or down, which still leaves two.
    const int half = int(std::ceil(r)) + 3;
    const QPointF local(c.x() - std::floor(c.x()) + half, c.y() - std::floor(c.y()) + half);
    p.drawImage(QPointF(std::floor(c.x()) - half, std::floor(c.y()) - half),
                ctx.globe(v, QSize(2 * half, 2 * half), local, r));
}

// Field lines first, then the globe over them, then the magnet over the globe. The globe hides the
// stretches of line that run along its edge.
Artifact magnetism(const AssetRequest &request, AssetContext &ctx)
{
    QImage image = space(request, QSize(560, 420), ctx);
    const double w = image.width(), h = image.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(w * 0.5, h * 0.5);
    const double r = h * 0.2;
    // Turning the painter lets the lines be worked out around (0, 0) with an upright axis. The
    // restore further on is needed because the globe is placed in picture coordinates.
    p.save();
    p.translate(c);
    p.rotate(11); // the magnetic axis is tipped a little from the axis of turning
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 5; ++i) {
        p.setPen(QPen(QColor(110, 170, 255, 200 - 25 * i), 2));
        // How far a line reaches above the equator, in Earth radii: 1.95 for the first, 4.95 for
        // the last. At the default size the outer three run off the sides of the picture.
        const double k = 1.2 + i * 0.75;
        for (int side : {-1, 1}) {
            QPainterPath line;
            for (int s = 0; s <= 80; ++s) {
                const double theta = M_PI * s / 80.0;
                // A dipole's field line lies at a distance that grows with the squared sine of the
                // angle from the pole. Near the poles that falls below the surface, so it is held
                // at r; with k = 1.95 the line leaves the globe about 46 degrees from the pole.
                const double d = std::max(r, r * k * std::pow(std::sin(theta), 2));
                const QPointF at(side * std::sin(theta) * d, -std::cos(theta) * d);
                s == 0 ? line.moveTo(at) : line.lineTo(at);
            }
            p.drawPath(line);
        }
    }
    p.restore();
    bodyAt(p, ctx, QStringLiteral("earth"), c, r, 25, 160);
    // A bar magnet drawn into the Earth, magnetic north red, magnetic south blue. The
    // Earth's magnet has its south pole in the geographic north: that is why it pulls
    // the north end of a compass needle there.
    p.save();
    // The same shift and turn as for the field lines; change one angle and the magnet no longer
    // lies along their axis. Negative y is up, so the first rectangle is the northern half.
    p.translate(c);
    p.rotate(11);
    p.setPen(QPen(QColor(255, 255, 255, 160), 1.5));
    p.setBrush(QColor(50, 90, 220, 190));
    p.drawRect(QRectF(-r * 0.13, -r * 0.75, r * 0.26, r * 0.75));
    p.setBrush(QColor(220, 50, 40, 190));
    p.drawRect(QRectF(-r * 0.13, 0, r * 0.26, r * 0.75));
    p.restore();
    p.end();
    return Artifact::picture(image);
}

Artifact atmosphere(const AssetRequest &request, AssetContext &ctx)
{
    const QSize size = request.size(QSize(480, 560));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    const double w = size.width(), h = size.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Runs from the bottom edge up, so stop 0 is the bright air at the ground and stop 1 the near
    // black at the top.
    QLinearGradient air(0, h, 0, 0);
    air.setColorAt(0.0, QColor(120, 180, 250));
    air.setColorAt(0.3, QColor(50, 100, 200));
    air.setColorAt(0.6, QColor(20, 40, 110));
    air.setColorAt(1.0, QColor(2, 4, 16));
    p.fillRect(image.rect(), air);
    struct Layer {
        double top; // share of the height from the ground
        QString name;
    };
    const QList<Layer> layers{{0.18, ctx.translate("atmosphere", "troposfeer")},
                              {0.42, ctx.translate("atmosphere", "stratosfeer")},
                              {0.64, ctx.translate("atmosphere", "mesosfeer")},
                              {0.92, ctx.translate("atmosphere", "thermosfeer")}};
    // Shares of the height are measured from here, with share 1 at 3% below the top edge. At 560
    // pixels high the ground is at 504, and a top of 0.18 comes out at about 416.
    const double ground = h * 0.9;
    // Carries the lower edge from one layer to the next, so the list must stay ordered from the
    // ground up; otherwise a label's box would get a negative height.
    double below = ground;
    for (const Layer &l : layers) {
        const double y = ground - (ground - h * 0.03) * l.top;
        p.setPen(QPen(QColor(255, 255, 255, 90), 1.5, Qt::DashLine));
        p.drawLine(QPointF(0, y), QPointF(w, y));
        // Each name stays inside its own layer.
        ctx.label(p, l.name, QPointF(w * 0.04, (y + below) / 2), h * 0.038, labelColor, true, Qt::AlignLeft,
                  QRectF(0, y, w, below - y));
        below = y;
    }
    // What happens where: clouds, the ozone layer, shooting stars, northern lights.
    Rng rng(5);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        // At most 0.12 of the height above the ground, so that with its puffs a cloud reaches
        // 0.152 and stays under the first boundary at about 0.157. Clouds and shooting stars draw
        // from one generator, so another draw here also moves the shooting stars.
        const QPointF at(w * rng.range(0.55, 0.9), ground - h * rng.range(0.04, 0.12));
        p.setBrush(QColor(250, 250, 255, 220));
        for (int k = 0; k < 4; ++k)
            p.drawEllipse(at + QPointF(k * w * 0.03 - w * 0.04, (k % 2) * -h * 0.01), w * 0.035, h * 0.022);
    }
    // Share 0.3 puts the band in the second layer, which runs from 0.18 to 0.42.
    const double ozone = ground - (ground - h * 0.03) * 0.3;
    p.setBrush(QColor(120, 200, 255, 80));
    p.drawRect(QRectF(0, ozone - h * 0.02, w, h * 0.04));
    for (int i = 0; i < 3; ++i) {
        // Starts between shares 0.5 and 0.6 and falls by about 0.046 more, so the whole trail
        // stays in the third layer, from 0.42 to 0.64.
        const QPointF a(w * rng.range(0.5, 0.9), ground - (ground - h * 0.03) * rng.range(0.5, 0.6));
        PainterKit::arrow(p, a, a + QPointF(-w * 0.08, h * 0.04), QColor(255, 240, 200, 200), 1.5, 5);
    }
    // A curtain of upright strokes, 2 wide and 3 apart, whose foot waves between shares 0.65 and
    // 0.75. Their tops stay below 0.84, inside the fourth layer.
    for (int x = int(w * 0.45); x < int(w * 0.95); x += 3) {
        const double y = ground - (ground - h * 0.03) * (0.7 + 0.05 * std::sin(x / 17.0));
        p.setPen(QPen(QColor(90, 255, 140, 90), 2));
        p.drawLine(QPointF(x, y), QPointF(x, y - h * 0.07));
    }
    // The ground with a mountain, and a satellite far above.
    p.setPen(Qt::NoPen);
    // Painted after the clouds, so the mountain stands in front of any that share its place.
    p.setBrush(QColor(60, 110, 50));
    QPainterPath land(QPointF(0, h));
    land.lineTo(0, ground);
    land.lineTo(w * 0.62, ground);
    land.lineTo(w * 0.74, ground - h * 0.11);
    land.lineTo(w * 0.86, ground);
    land.lineTo(w, ground);
    land.lineTo(w, h);
    p.drawPath(land);
    p.setBrush(QColor(200, 200, 210));
    // Its lower edge is at 0.075 of the height, above the topmost boundary at about 0.1.
    p.drawRect(QRectF(w * 0.8, h * 0.05, w * 0.05, h * 0.025));
    p.setBrush(QColor(60, 90, 200));
    p.drawRect(QRectF(w * 0.72, h * 0.055, w * 0.07, h * 0.015));
    p.drawRect(QRectF(w * 0.86, h * 0.055, w * 0.07, h * 0.015));
    p.end();
    return Artifact::picture(image);
}

// The ends must differ, because the direction is found by dividing by the distance between them.
// The shaft makes three full waves, each swinging 4% of the length to either side, and is back on
// the straight line at 90% of the way. The straight head starts at 88%, so the two overlap without
// a gap.
void wavyArrow(QPainter &p, QPointF from, QPointF to, const QColor &color)
{
    QPainterPath path(from);
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    const QPointF u = d / len, n(-u.y(), u.x());
    for (int i = 1; i <= 40; ++i) {
        const double t = i / 40.0;
        path.lineTo(from + d * t * 0.9 + n * std::sin(t * 6 * M_PI) * len * 0.04);
    }
    p.setPen(QPen(color, 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    PainterKit::arrow(p, from + d * 0.88, to, color, 3, 12);
}

Artifact greenhouse(const AssetRequest &request, AssetContext &ctx)
{
    QImage image = space(request, QSize(560, 420), ctx);
    const double w = image.width(), h = image.height();
    const bool venus = request.text(QStringLiteral("body")) == QLatin1String("venus");
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The ground as a wide curve, the layer of air (thick clouds on Venus) above it.
    const QPointF centre(w * 0.5, h * 3.2);
    // The circles' centre lies far below the picture, so only their tops show: the ground at 3.2 -
    // 2.45 = 0.75 of the height, which the arrows use again as groundY, and the air's top at 0.55,
    // or 0.37 on Venus.
    const double ground = h * 2.45, airTop = ground + h * (venus ? 0.38 : 0.2);
    p.setPen(Qt::NoPen);
    p.setBrush(venus ? QColor(230, 170, 80, 200) : QColor(110, 170, 255, 110));
    // The air is a full disc too; the ground painted over it leaves just the band above.
    p.drawEllipse(centre, airTop, airTop);
    p.setBrush(venus ? QColor(140, 80, 40) : QColor(60, 120, 60));
    p.drawEllipse(centre, ground, ground);
    GlobeView sun;
    sun.body = QStringLiteral("sun");
    sun.emissive = true;
    const QPointF sunC(w * 0.08, h * 0.08);
    const double sunR = h * 0.09;
    PainterKit::sunGlow(p, sunC, sunR, 1.0);
    // This globe is made at the size of the whole picture, so its centre needs no shifting.
    p.drawImage(0, 0, ctx.globe(sun, image.size(), sunC, sunR));
    // Sunlight comes in; the warmed ground gives off heat, which the air sends back down.
    const double groundY = h * 0.75;
    for (int i = 0; i < 3; ++i)
        PainterKit::arrow(p, QPointF(w * (0.18 + 0.08 * i), h * 0.16), QPointF(w * (0.32 + 0.08 * i), groundY), QColor(255, 230, 90), 3, 12);
    // How many of the three heat arrows turn back: all on Venus, two on Earth, where the third
    // goes on out to space.
    const int trapped = venus ? 3 : 2;
    for (int i = 0; i < 3; ++i) {
        const QPointF start(w * (0.55 + 0.12 * i), groundY);
        // The turning height goes with the thickness of the air above: 0.36 under a layer of 0.38
        // on Venus, 0.2 under one of 0.2 on Earth. Change them together.
        const QPointF turn(w * (0.6 + 0.12 * i), groundY - h * (venus ? 0.36 : 0.2));
        if (i < trapped) {
            wavyArrow(p, start, turn, QColor(255, 80, 50));
            wavyArrow(p, turn, start + QPointF(w * 0.09, -h * 0.02), QColor(255, 120, 60));
        } else {
            wavyArrow(p, start, QPointF(turn.x() + w * 0.04, h * 0.12), QColor(255, 80, 50));
        }
    }
    // The sunlight's name stands between the Sun's bright glow and the rising heat.
    const double glowEdge = sunC.x() + sunR * 1.15;
    ctx.label(p, ctx.translate("greenhouse", "zonlicht"), QPointF(w * 0.3, h * 0.1), h * 0.05, labelColor, true,
              Qt::AlignCenter, QRectF(glowEdge, 0, w * 0.55 - glowEdge, h * 0.16));
    ctx.label(p, ctx.translate("greenhouse", "warmte"), QPointF(w * 0.82, h * 0.9), h * 0.05, QColor(255, 150, 120), true);
    p.end();
    return Artifact::picture(image);
}

// Both the centre and the orbits come from the width alone, so the drawing expects a square
// picture.
Artifact worldModel(const AssetRequest &request, AssetContext &ctx)
{
    QImage image = space(request, QSize(520, 520), ctx);
    const double w = image.width();
    const bool sunCentre = request.text(QStringLiteral("centre")) == QLatin1String("sun");
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(w / 2, w / 2);
    struct Orbiter {
        QString body;
        // An invalid colour means that the body is drawn as a real globe instead of a plain ball.
        QColor color;
        double size;
    };
    // The old view: everything turns around the Earth; today's: the planets turn around the Sun.
    const QList<Orbiter> order = sunCentre
        ? QList<Orbiter>{{QStringLiteral("mercury"), QColor(170, 160, 150), 0.012}, {QStringLiteral("venus"), QColor(230, 200, 140), 0.018},
                         {QStringLiteral("earth"), QColor(), 0.022}, {QStringLiteral("mars"), QColor(210, 110, 60), 0.016},
                         {QStringLiteral("jupiter"), QColor(220, 190, 150), 0.04}, {QStringLiteral("saturn"), QColor(230, 210, 150), 0.034}}
        : QList<Orbiter>{{QStringLiteral("moon"), QColor(), 0.014}, {QStringLiteral("mercury"), QColor(170, 160, 150), 0.012},
                         {QStringLiteral("venus"), QColor(230, 200, 140), 0.018}, {QStringLiteral("sun"), QColor(), 0.045},
                         {QStringLiteral("mars"), QColor(210, 110, 60), 0.016}, {QStringLiteral("jupiter"), QColor(220, 190, 150), 0.04},
                         {QStringLiteral("saturn"), QColor(230, 210, 150), 0.034}};
    Rng rng(sunCentre ? 2 : 3);
    QList<QPair<QPointF, double>> placed; // where the bodies so far stand, and how much room they take
    for (int i = 0; i < order.size(); ++i) {
        // Spreads the orbits evenly, with the outermost at 0.48 of the width however many there
        // are. The innermost, at 0.17 or more, stays clear of the central body's 0.07.
        const double d = w * (0.12 + 0.36 * (i + 1) / order.size());
        p.setPen(QPen(QColor(200, 210, 255, 100), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, d, d);
        // Each body where the picture shows it whole, the Sun of the old view too.
        const Orbiter &o = order[i];
        // Saturn needs more room because its ring reaches 1.9 times its radius. At 520 pixels it
        // claims about 37, while its orbit comes within about 10 of the edge, so it fits only
        // towards the corners.
        const double margin = w * o.size * (o.body == QLatin1String("saturn") ? 2.0 : 1.3) + 2;
        const QRectF inside = QRectF(image.rect()).adjusted(margin, margin, -margin, -margin);
        QPointF at;
        // Draws angles until one fits. If none of the 400 does, the last one is kept, so the loop
        // ends even in a crowded picture.
        for (int tries = 0; tries < 400; ++tries) {
            const double a = rng.range(0, 2 * M_PI);
            at = c + QPointF(std::cos(a), std::sin(a)) * d;
            const bool clear = std::all_of(placed.cbegin(), placed.cend(), [&](const QPair<QPointF, double> &other) {
                return QLineF(at, other.first).length() > margin + other.second;
            });
            if (inside.contains(at) && clear)
                break;
        }
        placed.append({at, margin});
        // The ball's angle points from the body to the centre, counted anticlockwise from the
        // right: a body straight to the right of the centre gets 180.
        if (o.color.isValid())
            PainterKit::ball(p, at, w * o.size, o.color, qRadiansToDegrees(std::atan2(at.y() - c.y(), c.x() - at.x())), 0.2);
        else
            bodyAt(p, ctx, o.body, at, w * o.size, 20, 180);
        if (o.body == QLatin1String("saturn")) {
            p.setPen(QPen(QColor(230, 210, 160), 2));
            p.drawEllipse(at, w * o.size * 1.9, w * o.size * 0.6);
        }
    }
    if (sunCentre) {
        PainterKit::sunGlow(p, c, w * 0.07, 1.0);
        bodyAt(p, ctx, QStringLiteral("sun"), c, w * 0.07);
    } else {
        bodyAt(p, ctx, QStringLiteral("earth"), c, w * 0.07, 20, 160);
    }
    p.end();
    return Artifact::picture(image);
}

Artifact tides(const AssetRequest &request, AssetContext &ctx)
{
    QImage image = space(request, QSize(640, 400), ctx);
    const double w = image.width(), h = image.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF earth(w * 0.3, h * 0.5), moon(w * 0.85, h * 0.5);
    const double er = h * 0.26;
    // The oceans pulled into two bulges, one towards the Moon and one away from it
    // (much exaggerated).
    p.setPen(QPen(QColor(120, 180, 255, 200), 2));
    p.setBrush(QColor(60, 130, 255, 110));
    // Painted before the globe, which covers its middle and leaves a rim of water. At 400 pixels
    // high that rim is about 36 wide towards and away from the Moon and 7 at the poles.
    p.drawEllipse(earth, er * 1.35, er * 1.07);
    bodyAt(p, ctx, QStringLiteral("earth"), earth, er, 40, 200, -30, 20);
    // The Moon's size relative to the Earth is true, its distance is not. The arrow that follows
    // starts 0.1 Earth radius beyond the bulge and stops 0.13 short of the Moon, touching neither.
    bodyAt(p, ctx, QStringLiteral("moon"), moon, er * 0.27, 40, 200, 0, 0);
    // The Moon's pull on the water points towards the Moon: from the near bulge to the Moon.
    PainterKit::arrow(p, earth + QPointF(er * 1.45, 0), moon - QPointF(er * 0.4, 0), QColor(255, 220, 120), 2.5, 12);
    p.end();
    return Artifact::picture(image);
}

Artifact sameSide(const AssetRequest &request, AssetContext &ctx)
{
    QImage image = space(request, QSize(560, 560), ctx);
    const double w = image.width();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(w / 2, w / 2);
    const double orbit = w * 0.36;
    p.setPen(QPen(QColor(255, 255, 160, 130), 1.5, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, orbit, orbit);
    bodyAt(p, ctx, QStringLiteral("earth"), c, w * 0.1, 0, 180, 10, 60);
    // Eight places along the orbit: the same spot of the Moon (marked red) always faces us.
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        // The minus sign makes growing angles run anticlockwise, since y grows downwards.
        const QPointF at = c + QPointF(std::cos(a), -std::sin(a)) * orbit;
        const double r = w * 0.045;
        PainterKit::ball(p, at, r, QColor(200, 200, 200), 180, 0.15);
        // Dividing by the orbit's radius gives a step of length 1 towards the Earth. The dot
        // reaches 0.75 + 0.22 = 0.97 of the Moon's radius, so it stays on the disc.
        const QPointF face = at + (c - at) / orbit * r * 0.75;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 40, 40));
        p.drawEllipse(face, r * 0.22, r * 0.22);
        // The arrow runs from 0.17 to 0.3 radians past the Moon, whose disc takes up about 0.125
        // on the orbit; the next Moon is 0.785 away.
        const QPointF ahead = c + QPointF(std::cos(a + 0.3), -std::sin(a + 0.3)) * orbit;
        PainterKit::arrow(p, c + QPointF(std::cos(a + 0.17), -std::sin(a + 0.17)) * orbit, ahead,
                          QColor(255, 255, 160, 180), 1.5, 9);
    }
    p.end();
    return Artifact::picture(image);
}

Artifact moonPhases(const AssetRequest &request, AssetContext &ctx)
{
    QImage image = space(request, QSize(640, 420), ctx);
    const double w = image.width(), h = image.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Above: the Moon's orbit seen from above the north pole, the Sun shining from the left.
    const QPointF c(w * 0.5, h * 0.32);
    const double orbit = h * 0.24;
    for (int i = 0; i < 5; ++i)
        PainterKit::arrow(p, QPointF(w * 0.02, c.y() - orbit + i * orbit * 0.5), QPointF(w * 0.16, c.y() - orbit + i * orbit * 0.5),
                          QColor(255, 220, 90, 200), 2, 9);
    p.setPen(QPen(QColor(255, 255, 255, 80), 1.2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, orbit, orbit);
    bodyAt(p, ctx, QStringLiteral("earth"), c, h * 0.06, 90, 180, 0, 80);
    // Below: how the Moon looks from the Earth at each of the eight places.
    for (int i = 0; i < 8; ++i) {
        // New moon between the Earth and the Sun; the Moon goes round anticlockwise.
        const double a = M_PI - i * M_PI / 4;
        // Here the sine is added, not subtracted, and the angle falls with i: place 0 is on the
        // left, 2 at the bottom and 4 on the right, which is anticlockwise on the screen.
        const QPointF at = c + QPointF(std::cos(a), std::sin(a)) * orbit;
        // The same phase and tilt at every place, because the sunlight comes from one side
        // wherever the Moon is.
        bodyAt(p, ctx, QStringLiteral("moon"), at, h * 0.03, 90, 180, 0, 85);
        // Runs from 180 (new) through 0 (full, i = 4) to -135; the globe gets the value without
        // its sign.
        const double phase = 180.0 - i * 45.0;
        // Tells the two halves of the month apart: i = 2 and i = 6 both give phase 90, but are lit
        // from opposite sides. At i = 4 the disc is full, so the switch does not show.
        const double tilt = i < 4 ? 0 : 180;
        bodyAt(p, ctx, QStringLiteral("moon"), QPointF(w * (0.09 + 0.12 * i), h * 0.82), h * 0.05, std::abs(phase), tilt, 0, 0);
    }
    // The places are numbered 1 to 8 in the orbit and over the phases; the numbers and the
    // phases' names are the body table's captions.
    p.end();
    return Artifact::picture(image);
}

} // namespace

// The drawing functions are private to this source, so a diagram can be asked for only under the
// name it is given here.
void EarthDiagrams::addTo(RecipeBook &book)
{
    book.add(QStringLiteral("magnetism"), magnetism);
    book.add(QStringLiteral("atmosphere"), atmosphere);
    book.add(QStringLiteral("greenhouse"), greenhouse);
    book.add(QStringLiteral("worldmodel"), worldModel);
    book.add(QStringLiteral("tides"), tides);
    book.add(QStringLiteral("sameside"), sameSide);
    book.add(QStringLiteral("moonphases"), moonPhases);
}
