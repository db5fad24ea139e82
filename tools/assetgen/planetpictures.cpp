#include "planetpictures.h"

#include "assetcontext.h"
#include "assetspec.h"
#include "globeview.h"
#include "painterkit.h"
#include "recipebook.h"
#include "rng.h"
#include "starfield.h"

#include <QPainter>

namespace {

// Reads the view settings shared by every body picture.
GlobeView viewOf(const AssetSpec &spec)
{
    GlobeView v;
    v.body = spec.text(QStringLiteral("body"), v.body);
    v.lon = spec.number(QStringLiteral("lon"));
    v.lat = spec.number(QStringLiteral("lat"));
    v.rot = spec.number(QStringLiteral("rot"));
    const QList<double> sun = spec.numbers(QStringLiteral("sun"));
    if (sun.size() == 2) {
        v.phase = sun[0];
        v.tilt = sun[1];
    }
    v.ambient = spec.number(QStringLiteral("ambient"), v.ambient);
    v.emissive = v.body == QLatin1String("sun");
    v.clouds = spec.flag(QStringLiteral("clouds"));
    v.night = spec.flag(QStringLiteral("night"));
    v.irregular = spec.integer(QStringLiteral("irregular"));
    v.elongation = spec.number(QStringLiteral("elong"), 1.0);
    v.contrast = spec.number(QStringLiteral("contrast"), 1.0);
    v.saturation = spec.number(QStringLiteral("sat"), 1.0);
    v.tint = spec.color(QStringLiteral("tint"), QColor());
    v.halo = spec.color(QStringLiteral("halo"), QColor());
    v.haloWidth = spec.number(QStringLiteral("halow"), v.haloWidth);
    return v;
}

// The background the body sits on: "stars" (default), "black" or "none" (transparent).
QImage backdrop(const AssetSpec &spec, AssetContext &ctx, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    const QString bg = spec.text(QStringLiteral("bg"), QStringLiteral("stars"));
    if (bg == QLatin1String("none"))
        image.fill(Qt::transparent);
    else if (bg == QLatin1String("black"))
        image.fill(Qt::black);
    else
        ctx.stars().fill(image, Rng::hashName(spec.path), spec.number(QStringLiteral("stargain"), 0.8));
    return image;
}

Artifact globe(const AssetSpec &spec, AssetContext &ctx)
{
    const QSize size = spec.size();
    const GlobeView view = viewOf(spec);
    const double radius = spec.number(QStringLiteral("r"), 0.42) * qMin(size.width(), size.height());
    const QPointF centre(spec.number(QStringLiteral("cx"), 0.5) * size.width(),
                         spec.number(QStringLiteral("cy"), 0.5) * size.height());
    QImage image = backdrop(spec, ctx, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (view.emissive) {
        PainterKit::sunGlow(p, centre, radius, spec.number(QStringLiteral("glow"), 1.0));
        const int loops = spec.integer(QStringLiteral("prominences"));
        if (loops > 0)
            PainterKit::prominences(p, centre, radius, loops, Rng::hashName(spec.path));
    }
    // soft=N draws the body N times smaller and enlarges it smoothly: close views of
    // low-resolution maps then look soft instead of blocky.
    const double soft = qBound(1.0, spec.number(QStringLiteral("soft"), 1.0), 4.0);
    if (soft > 1.0) {
        const QSize small((size.width() + 1) / soft, (size.height() + 1) / soft);
        const QImage body = ctx.globe(view, small, centre / soft, radius / soft);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(QPointF(0, 0), QSizeF(size)), body);
    } else {
        p.drawImage(0, 0, ctx.globe(view, size, centre, radius));
    }
    p.end();
    return Artifact::picture(image, spec.text(QStringLiteral("bg")) == QLatin1String("none"));
}

Artifact saturn(const AssetSpec &spec, AssetContext &ctx)
{
    const QSize size = spec.size();
    const double radius = spec.number(QStringLiteral("r"), 0.2) * qMin(size.width(), size.height());
    const QPointF centre(spec.number(QStringLiteral("cx"), 0.5) * size.width(),
                         spec.number(QStringLiteral("cy"), 0.5) * size.height());
    QImage image = backdrop(spec, ctx, size);
    QPainter p(&image);
    p.drawImage(0, 0,
                ctx.saturn(size, centre, radius, spec.number(QStringLiteral("lat"), -20),
                           spec.number(QStringLiteral("time"), 13), spec.number(QStringLiteral("rot"))));
    p.end();
    return Artifact::picture(image);
}

} // namespace

void PlanetPictures::addTo(RecipeBook &book)
{
    book.add(QStringLiteral("globe"), globe);
    book.add(QStringLiteral("saturn"), saturn);
}
