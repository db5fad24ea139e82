#include "planetpictures.h"

#include "assetcontext.h"
#include "assetrequest.h"
#include "globeview.h"
#include "painterkit.h"
#include "recipebook.h"
#include "rng.h"
#include "starfield.h"
#include "stormspots.h"
#include "bodyplaces.h"

#include <QPainter>

namespace {

// Reads the view settings shared by every body picture.
GlobeView viewOf(const AssetRequest &request)
{
    GlobeView v;
    v.body = request.text(QStringLiteral("body"), v.body);
    v.lon = request.number(QStringLiteral("lon"));
    v.lat = request.number(QStringLiteral("lat"));
    v.rot = request.number(QStringLiteral("rot"));
    const QList<double> sun = request.numbers(QStringLiteral("sun"));
    if (sun.size() == 2) {
        v.phase = sun[0];
        v.tilt = sun[1];
    }
    v.ambient = request.number(QStringLiteral("ambient"), v.ambient);
    v.emissive = v.body == QLatin1String("sun");
    v.clouds = request.flag(QStringLiteral("clouds"));
    v.night = request.flag(QStringLiteral("night"));
    v.irregular = request.integer(QStringLiteral("irregular"));
    v.elongation = request.number(QStringLiteral("elong"), 1.0);
    v.contrast = request.number(QStringLiteral("contrast"), 1.0);
    v.saturation = request.number(QStringLiteral("sat"), 1.0);
    v.tint = request.color(QStringLiteral("tint"), QColor());
    v.halo = request.color(QStringLiteral("halo"), QColor());
    v.haloWidth = request.number(QStringLiteral("halow"), v.haloWidth);
    return v;
}

// Paints the storms of the picture's settings on the rendered globe, pixel by pixel: a
// dark spot darkens the cloud tops towards deep blue, a bright cloud lightens them towards
// white as far as the Sun lights them, so both follow the globe's curve and its shading.
// Globes turned in the picture (rot) are not supported.
void paintStorms(QImage &image, const QList<StormSpots::Storm> &storms, const GlobeView &view, QPointF centre, double radius)
{
    for (int y = qMax(0, int(centre.y() - radius)); y < qMin(image.height(), int(centre.y() + radius) + 1); ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = qMax(0, int(centre.x() - radius)); x < qMin(image.width(), int(centre.x() + radius) + 1); ++x) {
            double lon = 0, lat = 0;
            if (!BodyPlaces::unproject(QPointF(x + 0.5, y + 0.5), centre, radius, view.lon, view.lat, &lon, &lat))
                continue;
            QColor c = QColor::fromRgba(row[x]);
            for (const StormSpots::Storm &storm : storms) {
                const double k = storm.cover(lon, lat);
                if (k <= 0)
                    continue;
                if (storm.dark) {
                    c = QColor::fromRgbF(c.redF() * (1 - 0.5 * k), c.greenF() * (1 - 0.42 * k), c.blueF() * (1 - 0.28 * k));
                } else {
                    const double lit = qMin(1.0, c.lightnessF() / 0.6) * 0.85 * k;
                    c = QColor::fromRgbF(c.redF() + (1 - c.redF()) * lit, c.greenF() + (1 - c.greenF()) * lit,
                                         c.blueF() + (1 - c.blueF()) * lit);
                }
            }
            row[x] = c.rgba();
        }
    }
}

// The background the body sits on: "stars" (default), "black" or "none" (transparent).
QImage backdrop(const AssetRequest &request, AssetContext &ctx, QSize size, QPointF bodyCentre = {}, double bodyRadius = 0)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    const QString bg = request.text(QStringLiteral("bg"), QStringLiteral("stars"));
    if (bg == QLatin1String("none"))
        image.fill(Qt::transparent);
    else if (bg == QLatin1String("black"))
        image.fill(Qt::black);
    else
        ctx.stars().fill(image, Rng::hashName(request.path), request.number(QStringLiteral("stargain"), 0.8), bodyCentre,
                         bodyRadius);
    return image;
}

Artifact globe(const AssetRequest &request, AssetContext &ctx)
{
    const QSize size = request.size();
    const GlobeView view = viewOf(request);
    const double radius = request.number(QStringLiteral("r"), 0.42) * qMin(size.width(), size.height());
    const QPointF centre(request.number(QStringLiteral("cx"), 0.5) * size.width(),
                         request.number(QStringLiteral("cy"), 0.5) * size.height());
    QImage image = backdrop(request, ctx, size, centre, radius);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (view.emissive) {
        PainterKit::sunGlow(p, centre, radius, request.number(QStringLiteral("glow"), 1.0));
        const int loops = request.integer(QStringLiteral("prominences"));
        if (loops > 0)
            PainterKit::prominences(p, centre, radius, loops, Rng::hashName(request.path));
    }
    // soft=N draws the body N times smaller and enlarges it smoothly: close views of
    // low-resolution maps then look soft instead of blocky.
    const double soft = qBound(1.0, request.number(QStringLiteral("soft"), 1.0), 4.0);
    if (soft > 1.0) {
        const QSize small((size.width() + 1) / soft, (size.height() + 1) / soft);
        const QImage body = ctx.globe(view, small, centre / soft, radius / soft);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(QPointF(0, 0), QSizeF(size)), body);
    } else {
        p.drawImage(0, 0, ctx.globe(view, size, centre, radius));
    }
    p.end();
    const QList<StormSpots::Storm> storms = StormSpots::parse(request.text(QStringLiteral("storms")));
    if (!storms.isEmpty() && view.rot == 0)
        paintStorms(image, storms, view, centre, radius);
    return Artifact::picture(image, request.text(QStringLiteral("bg")) == QLatin1String("none"));
}

Artifact saturn(const AssetRequest &request, AssetContext &ctx)
{
    const QSize size = request.size();
    const double radius = request.number(QStringLiteral("r"), 0.2) * qMin(size.width(), size.height());
    const QPointF centre(request.number(QStringLiteral("cx"), 0.5) * size.width(),
                         request.number(QStringLiteral("cy"), 0.5) * size.height());
    QImage image = backdrop(request, ctx, size);
    QPainter p(&image);
    p.drawImage(0, 0,
                ctx.saturn(size, centre, radius, request.number(QStringLiteral("lat"), -20),
                           request.number(QStringLiteral("time"), 13), request.number(QStringLiteral("rot"))));
    p.end();
    return Artifact::picture(image);
}

} // namespace

void PlanetPictures::addTo(RecipeBook &book)
{
    book.add(QStringLiteral("globe"), globe);
    book.add(QStringLiteral("saturn"), saturn);
}
