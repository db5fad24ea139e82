#include "skywatching.h"

#include "assetcontext.h"
#include "assetrequest.h"
#include "eclipseart.h"
#include "instruments.h"
#include "noise.h"
#include "painterkit.h"
#include "recipebook.h"
#include "rng.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <cmath>

namespace {

using Pose = Instruments::Pose;

void hills(QPainter &p, QSize size, double level, const QColor &color, uint32_t seed)
{
    QPainterPath land(QPointF(0, size.height()));
    for (int x = 0; x <= size.width(); x += 4)
        land.lineTo(x, size.height() * level - size.height() * 0.04 * (1 + Noise::fbm(x / 110.0, 0.4, 0.1, seed, 4)));
    land.lineTo(size.width(), size.height());
    land.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(land);
}

void sunDisc(QPainter &p, AssetContext &ctx, QSize canvas, QPointF c, double r, bool glow = true)
{
    if (glow)
        PainterKit::sunGlow(p, c, r, 1.0);
    GlobeView sun;
    sun.body = QStringLiteral("sun");
    sun.emissive = true;
    p.drawImage(0, 0, ctx.globe(sun, canvas, c, r));
}

void night(QImage &image, uint64_t seed)
{
    PainterKit::nightSky(image, seed, image.width() * image.height() / 900, QColor(4, 8, 28), QColor(20, 30, 66));
}

Artifact scene(const AssetRequest &request, AssetContext &ctx)
{
    const QSize size = request.size(QSize(480, 480));
    const QString kind = request.text(QStringLiteral("kind"));
    const double w = size.width(), h = size.height();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    const uint64_t seed = Rng::hashName(request.path);
    if (kind == QLatin1String("warning") || kind == QLatin1String("projection") || kind == QLatin1String("glasses")) {
        QPainter sky(&image);
        PainterKit::sky(sky, image.rect(), QColor(60, 120, 210), QColor(170, 210, 245));
    } else if (kind == QLatin1String("filtered")) {
        image.fill(Qt::black);
    } else {
        night(image, seed);
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    if (kind == QLatin1String("nakedeye")) {
        PainterKit::glowDot(p, QPointF(w * 0.72, h * 0.22), w * 0.012, QColor(255, 250, 225), 7);
        hills(p, size, 0.86, QColor(8, 14, 10), 3);
        Instruments::child(p, QPointF(w * 0.3, h * 0.9), h * 0.5, Pose::Pointing, QColor(220, 70, 60));
    } else if (kind == QLatin1String("binocularchild")) {
        // The binoculars rest on a tripod, aimed at Jupiter: a bright "star" up to the right.
        const QPointF feet(w * 0.4, h * 0.93);
        const double u = h * 0.055; // the child's unit: a tenth of its height
        // Where the child holds the binoculars, 42 degrees up (as Instruments::child draws them).
        const double up = qDegreesToRadians(42.0);
        const QPointF facing(std::cos(up), -std::sin(up));
        const QPointF binoculars = feet + QPointF(0.4 * u, -8.75 * u) + facing * 1.9 * u;
        PainterKit::glowDot(p, binoculars + facing * (w * 0.85 - binoculars.x()) / facing.x(), w * 0.016,
                            QColor(255, 244, 214), 7);
        hills(p, size, 0.93, QColor(8, 14, 10), 4);
        // The tripod: a short post under the binoculars and three legs to the ground.
        const QPointF head = binoculars + QPointF(0, 0.9 * u);
        const double ground = feet.y() - 0.2 * u;
        p.setPen(QPen(QColor(150, 155, 165), 0.35 * u, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(binoculars, head);
        for (const double spread : {-2.2, 0.3, 2.4})
            p.drawLine(head, QPointF(head.x() + spread * u, ground + (spread > 0 && spread < 1 ? 0.3 * u : 0)));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 72, 80));
        p.drawRoundedRect(QRectF(head.x() - 0.6 * u, head.y() - 0.3 * u, 1.2 * u, 0.6 * u), 0.15 * u, 0.15 * u);
        Instruments::child(p, feet, h * 0.55, Pose::Binoculars, QColor(60, 110, 200));
    } else if (kind == QLatin1String("binocularview")) {
        p.fillRect(image.rect(), Qt::black);
        // Two overlapping round fields, as both eyes see them.
        QPainterPath view;
        view.addEllipse(QPointF(w * 0.36, h * 0.5), w * 0.3, w * 0.3);
        view.addEllipse(QPointF(w * 0.64, h * 0.5), w * 0.3, w * 0.3);
        view.setFillRule(Qt::WindingFill);
        p.setClipPath(view);
        QImage field(size, QImage::Format_ARGB32_Premultiplied);
        field.fill(Qt::black);
        night(field, seed);
        p.drawImage(0, 0, field);
        // Jupiter through the binoculars: a small bright disc with its four large moons as
        // points of light in a row beside it.
        const QPointF jupiterAt(w * 0.5, h * 0.5);
        GlobeView jupiter;
        jupiter.body = QStringLiteral("jupiter");
        jupiter.phase = 5;
        jupiter.tilt = 180;
        p.drawImage(0, 0, ctx.globe(jupiter, size, jupiterAt, w * 0.03));
        for (const double dx : {-0.2, -0.075, 0.06, 0.12})
            PainterKit::glowDot(p, jupiterAt + QPointF(dx * w, dx * w * 0.06), w * 0.008, QColor(255, 250, 230), 3);
        p.setClipping(false);
    } else if (kind == QLatin1String("domes")) {
        hills(p, size, 0.8, QColor(10, 18, 12), 9);
        for (double x : {0.14, 0.45, 0.8}) {
            const double s = h * (x == 0.45 ? 0.85 : 0.62);
            Instruments::observatory(p, QRectF(w * x - s * 0.5, h * 0.88 - s, s, s), true);
        }
    } else if (kind == QLatin1String("warning")) {
        sunDisc(p, ctx, size, QPointF(w * 0.8, h * 0.18), w * 0.1);
        Instruments::binoculars(p, QRectF(w * 0.12, h * 0.3, w * 0.55, h * 0.5));
        // A red prohibition sign over the binoculars.
        const QPointF c(w * 0.4, h * 0.56);
        const double r = std::min(w, h) * 0.36;
        p.setPen(QPen(QColor(220, 20, 20), r * 0.14));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r, r);
        p.drawLine(c + QPointF(-r * 0.7, -r * 0.7), c + QPointF(r * 0.7, r * 0.7));
    } else if (kind == QLatin1String("projection")) {
        // An adult lets the telescope throw the Sun on a white card and holds the card
        // behind the eyepiece; the finder is capped, and nobody looks through the telescope.
        sunDisc(p, ctx, size, QPointF(w * 0.86, h * 0.14), w * 0.07);
        hills(p, size, 0.95, QColor(90, 150, 80), 2);
        Instruments::telescope(p, QRectF(w * 0.36, h * 0.24, w * 0.52, h * 0.73), 28, QColor(235, 235, 240), true);
        const QPointF feet(w * 0.09, h * 0.97);
        const double tall = h * 0.8;
        const QPointF hands = Instruments::cardHand(feet, tall);
        const QRectF card(hands.x() - w * 0.01, hands.y() - h * 0.16, w * 0.17, h * 0.24);
        const QPointF eyepiece(w * 0.385, h * 0.66);
        Instruments::child(p, feet, tall, Pose::HoldingCard, QColor(60, 120, 80));
        p.setPen(QPen(QColor(255, 230, 160, 160), 2, Qt::DashLine));
        p.drawLine(eyepiece, card.center());
        p.setPen(QPen(QColor(120, 120, 120), 1.5));
        p.setBrush(QColor(250, 250, 245));
        p.drawRect(card);
        sunDisc(p, ctx, size, card.center(), card.height() * 0.3, false);
        // The hand in front of the card's edge.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 200, 165));
        p.drawEllipse(hands, tall * 0.038, tall * 0.038);
    } else if (kind == QLatin1String("glasses")) {
        // Children looking at a partial eclipse through their eclipse glasses.
        EclipseArt::solarEclipse(p, ctx, size, QPointF(w * 0.86, h * 0.25), h * 0.14, QPointF(h * 0.1, -h * 0.04),
                                 h * 0.145, false);
        hills(p, size, 0.96, QColor(70, 130, 70), 7);
        Instruments::child(p, QPointF(w * 0.18, h * 0.97), h * 0.84, Pose::Glasses, QColor(220, 70, 60));
        Instruments::child(p, QPointF(w * 0.36, h * 0.97), h * 0.72, Pose::Glasses, QColor(70, 150, 90));
        Instruments::child(p, QPointF(w * 0.54, h * 0.97), h * 0.78, Pose::Glasses, QColor(240, 180, 40));
    } else if (kind == QLatin1String("filtered")) {
        // Five views through a solar filter, two days apart: the same groups of spots travel
        // from the east edge (left) to the west edge as the Sun turns, about 13 degrees a
        // day, and look narrower near the edge, where we see them slanting.
        struct Spot
        {
            double lon, lat, r; // degrees on the Sun on the first day; r in degrees
        };
        const QList<Spot> spots{// A large group with a big leading spot.
                                {-70, 15, 3.2}, {-76, 17, 1.8}, {-80, 14, 1.4}, {-83, 16, 1.0},
                                // A pair south of the equator.
                                {-18, -12, 2.4}, {-24, -13, 1.5},
                                // A single spot that turns away over the west edge.
                                {38, 22, 2.0},
                                // A group that turns into view at the east edge.
                                {-112, -19, 2.6}, {-117, -18, 1.5}};
        // The disc, darker and redder towards its edge, as through a filter; a fine grain
        // keeps the few colours of the animation from drawing rings.
        const double r = h * 0.4;
        const int side = int(std::ceil(2 * r)) + 2;
        QImage disc(side, side, QImage::Format_ARGB32_Premultiplied);
        disc.fill(Qt::transparent);
        {
            QPainter d(&disc);
            d.setRenderHint(QPainter::Antialiasing);
            QRadialGradient shade(QPointF(side / 2.0, side / 2.0), r);
            shade.setColorAt(0, QColor(255, 214, 120));
            shade.setColorAt(0.7, QColor(250, 196, 100));
            shade.setColorAt(0.92, QColor(232, 160, 70));
            shade.setColorAt(1, QColor(196, 120, 48));
            d.setPen(Qt::NoPen);
            d.setBrush(shade);
            d.drawEllipse(QPointF(side / 2.0, side / 2.0), r, r);
        }
        Rng grain(seed);
        for (int y = 0; y < side; ++y) {
            auto *line = reinterpret_cast<QRgb *>(disc.scanLine(y));
            for (int x = 0; x < side; ++x) {
                const double f = 1.0 + grain.range(-0.045, 0.045);
                const QRgb px = line[x];
                line[x] = qRgba(std::min(qAlpha(px), int(qRed(px) * f)), std::min(qAlpha(px), int(qGreen(px) * f)),
                                std::min(qAlpha(px), int(qBlue(px) * f)), qAlpha(px));
            }
        }
        for (int day = 0; day < 5; ++day) {
            const QPointF c(w * (0.1 + 0.2 * day), h * 0.5);
            p.drawImage(QPointF(c.x() - side / 2.0, c.y() - side / 2.0), disc);
            p.setPen(Qt::NoPen);
            for (const Spot &spot : spots) {
                const double lon = qDegreesToRadians(spot.lon + 26.4 * day), lat = qDegreesToRadians(spot.lat);
                const double x = std::cos(lat) * std::sin(lon), y = -std::sin(lat), z = std::cos(lat) * std::cos(lon);
                if (z < 0.12)
                    continue; // behind the Sun, or too near the edge to see
                const QPointF at = c + QPointF(x, y) * r;
                const double size = qDegreesToRadians(spot.r) * r;
                // Foreshortened across the line to the disc's centre.
                const double angle = qRadiansToDegrees(std::atan2(y, x));
                p.save();
                p.translate(at);
                p.rotate(angle);
                p.setBrush(QColor(150, 80, 30));
                p.drawEllipse(QPointF(0, 0), size * 1.7 * z, size * 1.7);
                p.setBrush(QColor(45, 22, 12));
                p.drawEllipse(QPointF(0, 0), size * 0.9 * z, size * 0.9);
                p.restore();
            }
        }
    }
    p.end();
    return Artifact::picture(image);
}

} // namespace

void SkyWatching::addTo(RecipeBook &book)
{
    book.add(QStringLiteral("skyscene"), scene);
}
