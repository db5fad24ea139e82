#include "globeframes.h"

#include "assetcontext.h"
#include "assetrequest.h"
#include "recipebook.h"

#include <QtMath>
#include <cmath>

namespace {

// A 4 x 4 ordered-dither threshold: darkening by scattered black pixels lets the
// screen's disc colour show through the rest.
double bayer(int x, int y)
{
    static const int m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (m[y & 3][x & 3] + 0.5) / 16.0;
}

QImage gridGlobe(QSize size, double turnDeg)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const double radius = std::min(size.width(), size.height()) * 0.47;
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    const double turn = qDegreesToRadians(turnDeg);
    // Light from the upper left, a little in front.
    const double lx = -0.55, ly = 0.45, lz = 0.70;
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const double nx = (x + 0.5 - c.x()) / radius, ny = (c.y() - y - 0.5) / radius;
            const double rr = nx * nx + ny * ny;
            if (rr > 1.0)
                continue;
            const double nz = std::sqrt(1.0 - rr);
            const double lat = std::asin(ny);
            // Turning eastwards: the surface moves from left to right.
            const double lon = std::atan2(nx, nz) - turn;
            // A plain ball: the set turns on the screens of the Sun, the giants without solid
            // ground and the small rocky worlds alike, so it shows no land of any of them.
            const double light = std::max(0.0, nx * lx + ny * ly + nz * lz);
            const double dark = 0.78 * std::pow(1.0 - light, 1.6);
            // Grid: four meridians and the equator with two parallels, one pixel wide.
            const double pixel = 1.1 / radius / std::max(0.25, std::cos(lat));
            const double meridian = std::abs(std::remainder(lon, M_PI / 2));
            const double parallel = std::abs(std::remainder(lat, M_PI / 4));
            const bool onGrid = meridian < pixel * std::max(0.35, nz) || parallel < 1.1 / radius;
            if (onGrid && nz > 0.12)
                line[x] = light > 0.25 ? qRgb(250, 250, 240) : qRgb(150, 150, 150);
            else if (dark > bayer(x, y))
                line[x] = qRgb(0, 0, 0);
        }
    }
    return image;
}

Artifact globeFrame(const AssetRequest &request, AssetContext &ctx)
{
    const QSize size = request.size(QSize(200, 200));
    const int frame = qBound(0, request.integer(QStringLiteral("frame")), 8);
    const QString set = request.text(QStringLiteral("set"), QStringLiteral("A"));
    const double step = 360.0 / 9.0;
    if (set == QLatin1String("A"))
        return Artifact::picture(gridGlobe(size, frame * step), true);

    GlobeView view;
    view.phase = 30;
    view.tilt = 150;
    view.lat = 12;
    if (set == QLatin1String("B")) {
        // Venus turns the other way round from the other planets.
        view.body = QStringLiteral("venus");
        view.lon = -20 + frame * step;
        view.contrast = 1.8;
        view.halo = QColor(255, 242, 208);
        view.haloWidth = 0.02;
    } else {
        view.body = QStringLiteral("earth");
        view.clouds = true;
        view.lon = 20 - frame * step;
        view.lat = 20;
    }
    const double radius = std::min(size.width(), size.height()) * 0.47;
    const QImage globe = ctx.globe(view, size, QPointF(size.width() / 2.0, size.height() / 2.0), radius);
    return Artifact::picture(globe, true);
}

} // namespace

void GlobeFrames::addTo(RecipeBook &book)
{
    book.add(QStringLiteral("globeframe"), globeFrame);
}
