/*
 * Paints five pictures of what can be seen from the ground or through an eyepiece, and registers
 * them by name in a recipe book. Each recipe reads its size, and in some cases a kind or planet,
 * from the request, fills an image, paints on it from back to front with one QPainter, and ends
 * that painter before handing the image over as an artifact. The order of painting carries the
 * depth: sky and stars first, then bodies, then land or roofs that cover what lies below the
 * horizon. Nothing is shared between recipes but the small helpers, and scattered details come
 * from seeded generators rather than from the clock.
 */
#include "skyviews.h"

#include "assetcontext.h"
#include "assetrequest.h"
#include "bodyplaces.h"
#include "instruments.h"
#include "noise.h"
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

// Renders the globe in a small square of its own and keeps its centre exact to a fraction of a
// pixel. The square lands on whole pixels, so the image is not resampled, and the fraction goes
// into the globe's local centre instead. With c.x = 100.3 and r = 15, half is 17 + 3 = 20: the
// square starts at x = 80, the local centre is 20.3, and the two add up to 100.3 again.
void globeAt(QPainter &p, AssetContext &ctx, const GlobeView &v, QPointF c, double r)
{
    const int half = int(std::ceil(r * 1.1)) + 3;
    const QPointF local(c.x() - std::floor(c.x()) + half, c.y() - std::floor(c.y()) + half);
    p.drawImage(QPointF(std::floor(c.x()) - half, std::floor(c.y()) - half),
                ctx.globe(v, QSize(2 * half, 2 * half), local, r));
}

// Fills everything below a noisy ridge down to the bottom edge. Level is a share of the height
// measured from the top: 0.92 at 480 pixels high puts the ridge at 0.89 * 480 = 427 where the
// noise is zero. The noise runs over pixels, not shares, so a wider picture shows more hills
// rather than broader ones. The painter keeps the pen and brush set here.
void landscape(QPainter &p, QSize size, double level, const QColor &color, uint32_t seed)
{
    QPainterPath land(QPointF(0, size.height()));
    for (int x = 0; x <= size.width(); x += 4)
        land.lineTo(x, size.height() * (level - 0.03 * (1 + Noise::fbm(x / 120.0, 0.3, 0.7, seed, 4))));
    land.lineTo(size.width(), size.height());
    land.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(land);
}

QImage nightCanvas(QSize size, uint64_t seed, int stars)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    PainterKit::nightSky(image, seed, stars, QColor(4, 8, 28), QColor(16, 26, 60));
    return image;
}

// An unknown kind falls through to the telescope. The context is unused but keeps the signature
// the same as the other recipes.
Artifact instrument(const AssetRequest &request, AssetContext &)
{
    const QString kind = request.text(QStringLiteral("kind"), QStringLiteral("telescope"));
    const QSize size = request.size(QSize(480, 480));
    QImage image = nightCanvas(size, Rng::hashName(request.path), size.width() / 3);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    if (kind == QLatin1String("binoculars")) {
        Instruments::binoculars(p, QRectF(w * 0.08, h * 0.12, w * 0.84, h * 0.8));
    } else if (kind == QLatin1String("observatory")) {
        PainterKit::glowDot(p, QPointF(w * 0.82, h * 0.16), w * 0.035, QColor(250, 250, 230), 3);
        // The land goes down before the building, so that the observatory stands in front of the
        // ridge.
        landscape(p, size, 0.92, QColor(10, 20, 14), 5);
        Instruments::observatory(p, QRectF(w * 0.12, h * 0.12, w * 0.76, h * 0.8));
    } else {
        landscape(p, size, 0.93, QColor(12, 22, 16), 6);
        Instruments::telescope(p, QRectF(w * 0.1, h * 0.1, w * 0.8, h * 0.85), 35);
    }
    p.end();
    return Artifact::picture(image);
}

Artifact eyepiece(const AssetRequest &request, AssetContext &ctx)
{
    const QSize size = request.size(QSize(480, 480));
    const QString planet = request.text(QStringLiteral("planet"), QStringLiteral("saturn"));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(18, 18, 22));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    const QPointF c(w / 2, h / 2);
    const double field = std::min(w, h) * 0.44;
    // The round field of view of the eyepiece, dark, with a few faint stars.
    QPainterPath circle;
    circle.addEllipse(c, field, field);
    p.setClipPath(circle);
    // The clip cuts off the stars scattered over the whole rectangle that fall outside the round
    // field.
    p.fillRect(image.rect(), QColor(2, 3, 6));
    Rng rng(Rng::hashName(request.path));
    for (int i = 0; i < 14; ++i)
        StarField::drawStar(p, QPointF(rng.range(0, w), rng.range(0, h)), rng.range(3.5, 6), QColor(240, 240, 255), 0.9);
    if (planet == QLatin1String("saturn")) {
        // The box reaches 0.7 of the field to each side of the centre, while the globe's radius is
        // 0.36 of it; the rest is room for the rings.
        const QSize box(int(field * 1.4), int(field * 1.4));
        p.drawImage(c - QPointF(box.width() / 2.0, box.height() / 2.0),
                    ctx.saturn(box, QPointF(box.width() / 2.0, box.height() / 2.0), field * 0.36, -24, 13));
    } else if (planet == QLatin1String("uranus")) {
        GlobeView v;
        v.body = QStringLiteral("uranus");
        v.lat = -70;
        v.phase = 3;
        v.tint = QColor(200, 245, 255);
        v.saturation = 1.6;
        globeAt(p, ctx, v, c, field * 0.06);
    } else {
        // Any other planet name ends up here as Jupiter.
        GlobeView v;
        v.body = QStringLiteral("jupiter");
        v.contrast = 1.4;
        v.phase = 8;
        globeAt(p, ctx, v, c, field * 0.16);
        // The four big moons in a line, as Galileo saw them.
        for (double x : {-0.62, -0.33, 0.41, 0.78})
            PainterKit::glowDot(p, c + QPointF(field * x, field * 0.01), field * 0.012, QColor(240, 236, 220), 2.5);
    }
    // The clip has to go before the rim is drawn, because most of the rim lies outside the field.
    p.setClipping(false);
    // Vignetting at the edge of the field and the eyepiece's black rim.
    QRadialGradient edge(c, field);
    // Inside 0.8 of the radius the gradient holds its first, transparent colour, so the middle
    // stays untouched; at 0.9 the black has reached alpha 110.
    edge.setColorAt(0.8, QColor(0, 0, 0, 0));
    edge.setColorAt(1.0, QColor(0, 0, 0, 220));
    p.setPen(Qt::NoPen);
    p.setBrush(edge);
    p.drawEllipse(c, field, field);
    p.setPen(QPen(QColor(50, 50, 56), field * 0.05));
    p.setBrush(Qt::NoBrush);
    // The pen is 0.05 of the field wide, so the rim covers 0.995 to 1.045 of its radius and
    // overlaps the edge without a gap.
    p.drawEllipse(c, field * 1.02, field * 1.02);
    p.end();
    return Artifact::picture(image);
}

Artifact planetSky(const AssetRequest &request, AssetContext &ctx)
{
    const QSize size = request.size(QSize(560, 420));
    const QString planet = request.text(QStringLiteral("planet"), QStringLiteral("mars"));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter p(&image);
    PainterKit::sky(p, image.rect(), QColor(2, 4, 14), QColor(14, 22, 48));
    p.setRenderHint(QPainter::Antialiasing);
    // Scorpius and Sagittarius low in the south, where the planets often stand.
    StarField::draw(p, ctx.stars().project(size, 17.4, -24, 60, 10), 1.0);
    // Only the colour depends on the planet: anything but Mars gets the pale yellow, at the same
    // fixed place.
    const QColor color = planet == QLatin1String("mars") ? QColor(255, 120, 70) : QColor(255, 236, 170);
    PainterKit::glowDot(p, QPointF(size.width() * 0.58, size.height() * 0.34), size.width() * 0.008, color, 6);
    landscape(p, size, 0.86, QColor(6, 10, 8), 8);
    p.end();
    return Artifact::picture(image);
}

Artifact innerSky(const AssetRequest &request, AssetContext &ctx)
{
    const QSize size = request.size(QSize(801, 561));
    QImage image = ctx.starSky(size, request.path, 0.45);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    // The Sun just off the lower left corner, and Mercury's small orbit around it.
    const QPointF sunC(-w * 0.06, h * 1.04);
    PainterKit::sunGlow(p, sunC, h * 0.2, 1.0);
    GlobeView sun;
    sun.body = QStringLiteral("sun");
    sun.emissive = true;
    // The centre lies outside the picture, so the globe is rendered in a window of the picture's
    // size, of which only the Sun's upper right part shows.
    p.drawImage(0, 0, ctx.globe(sun, size, sunC, h * 0.2));
    p.setPen(QPen(QColor(200, 200, 255, 60), 1.5, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(sunC, h * 0.55, h * 0.55);
    GlobeView mercury;
    mercury.body = QStringLiteral("mercurygrey");
    mercury.phase = 60;
    // Seen from Mercury, at 52 degrees on the orbit, the Sun lies towards 52 + 180 = 232 degrees,
    // so this turns the lit side to it within 3 degrees. Change it together with the angle below.
    mercury.tilt = 235;
    const double a = qDegreesToRadians(52.0);
    globeAt(p, ctx, mercury, sunC + QPointF(std::cos(a), -std::sin(a)) * h * 0.55, h * 0.035);
    p.end();
    return Artifact::picture(image);
}

Artifact eveningSky(const AssetRequest &request, AssetContext &ctx)
{
    const QSize size = request.size(QSize(480, 352));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    QLinearGradient dusk(0, 0, 0, h);
    dusk.setColorAt(0.0, QColor(8, 16, 52));
    dusk.setColorAt(0.55, QColor(40, 60, 120));
    dusk.setColorAt(0.8, QColor(190, 110, 80));
    dusk.setColorAt(1.0, QColor(250, 170, 80));
    p.fillRect(image.rect(), dusk);
    // A fixed seed, so these stars do not depend on the request's path; they stay in the top 40
    // percent, where the dusk is still blue.
    Rng rng(12);
    for (int i = 0; i < 25; ++i)
        StarField::drawStar(p, QPointF(rng.range(0, w), rng.range(0, h * 0.4)), rng.range(3.5, 5.5), Qt::white, 0.7);
    // Venus, the brightest point of the evening sky, and below it the thin young Moon,
    // lit from the Sun under the horizon. The screen's labels point at both.
    PainterKit::glowDot(p, BodyPlaces::eveningVenus(size).centre, w * 0.009, QColor(255, 255, 240), 7);
    GlobeView moon;
    moon.body = QStringLiteral("moon");
    moon.phase = 118;
    moon.tilt = -60;
    moon.ambient = 0.14; // earthshine lights the dark part faintly
    const BodyPlaces::Body youngMoon = BodyPlaces::eveningMoon(size);
    // The twilight glows in the air in front of the Moon: its light adds to the sky's, so the
    // dark part shows as a faint grey against the sky, never darker than it.
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    globeAt(p, ctx, moon, youngMoon.centre, youngMoon.outer);
    // Left on Plus, the nearly black roofs would only add a little light to the glow instead of
    // covering it.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Roofs and trees against the glow.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 10, 16));
    QPainterPath town(QPointF(0, h));
    double x = 0;
    Rng town_rng(3);
    // Each house adds a left wall top, a gable peak and a right wall top, and the next starts at
    // the same x, which gives the upright step between them. The last one ends at or beyond the
    // right edge, so the closing line leaves no gap in the picture. Width is drawn before height
    // from the same generator; another draw in between would change the whole skyline.
    while (x < w) {
        const double bw = town_rng.range(w * 0.05, w * 0.12), bh = town_rng.range(h * 0.06, h * 0.16);
        town.lineTo(x, h * 0.95 - bh);
        town.lineTo(x + bw / 2, h * 0.95 - bh - bw * 0.35);
        town.lineTo(x + bw, h * 0.95 - bh);
        x += bw;
    }
    town.lineTo(w, h);
    town.closeSubpath();
    p.drawPath(town);
    p.end();
    return Artifact::picture(image);
}

} // namespace

void SkyViews::addTo(RecipeBook &book)
{
    book.add(QStringLiteral("instrument"), instrument);
    book.add(QStringLiteral("eyepiece"), eyepiece);
    book.add(QStringLiteral("planetsky"), planetSky);
    book.add(QStringLiteral("innersky"), innerSky);
    book.add(QStringLiteral("eveningsky"), eveningSky);
}
