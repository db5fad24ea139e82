#include "globeframes.h"

#include "assetcontext.h"
#include "assetrequest.h"
#include "recipebook.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

// The ball of set A, shaded in the colour of the disc it lies on, with a turning grid of
// four meridians, the equator and two parallels. The disc of the body's screen lies behind
// the whole ball, so the ball's rim is smoothed into the disc's colour and only the corners
// outside it are transparent. tilt turns the ball's axis anticlockwise on the screen, in
// degrees; lift raises the ball above the frame's middle, as a share of its height, onto
// the middle of its disc.
QImage gridGlobe(QSize size, double turnDeg, const QColor &disc, double tilt, double lift)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const double radius = std::min(size.width(), size.height()) * 0.47;
    const QPointF c(size.width() / 2.0, size.height() * (0.5 - lift));
    const double turn = qDegreesToRadians(turnDeg);
    const double ct = std::cos(qDegreesToRadians(tilt)), st = std::sin(qDegreesToRadians(tilt));
    // Light from the upper left, a little in front, wherever the axis points.
    const double lx = -0.55, ly = 0.45, lz = 0.70;
    // The grid lines keep the width they had on the 200-pixel frames shown twice as large.
    const double lineWidth = 2.2 / (0.47 * 200);
    constexpr int samples = 4; // per side of a pixel
    const auto sample = [&](double x, double y, double *rgb) {
        const double nx = (x - c.x()) / radius, ny = (c.y() - y) / radius;
        const double rr = nx * nx + ny * ny;
        if (rr > 1.0)
            return false;
        const double nz = std::sqrt(1.0 - rr);
        // The ball's own coordinates: the screen's turned back by the tilt.
        const double bx = nx * ct + ny * st, by = -nx * st + ny * ct;
        const double lat = std::asin(std::clamp(by, -1.0, 1.0));
        // Turning eastwards: the surface moves from left to right (about the tilted axis).
        const double lon = std::atan2(bx, nz) - turn;
        // A plain ball: the set turns on the screens of the Sun, the giants without solid
        // ground and the small rocky worlds alike, so it shows no land of any of them.
        const double light = std::max(0.0, nx * lx + ny * ly + nz * lz);
        const double shade = 1.0 - 0.78 * std::pow(1.0 - light, 1.6);
        const double meridian = std::abs(std::remainder(lon, M_PI / 2)) * std::max(0.25, std::cos(lat));
        const double parallel = std::abs(std::remainder(lat, M_PI / 4));
        const bool onGrid = (meridian < lineWidth / 2 * std::max(0.35, nz) || parallel < lineWidth / 2) && nz > 0.12;
        if (onGrid) {
            const double g = 0.6 + 0.4 * std::clamp((light - 0.15) / 0.2, 0.0, 1.0);
            rgb[0] = 250 * g, rgb[1] = 250 * g, rgb[2] = 240 * g;
        } else {
            rgb[0] = disc.red() * shade, rgb[1] = disc.green() * shade, rgb[2] = disc.blue() * shade;
        }
        return true;
    };
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            if (std::hypot(x + 0.5 - c.x(), y + 0.5 - c.y()) > radius + 1)
                continue;
            double sum[3] = {0, 0, 0};
            int inside = 0;
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx) {
                    double rgb[3] = {double(disc.red()), double(disc.green()), double(disc.blue())};
                    inside += sample(x + (sx + 0.5) / samples, y + (sy + 0.5) / samples, rgb);
                    for (int i = 0; i < 3; ++i)
                        sum[i] += rgb[i];
                }
            if (inside == 0)
                continue;
            const int n = samples * samples;
            line[x] = qRgb(qRound(sum[0] / n), qRound(sum[1] / n), qRound(sum[2] / n));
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
        return Artifact::picture(gridGlobe(size, frame * step, request.color(QStringLiteral("disc"), Qt::lightGray),
                                           request.number(QStringLiteral("tilt"), 0), request.number(QStringLiteral("lift"), 0)),
                                 true);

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
    const double lift = request.number(QStringLiteral("lift"), 0);
    const QImage globe = ctx.globe(view, size, QPointF(size.width() / 2.0, size.height() * (0.5 - lift)), radius);
    return Artifact::picture(globe, true);
}

} // namespace

void GlobeFrames::addTo(RecipeBook &book)
{
    book.add(QStringLiteral("globeframe"), globeFrame);
}
