/*
 * Paints seven pictures of the Sun and its effects, and registers each under a name in the recipe
 * book. The two surface close-ups compute every pixel from cellular noise at half size and are
 * then enlarged. The other five are painted in layers from back to front, so the order of drawing
 * decides what hides what. Positions are mostly fractions of the picture's width and height.
 * Random details come from constant seeds, so adding or reordering draws rearranges everything
 * drawn after them from the same generator.
 */
#include "sunscenes.h"

#include "assetcontext.h"
#include "assetrequest.h"
#include "bodyplaces.h"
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

namespace {

// The Sun's surface seen close up: bright granules parted by dark lanes (cellular noise),
// with a sunspot of the given radius at spot (none when radius is 0).
QImage surface(QSize size, double cell, QPointF spot, double spotR, uint32_t seed)
{
    QImage image(size, QImage::Format_RGB32);
    // Shifts noise from -1..1 to 0..1. The result depends on the cell alone, so all pixels agree
    // on each granule: k 0 and 1 place its centre inside the cell, k 2 sets its brightness.
    const auto jitter = [seed](int i, int j, int k) {
        return (Noise::value(i * 1.7, j * 1.3, k * 2.1 + 0.5, seed) + 1) * 0.5;
    };
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // Bends the grid by up to about a third of a cell so that the lanes do not look ruled.
            // The 40 is in pixels of this image, so the bends do not grow with the cell size.
            const double wx = x / cell + 0.35 * Noise::value(x / 40.0, y / 40.0, 1, seed + 1);
            const double wy = y / cell + 0.35 * Noise::value(x / 40.0, y / 40.0, 2, seed + 1);
            const int ci = int(std::floor(wx)), cj = int(std::floor(wy));
            // Nearest and second nearest centre, in cells. The 9 lies beyond anything the nine
            // cells searched can give, so the first centre always replaces it.
            double f1 = 9, f2 = 9;
            double cellBright = 0;
            for (int dj = -1; dj <= 1; ++dj) {
                for (int di = -1; di <= 1; ++di) {
                    const double px = ci + di + jitter(ci + di, cj + dj, 0);
                    const double py = cj + dj + jitter(ci + di, cj + dj, 1);
                    const double d = std::hypot(wx - px, wy - py);
                    if (d < f1) {
                        // The old nearest must move to second place before it is overwritten.
                        f2 = f1;
                        f1 = d;
                        cellBright = jitter(ci + di, cj + dj, 2);
                    } else if (d < f2) {
                        f2 = d;
                    }
                }
            }
            // Each granule is bright and a little darker at its edge; narrow dark lanes part them.
            const double t = qBound(0.0, (f2 - f1) / 0.10, 1.0);
            // The two distances are equal on the border between two granules, so lane is 0 there
            // and reaches 1 once they differ by 0.10. A difference of 0.05 gives t 0.5 and lane
            // 0.5, which dims the pixel to 69 percent.
            const double lane = t * t * (3 - 2 * t);
            double b = (0.82 + 0.18 * cellBright - 0.22 * f1) * (0.38 + 0.62 * lane);
            if (spotR > 0) {
                const double dx = x - spot.x(), dy = y - spot.y();
                const double d = std::hypot(dx, dy) / spotR;
                const double angle = std::atan2(dy, dx);
                // Sampling the noise around a circle avoids a seam where atan2 jumps from pi to
                // -pi. It changes fast with the angle and slowly with the distance, which draws
                // streaks running outwards.
                const double fibres = 0.5 + 0.5 * Noise::value(std::cos(angle) * 14, std::sin(angle) * 14, d * 2, seed + 2);
                if (d < 1.0) {
                    // The dark core is full up to 0.45 of the radius and gone at 0.55; at 0.5 it
                    // is half strength.
                    const double umbra = d < 0.45 ? 1.0 : qBound(0.0, (0.55 - d) / 0.1, 1.0);
                    const double pen = 0.42 + 0.25 * fibres;
                    // The streaked ring replaces the granules over the outer 8 percent of the
                    // radius: at d 0.96 the two are mixed equally. The core goes on afterwards,
                    // since it must darken the ring too.
                    b = b * (1 - qBound(0.0, (1.0 - d) / 0.08, 1.0)) + pen * qBound(0.0, (1.0 - d) / 0.08, 1.0);
                    b = b * (1 - umbra) + 0.08 * umbra;
                }
            }
            // Blue falls off fastest and red slowest, so dark places turn red-brown instead of
            // grey. Brightness 1 gives 255, 215, 95, while the core's 0.08 gives 92, 8, 0.
            line[x] = qRgb(qBound(0, int(255 * std::min(1.0, 0.3 + 0.8 * b)), 255),
                           qBound(0, int(215 * std::pow(b, 1.3)), 255), qBound(0, int(95 * b * b), 255));
        }
    }
    return image;
}

// Drawn at half size and enlarged smoothly, which softens the cells as a telescope does.
QImage softSurface(QSize size, double cellsAcross, QPointF spot, double spotR, uint32_t seed)
{
    // The spot's place and radius are halved with the picture, and the cell width is taken from
    // the half width. At 600 across with 18 cells, a cell is 16.7 pixels here and 33.3 after
    // enlarging.
    const QSize half(size.width() / 2, size.height() / 2);
    return surface(half, half.width() / cellsAcross, spot / 2, spotR / 2, seed)
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

Artifact granulation(const AssetRequest &request, AssetContext &)
{
    const QSize size = request.size(QSize(600, 450));
    // At 600 by 450 the spot has a radius of 72 around (468, 315), about four granules wide and
    // wholly inside the picture.
    return Artifact::picture(softSurface(size, 18, QPointF(size.width() * 0.78, size.height() * 0.7),
                                         size.width() * 0.12, 301));
}

Artifact sunspot(const AssetRequest &request, AssetContext &)
{
    const QSize size = request.size(QSize(480, 360));
    return Artifact::picture(softSurface(size, 22, QPointF(size.width() * 0.5, size.height() * 0.5),
                                         size.height() * 0.38, 302));
}

// A great arch of glowing gas, made of soft puffs along a curve.
void arch(QPainter &p, const QPainterPath &path, double thick, Rng &rng, const QColor &core)
{
    p.setPen(Qt::NoPen);
    // The 161 puffs overlap into one band. Each fades to the same colour at zero alpha, so its rim
    // does not darken.
    for (int k = 0; k <= 160; ++k) {
        const QPointF at = path.pointAtPercent(k / 160.0) + QPointF(rng.range(-1, 1), rng.range(-1, 1)) * thick * 0.4;
        const double r = thick * rng.range(0.6, 1.5);
        QRadialGradient g(at, r);
        QColor c = core;
        c.setAlpha(120);
        g.setColorAt(0, c);
        c.setAlpha(0);
        g.setColorAt(1, c);
        p.setBrush(g);
        p.drawEllipse(at, r, r);
    }
}

// Draws the glow first and the globe over it. Whatever should seem to rise from behind the Sun's
// edge must be painted before this call, and whatever lies on its face after it.
void limb(QPainter &p, AssetContext &ctx, QSize size, QPointF c, double r)
{
    PainterKit::sunGlow(p, c, r, 1.0);
    GlobeView sun;
    sun.body = QStringLiteral("sun");
    sun.emissive = true;
    sun.lat = 20;
    p.drawImage(0, 0, ctx.globe(sun, size, c, r));
}

Artifact prominence(const AssetRequest &request, AssetContext &ctx)
{
    const QSize size = request.size(QSize(560, 420));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    // The centre lies far below the picture, so only a shallow arc shows, its top at 3.2 - 2.6 =
    // 0.6 of the height. The loop's feet, at 0.62 and 0.63, end just inside the disc, which then
    // covers them.
    const QPointF c(w * 0.5, h * 3.2);
    const double r = h * 2.6;
    Rng rng(14);
    QPainterPath loop(QPointF(w * 0.3, h * 0.62));
    loop.cubicTo(QPointF(w * 0.22, h * 0.05), QPointF(w * 0.78, h * 0.0), QPointF(w * 0.68, h * 0.63));
    arch(p, loop, h * 0.05, rng, QColor(255, 80, 50));
    // A paler pass at half the thickness gives the arch a hot middle. It goes on with the same
    // generator, so its puffs do not repeat the first pass.
    arch(p, loop, h * 0.025, rng, QColor(255, 170, 120));
    limb(p, ctx, size, c, r);
    // QImage makes a full copy of its pixels if it is copied while a painter is active on it, so
    // painting ends first.
    p.end();
    return Artifact::picture(image);
}

Artifact flare(const AssetRequest &request, AssetContext &ctx)
{
    const QSize size = request.size(QSize(480, 360));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    // The centre is off the left side, and the Sun's edge reaches -0.25 + 0.6 = 0.35 of the width,
    // leaving the right for the cloud.
    const QPointF c(-w * 0.25, h * 0.6);
    const double r = w * 0.6;
    // The cloud of gas thrown out into space, then the Sun with the bright flash.
    Rng rng(22);
    for (int i = 0; i < 220; ++i) {
        // Angles are in radians and y points down, so negative ones lie above the centre. Starting
        // at 1.15 radii keeps a dark gap between the Sun's edge and most of the cloud.
        const double a = rng.range(-0.55, 0.35), d = r * rng.range(1.15, 1.75);
        const QPointF at = c + QPointF(std::cos(a), std::sin(a)) * d;
        const double s = h * rng.range(0.02, 0.07);
        QRadialGradient g(at, s);
        g.setColorAt(0, QColor(255, 150, 90, 70));
        g.setColorAt(1, QColor(255, 100, 60, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(at, s, s);
    }
    limb(p, ctx, size, c, r);
    // Painted after the globe, which would otherwise cover it, and at 0.96 of the radius so that
    // it sits just inside the edge.
    PainterKit::glowDot(p, c + QPointF(std::cos(-0.15), std::sin(-0.15)) * r * 0.96, h * 0.05, QColor(255, 255, 235), 4);
    p.end();
    return Artifact::picture(image);
}

Artifact coronaPhoto(const AssetRequest &request, AssetContext &)
{
    const QSize size = request.size(QSize(520, 520));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    const double r = BodyPlaces::coronaMoonRadius(size);
    PainterKit::corona(p, c, r, 1717, 0.95);
    PainterKit::prominences(p, c, r, 5, 18);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(4, 4, 6));
    // The dark disc comes last to hide the inner ends of the corona and prominences. The extra 1
    // percent covers the seam at the edge.
    p.drawEllipse(c, r * 1.01, r * 1.01);
    p.end();
    return Artifact::picture(image);
}

Artifact aurora(const AssetRequest &request, AssetContext &ctx)
{
    const QSize size = request.size(QSize(600, 400));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    ctx.stars().fill(image, 1616, 0.6);
    const double w = size.width(), h = size.height();
    // Curtains of light: columns whose brightness and height follow slow waves.
    QImage glow(size, QImage::Format_ARGB32_Premultiplied);
    glow.fill(Qt::transparent);
    for (int x = 0; x < size.width(); ++x) {
        const double base = h * (0.55 + 0.12 * Noise::fbm(x / 160.0, 0.3, 0.9, 61, 3));
        // The curtain is 0.25 to 0.45 of the height tall while the noise stays within -1 to 1, so
        // the division by base - top below is never by zero.
        const double top = base - h * (0.25 + 0.2 * (0.5 + 0.5 * Noise::fbm(x / 90.0, 1.3, 0.2, 62, 3)));
        const double rays = 0.55 + 0.45 * Noise::value(x / 3.5, 0.1, 0.7, 63);
        for (int y = int(std::max(0.0, top)); y < int(base) && y < size.height(); ++y) {
            const double t = (base - y) / (base - top); // 0 at the bottom edge, 1 at the top
            // Light fades towards the top, and the second factor softens the bottom edge over 2
            // percent of the height, 8 pixels at 400.
            const double a = rays * std::pow(1 - t, 0.7) * std::min(1.0, (base - y) / (h * 0.02));
            const QColor c = QColor::fromRgbF(0.25 + 0.5 * t * t, 1.0 - 0.55 * t, 0.45 + 0.35 * t, qBound(0.0, a * 0.75, 1.0));
            glow.setPixelColor(x, y, c);
        }
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    p.drawImage(0, 0, glow);
    // Adding the curtains let the stars shine through them. The land must cover instead, or its
    // dark colours would merely brighten the sky.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Snowy hills and dark fir trees.
    QPainterPath land(QPointF(0, h));
    for (int x = 0; x <= int(w); x += 4)
        land.lineTo(x, h * (0.86 - 0.05 * Noise::fbm(x / 150.0, 0.2, 0.4, 64, 3)));
    land.lineTo(w, h);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 80, 90));
    p.drawPath(land);
    Rng rng(65);
    p.setBrush(QColor(5, 12, 10));
    for (int i = 0; i < 14; ++i) {
        // With th at 40 in a picture 400 high, the tip is at 320, the foot at 368 and the width
        // 16. The feet stand below the lowest hill line, about 0.91 of the height, so no tree
        // floats.
        const double x = rng.range(0, w), th = h * rng.range(0.08, 0.16), tw = th * 0.4;
        QPainterPath tree(QPointF(x, h * 0.9 - th));
        tree.lineTo(x + tw / 2, h * 0.92);
        tree.lineTo(x - tw / 2, h * 0.92);
        tree.closeSubpath();
        p.drawPath(tree);
    }
    p.end();
    return Artifact::picture(image);
}

Artifact sunset(const AssetRequest &request, AssetContext &)
{
    const QSize size = request.size(QSize(480, 360));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height(), sea = h * 0.66;
    QLinearGradient sky(0, 0, 0, sea);
    sky.setColorAt(0, QColor(40, 30, 90));
    sky.setColorAt(0.55, QColor(220, 90, 60));
    sky.setColorAt(1, QColor(255, 190, 90));
    p.fillRect(QRectF(0, 0, w, sea), sky);
    const QPointF sun(w * 0.5, sea);
    const double r = h * 0.13;
    QRadialGradient halo(sun, r * 3);
    halo.setColorAt(0, QColor(255, 230, 150, 200));
    halo.setColorAt(1, QColor(255, 150, 60, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(sun, r * 3, r * 3);
    p.setBrush(QColor(255, 235, 170));
    p.drawEllipse(sun, r, r);
    QLinearGradient water(0, sea, 0, h);
    water.setColorAt(0, QColor(150, 60, 70));
    water.setColorAt(1, QColor(20, 20, 50));
    // Covers the lower halves of the halo and disc, which are centred on the horizon, leaving a
    // half-set Sun.
    p.fillRect(QRectF(0, sea, w, h - sea), water);
    // The Sun's glittering path on the waves.
    Rng rng(21);
    for (int i = 0; i < 90; ++i) {
        // The power crowds the glints towards the horizon: a draw of 0.5 lands 38 percent of the
        // way down. The spread below widens from 0.6 to 2.8 radii, or 28 to 131 pixels at a height
        // of 360.
        const double y = sea + (h - sea) * std::pow(rng.uniform(), 1.4);
        const double spread = r * (0.6 + 2.2 * (y - sea) / (h - sea));
        const double x = sun.x() + rng.range(-spread, spread);
        p.setBrush(QColor(255, 220, 140, int(rng.range(90, 220))));
        p.drawRoundedRect(QRectF(x, y, rng.range(6, 22), 2.2), 1, 1);
    }
    p.end();
    return Artifact::picture(image);
}

} // namespace

// The drawing functions are private to this file, so these names are the only way to reach them.
void SunScenes::addTo(RecipeBook &book)
{
    book.add(QStringLiteral("granulation"), granulation);
    book.add(QStringLiteral("sunspot"), sunspot);
    book.add(QStringLiteral("prominence"), prominence);
    book.add(QStringLiteral("flare"), flare);
    book.add(QStringLiteral("coronaphoto"), coronaPhoto);
    book.add(QStringLiteral("aurora"), aurora);
    book.add(QStringLiteral("sunset"), sunset);
}
