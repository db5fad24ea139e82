/*
 * Makes the flat surface map of a body for wrapping around a 3D globe, and registers that work
 * under the recipe name "band". The request names the body and may ask for clouds; the map is
 * fetched, scaled to a fixed size and recoloured pixel by pixel, with no lighting added.
 */
#include "globetextures.h"

#include "assetcontext.h"
#include "assetrequest.h"
#include "maplibrary.h"
#include "recipebook.h"

#include <QPainter>
#include <cmath>

namespace {

QString mapFor(const QString &body)
{
    return body == QLatin1String("mercury") ? QStringLiteral("mercurygrey") : body;
}

// Adding 0.5 before the cut rounds to the nearest whole number: 127.6 becomes 128.
int clampByte(double v) { return v < 0 ? 0 : (v > 255 ? 255 : int(v + 0.5)); }

Artifact band(const AssetRequest &request, AssetContext &ctx)
{
    const QString body = request.text(QStringLiteral("body"));
    QString error;
    // The map is made available first, so a failure ends the recipe with its reason before the
    // image is read.
    if (ctx.maps().ensure(mapFor(body), &error).isEmpty())
        return Artifact::failure(error);
    const QSize size(1024, 512);
    QImage map = ctx.maps().image(mapFor(body)).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The loop below reads and writes pixels as QRgb, which needs this four-byte format.
    map = map.convertToFormat(QImage::Format_RGB32);
    QImage clouds;
    if (request.flag(QStringLiteral("clouds")))
        clouds = ctx.maps().image(QStringLiteral("earthclouds")).scaled(size, Qt::IgnoreAspectRatio,
                                                                      Qt::SmoothTransformation);
    const double contrast = body == QLatin1String("venus") ? 1.6 : (body == QLatin1String("uranus") ? 1.6 : 1.0);
    const bool uranus = body == QLatin1String("uranus");
    const bool sun = body == QLatin1String("sun");
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(map.scanLine(y));
        const auto *cloud = clouds.isNull() ? nullptr : reinterpret_cast<const QRgb *>(clouds.constScanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            double r = qRed(line[x]), g = qGreen(line[x]), b = qBlue(line[x]);
            if (contrast != 1.0) {
                // Spreads values around 128: at 1.6, 178 becomes 208. Overshoot is left for
                // clampByte() at the end.
                r = 128 + (r - 128) * contrast;
                g = 128 + (g - 128) * contrast;
                b = 128 + (b - 128) * contrast;
            }
            if (uranus) {
                r *= 0.82;
                b *= 1.04;
            }
            if (sun) { // the Sun's glowing orange-yellow
                // Only the map's brightness survives: a grey of 200 gives exactly 255, 190, 70,
                // and brighter ground clips in red first.
                const double l = (0.3 * r + 0.59 * g + 0.11 * b) / 200.0;
                r = 255 * l;
                g = 190 * l;
                b = 70 * l;
            }
            if (cloud) {
                // The same opacity curve as in GlobeRenderer::render(), so clouds look alike in
                // both; change them together.
                const double a = std::pow(qBound(0.0, (qRed(cloud[x]) - 40) / 170.0, 1.0), 1.3) * 0.92;
                r += (245 - r) * a;
                g += (245 - g) * a;
                b += (247 - b) * a;
            }
            line[x] = qRgb(clampByte(r), clampByte(g), clampByte(b));
        }
    }
    return Artifact::picture(map);
}

} // namespace

void GlobeTextures::addTo(RecipeBook &book)
{
    book.add(QStringLiteral("band"), band);
}
