#include "giantplanets.h"

#include "bodytable.h"
#include "comparisonlayout.h"

#include "assetcontext.h"
#include "assetrequest.h"
#include "painterkit.h"
#include "recipebook.h"
#include "rng.h"
#include "sizecomparison.h"
#include "starfield.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <cmath>
#include <tuple>
#include <utility>

namespace {


QImage space(const AssetRequest &request, QSize fallback, AssetContext &ctx)
{
    QImage image = ctx.starSky(request.size(fallback), request.path, 0.5);
    return image;
}

GlobeView giant(const QString &body)
{
    GlobeView v;
    v.body = body;
    v.phase = 25;
    v.tilt = 190;
    v.contrast = body == QLatin1String("jupiter") ? 1.3 : 1.6;
    v.saturation = body == QLatin1String("jupiter") ? 1.3 : 1.5;
    if (body == QLatin1String("uranus"))
        v.tint = QColor(208, 244, 255);
    v.clouds = body == QLatin1String("earth");
    return v;
}

void globeAt(QPainter &p, AssetContext &ctx, const GlobeView &v, QPointF c, double r)
{
    const int half = int(std::ceil(r)) + 3;
    const QPointF local(c.x() - std::floor(c.x()) + half, c.y() - std::floor(c.y()) + half);
    p.drawImage(QPointF(std::floor(c.x()) - half, std::floor(c.y()) - half),
                ctx.globe(v, QSize(2 * half, 2 * half), local, r));
}

// A ring's near or far half round c, seen from a little above its plane: squash is how
// flat the ellipse looks, turn how far its long axis is turned from the horizontal
// (degrees, clockwise on the screen).
void ringArcs(QPainter &p, QPointF c, const QList<double> &radii, double squash, const QColor &color, double width,
              bool front, double turn = 0)
{
    p.save();
    p.translate(c);
    p.rotate(turn);
    p.setBrush(Qt::NoBrush);
    for (double r : radii) {
        p.setPen(QPen(color, width));
        // The near half of a ring seen from a little above runs in front of the planet.
        p.drawArc(QRectF(-r, -r * squash, 2 * r, 2 * r * squash), front ? 180 * 16 : 0, 180 * 16);
    }
    p.restore();
}

// A giant's rings as drawn round its globe: radii in planet radii, how flat the ellipses
// look from where we see them, the latitude we see the planet from, and how far the rings
// are turned from lying flat (Uranus lies on its side, so its rings stand upright).
struct RingSystem
{
    QList<double> radii;
    double squash;
    double viewLat;
    double turn = 0;
};

RingSystem ringsOf(const QString &body)
{
    if (body == QLatin1String("jupiter"))
        return {{1.72, 1.78, 1.81}, 0.07, 0};
    // Galle, Le Verrier, Arago and Adams; Lassell is a faint sheet between Le Verrier and Arago.
    if (body == QLatin1String("neptune"))
        return {{1.69, 2.15, 2.32, 2.54}, 0.3, -18};
    // Uranus's nine narrow main rings, from ring 6 at 1.64 radii to epsilon at 2.0, square to
    // its axis, which lies 98 degrees from upright.
    return {{1.64, 1.66, 1.68, 1.75, 1.77, 1.79, 1.86, 1.90, 1.94}, 0.45, -27, -98};
}

Artifact ringedPlanet(const AssetRequest &request, AssetContext &ctx)
{
    QImage image = space(request, QSize(600, 400), ctx);
    const double w = image.width(), h = image.height();
    const QString body = request.text(QStringLiteral("body"), QStringLiteral("jupiter"));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(w * 0.5, h * 0.5);
    const bool jupiter = body == QLatin1String("jupiter");
    const bool neptune = body == QLatin1String("neptune");
    const RingSystem rings = ringsOf(body);
    const double r = h * (jupiter ? 0.3 : (neptune ? 0.2 : 0.22));
    QList<double> radii;
    for (double k : rings.radii)
        radii << r * k;
    // Uranus's and Neptune's rings are narrow and dark as charcoal: the body table's grey,
    // hair-thin.
    const int grey = int(40 + 170 * BodyTable::look(body).ringBrightness);
    // Neptune's are fainter still: from the Earth you hardly see them.
    const QColor color = jupiter ? QColor(120, 104, 92, 150) : QColor(grey, grey, grey + 5, neptune ? 140 : 170);
    ringArcs(p, c, radii, rings.squash, color, jupiter ? 2.5 : 1.0, false, rings.turn);
    if (neptune)
        ringArcs(p, c, {r * 2.235}, rings.squash, QColor(grey, grey, grey + 5, 45), r * 0.13, false);
    const QColor epsilon(grey + 10, grey + 10, grey + 14, 220);
    if (!jupiter && !neptune)
        ringArcs(p, c, {r * 2.0}, rings.squash, epsilon, 1.6, false, rings.turn);
    GlobeView v = giant(body);
    v.lat = rings.viewLat;
    v.rot = -rings.turn;
    globeAt(p, ctx, v, c, r);
    ringArcs(p, c, radii, rings.squash, color, jupiter ? 2.5 : 1.0, true, rings.turn);
    if (neptune) {
        // Lassell, the fifth ring: a broad, faint sheet out to Arago.
        const QColor sheet(grey, grey, grey + 5, 45);
        ringArcs(p, c, {r * 2.235}, rings.squash, sheet, r * 0.13, true);
        // The outermost ring, Adams, is clumped into a few brighter arcs.
        const double outer = radii.constLast();
        p.setPen(QPen(QColor(grey + 45, grey + 45, grey + 50, 230), 2.0, Qt::SolidLine, Qt::RoundCap));
        for (int start : {206, 216, 224})
            p.drawArc(QRectF(c.x() - outer, c.y() - outer * rings.squash, 2 * outer, 2 * outer * rings.squash), start * 16, 6 * 16);
    } else if (!jupiter) { // Uranus's widest, outermost ring, epsilon: a little wider
        ringArcs(p, c, {r * 2.0}, rings.squash, epsilon, 1.6, true, rings.turn);
    }
    p.end();
    return Artifact::picture(image);
}

Artifact cloudLayers(const AssetRequest &request, AssetContext &)
{
    const QSize size = request.size(QSize(480, 560));
    const double w = size.width(), h = size.height();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient deep(0, 0, 0, h);
    deep.setColorAt(0, QColor(10, 14, 40));
    deep.setColorAt(0.5, QColor(90, 60, 50));
    deep.setColorAt(1, QColor(150, 70, 40));
    p.fillRect(image.rect(), deep);
    // Three decks of clouds, one above the other.
    // Their names, and the ends of the temperature bar, are captions of the body table.
    struct Deck {
        double y;
        QColor color;
    };
    const QList<Deck> decks{{0.25, QColor(245, 245, 240)}, {0.52, QColor(200, 130, 70)}, {0.78, QColor(200, 220, 245)}};
    Rng rng(11);
    for (const Deck &d : decks) {
        p.setPen(Qt::NoPen);
        p.setBrush(d.color);
        for (int i = 0; i < 26; ++i) {
            const QPointF at(rng.range(w * 0.3, w * 1.02), h * d.y + rng.range(-h * 0.025, h * 0.025));
            p.drawEllipse(at, w * rng.range(0.04, 0.08), h * rng.range(0.02, 0.035));
        }
    }
    // Colder at the top, warmer below.
    QLinearGradient temp(0, h * 0.08, 0, h * 0.92);
    temp.setColorAt(0, QColor(80, 140, 255));
    temp.setColorAt(1, QColor(255, 70, 40));
    p.setBrush(temp);
    p.drawRoundedRect(QRectF(w * 0.92, h * 0.09, w * 0.035, h * 0.82), 4, 4);
    p.end();
    return Artifact::picture(image);
}

// Neptune's Great Dark Spot: a dark oval with a clear edge, its bright white companion
// clouds of methane ice along its southern edge and at its western tip.
void darkSpot(QPainter &p, QPointF c, double halfWidth)
{
    const double a = halfWidth, b = halfWidth * 0.5;
    p.save();
    p.translate(c);
    p.rotate(-6);
    // Darkest in the middle; its rim fades into the blue clouds over a tenth of its width,
    // as a storm in the clouds does, not a hole cut in them.
    p.save();
    p.scale(1.0, b / a);
    QRadialGradient dark(QPointF(0, 0), a * 1.1);
    dark.setColorAt(0, QColor(14, 22, 70));
    dark.setColorAt(0.7, QColor(22, 36, 100));
    dark.setColorAt(0.86, QColor(30, 50, 128, 235));
    dark.setColorAt(1, QColor(40, 70, 160, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(dark);
    p.drawEllipse(QPointF(0, 0), a * 1.1, a * 1.1);
    p.restore();
    p.setPen(Qt::NoPen);
    // Companion clouds: soft-edged white streaks hugging the southern rim.
    const struct { double x, y, rx, ry; } clouds[] = {
        {-0.55, 1.15, 0.45, 0.10}, {0.05, 1.22, 0.55, 0.09}, {0.62, 1.08, 0.30, 0.08}, {-1.08, 0.35, 0.14, 0.22}};
    for (const auto &cl : clouds) {
        const QPointF at(cl.x * a, cl.y * b);
        QRadialGradient white(QPointF(0, 0), 1.0);
        white.setColorAt(0, QColor(255, 255, 255, 250));
        white.setColorAt(0.6, QColor(245, 250, 255, 200));
        white.setColorAt(1, QColor(230, 240, 255, 0));
        p.save();
        p.translate(at);
        p.scale(cl.rx * a, cl.ry * a);
        p.setBrush(white);
        p.drawEllipse(QPointF(0, 0), 1.0, 1.0);
        p.restore();
    }
    p.restore();
}

Artifact stormCompare(const AssetRequest &request, AssetContext &ctx)
{
    if (request.text(QStringLiteral("body")) == QLatin1String("neptune")) {
        // The storm drawn sharp over the map's blurred smear, as wide as the Earth.
        const QSize size = request.size(QSize(600, 427));
        const bool withEarth = request.text(QStringLiteral("earth"), QStringLiteral("yes")) != QLatin1String("no");
        const ComparisonLayout::DarkSpot place = ComparisonLayout::darkSpot(size, withEarth);
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        GlobeView v = giant(QStringLiteral("neptune"));
        v.lon = 60;
        v.lat = -14;
        const QSize half(size.width() / 2, size.height() / 2);
        p.drawImage(QRectF(QPointF(0, 0), QSizeF(size)), ctx.globe(v, half, place.spot / 2, place.planetRadius / 2));
        darkSpot(p, place.spot, place.halfWidth);
        if (withEarth)
            globeAt(p, ctx, giant(QStringLiteral("earth")), place.earth.centre, place.earth.radius);
        p.end();
        return Artifact::picture(image);
    }
    const QSize size = request.size(QSize(600, 400));
    const QString body = request.text(QStringLiteral("body"), QStringLiteral("jupiter"));
    const bool jupiter = body == QLatin1String("jupiter");
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    GlobeView v = giant(body);
    // Where the Great Red Spot and the Great Dark Spot lie on the maps.
    v.lon = jupiter ? -92 : 60;
    v.lat = jupiter ? -22 : -14;
    // A close view, drawn at half size and enlarged smoothly (the maps are coarse).
    const double radius = std::min(size.width(), size.height()) * (jupiter ? 1.9 : 1.5);
    const QSize half(size.width() / 2, size.height() / 2);
    p.drawImage(QRectF(QPointF(0, 0), QSizeF(size)),
                ctx.globe(v, half, QPointF(half.width() * 0.4, half.height() / 2.0), radius / 2));
    // The Earth at the same scale, for size.
    const double er = radius * SizeComparison::radiusKm(QStringLiteral("earth")) / SizeComparison::radiusKm(body);
    globeAt(p, ctx, giant(QStringLiteral("earth")), QPointF(size.width() * 0.8, size.height() * 0.5), er);
    p.end();
    return Artifact::picture(image);
}

Artifact moonShadow(const AssetRequest &request, AssetContext &ctx)
{
    QImage image = space(request, QSize(560, 560), ctx);
    const double w = image.width();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(w * 0.5, w * 0.5);
    const double r = w * 0.4;
    GlobeView v = giant(QStringLiteral("jupiter"));
    v.phase = 12;
    v.lon = 20;
    globeAt(p, ctx, v, c, r);
    // Io in front of the planet and its round black shadow on the clouds.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 235));
    p.drawEllipse(c + QPointF(-r * 0.28, -r * 0.2), r * 0.045, r * 0.043);
    GlobeView io;
    io.body = QStringLiteral("io");
    io.phase = 12;
    io.tilt = 190;
    globeAt(p, ctx, io, c + QPointF(r * 0.02, -r * 0.23), r * 0.052);
    p.end();
    return Artifact::picture(image);
}

Artifact jupiterPlanets(const AssetRequest &request, AssetContext &ctx)
{
    QImage image = space(request, QSize(600, 400), ctx);
    const double w = image.width(), h = image.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Jupiter, partly beyond the left edge, and the other planets at the same scale from
    // the biggest to the smallest: Saturn with its rings, then the rest.
    const double R = h * 0.30;
    const QPointF jc(R * 0.35, h * 0.5);
    globeAt(p, ctx, giant(QStringLiteral("jupiter")), jc, R);
    const double jupiterKm = SizeComparison::radiusKm(QStringLiteral("jupiter"));
    const double saturnGlobe = R * SizeComparison::radiusKm(QStringLiteral("saturn")) / jupiterKm;
    const double saturnRings = saturnGlobe * BodyTable::look(QStringLiteral("saturn")).ringOuter;
    const QPointF sc(jc.x() + R + w * 0.015 + saturnRings, h * 0.5);
    // The renderer is told the reach of everything it draws round Saturn, faint outer rings
    // included: draw once, measure the globe from its middle down to its lower edge (the
    // rings pass behind it there; seen from 15 degrees the flattened globe shows 0.909 of
    // its radius that way), and draw again so that the globe itself has the true size.
    const auto render = [&](double reach) {
        const int side = int(std::ceil(reach * 2.6));
        const QPointF corner(std::floor(sc.x() - side / 2.0), std::floor(sc.y() - side / 2.0));
        return std::pair{corner, ctx.saturn(QSize(side, side), sc - corner, reach, -15, 13)};
    };
    auto [corner, saturn] = render(saturnRings);
    const QPoint middle = (sc - corner).toPoint();
    int down = 0;
    while (middle.y() + down < saturn.height() && qAlpha(saturn.pixel(middle.x(), middle.y() + down)) > 128)
        ++down;
    const double seen = down / 0.909;
    if (seen > 4 && std::abs(seen / saturnGlobe - 1) > 0.03)
        std::tie(corner, saturn) = render(saturnRings * saturnGlobe / seen);
    p.drawImage(corner, saturn);
    const QList<QPair<QString, QPointF>> others{
        {QStringLiteral("uranus"), {0.81, 0.26}},  {QStringLiteral("neptune"), {0.81, 0.74}},
        {QStringLiteral("earth"), {0.94, 0.22}},   {QStringLiteral("venus"), {0.94, 0.40}},
        {QStringLiteral("mars"), {0.94, 0.58}},    {QStringLiteral("mercury"), {0.94, 0.74}}};
    for (const auto &o : others) {
        GlobeView v = giant(o.first == QLatin1String("mercury") ? QStringLiteral("mercurygrey") : o.first);
        if (o.first == QLatin1String("uranus"))
            v.lat = -70;
        const double r = R * SizeComparison::radiusKm(o.first) / jupiterKm;
        globeAt(p, ctx, v, QPointF(w * o.second.x(), h * o.second.y()), std::max(1.5, r));
    }
    p.end();
    return Artifact::picture(image);
}

Artifact ringTilt(const AssetRequest &request, AssetContext &ctx)
{
    QImage image = space(request, QSize(640, 240), ctx);
    const double w = image.width(), h = image.height();
    QPainter p(&image);
    // Every fifteen years or so the Earth passes through the plane of Saturn's rings: we
    // see them from below, edge on, from above. From the Earth we always look at nearly
    // the side the Sun lights. The renderer's Sun lights the rings' south face, so the view
    // from above is the view from below turned upside down.
    const QList<double> latitudes{-27, -0.5, 27};
    const double slot = w / latitudes.size();
    for (int i = 0; i < latitudes.size(); ++i) {
        const QSize box{int(slot), int(h)};
        const QPointF local(box.width() / 2.0, box.height() / 2.0);
        QImage saturn = ctx.saturn(box, local, box.width() * 0.47, -std::abs(latitudes[i]), 13);
        if (latitudes[i] > 0)
            saturn = saturn.mirrored(false, true);
        p.drawImage(QPointF(i * slot, 0), saturn);
        if (i + 1 < latitudes.size())
            PainterKit::arrow(p, QPointF((i + 0.86) * slot, h * 0.9), QPointF((i + 1.14) * slot, h * 0.9),
                              QColor(255, 255, 255, 140), 1.5, 8);
    }
    p.end();
    return Artifact::picture(image);
}

} // namespace

void GiantPlanets::addTo(RecipeBook &book)
{
    book.add(QStringLiteral("ringedplanet"), ringedPlanet);
    book.add(QStringLiteral("cloudlayers"), cloudLayers);
    book.add(QStringLiteral("stormcompare"), stormCompare);
    book.add(QStringLiteral("moonshadow"), moonShadow);
    book.add(QStringLiteral("jupiterplanets"), jupiterPlanets);
    book.add(QStringLiteral("ringtilt"), ringTilt);
}
