/*
 * Turns a GlobeView into a finished picture of a body, and draws Saturn with its rings by a
 * separate path. In render(), xplanet only projects the maps onto a sphere; the method then walks
 * the canvas pixel by pixel, works out the surface normal there and adds light, clouds, city
 * lights and halo. Saturn keeps xplanet's own lighting instead: a small probe picture is measured
 * to find the right radius, and drawSaturn() makes the final one. Failure comes back as a null
 * image, and the error pointer is written through without a check, so it must point to a string.
 */
#include "globerenderer.h"

#include "maplibrary.h"
#include "mappainter.h"
#include "noise.h"
#include "xplanetrunner.h"

#include <QtMath>
#include <cmath>

namespace {

// The 'f' format keeps small values out of exponent notation, so 0.00001 becomes "0.000" on the
// command line, not "1e-05".
QString num(double v) { return QString::number(v, 'f', 3); }

// An S-shaped ramp from 0 at e0 to 1 at e1, flat at both ends. The bounds may be given in falling
// order, which turns the ramp round, but they must differ because their difference is the divisor.
double smooth(double e0, double e1, double x)
{
    const double t = qBound(0.0, (x - e0) / (e1 - e0), 1.0);
    return t * t * (3 - 2 * t);
}

// Chooses between the two shading laws in render(): a body listed here gets the soft gas shading,
// any other the rocky one.
bool hasAtmosphere(const QString &body)
{
    static const QStringList thick{QStringLiteral("earth"), QStringLiteral("venus"), QStringLiteral("jupiter"),
                                   QStringLiteral("saturn"), QStringLiteral("uranus"), QStringLiteral("neptune"),
                                   QStringLiteral("titan"), QStringLiteral("youngearth")};
    return thick.contains(body);
}

// Scale of a lumpy moon's outline in the direction theta, between about 0.78 and 1.
double outline(double theta, int seed)
{
    // The noise is sampled along a circle, so the outline closes without a step where theta jumps
    // from pi to -pi.
    const double n = Noise::fbm(std::cos(theta) * 1.6, std::sin(theta) * 1.6, 0.5, uint32_t(seed), 4);
    return 0.89 + 0.11 * n;
}

struct Rgb {
    double r, g, b;
};

// The centre is a whole pixel counted from the top left corner; render() rounds its own centre
// first, so that its geometry and xplanet's agree.
QStringList viewArgs(double lat, double lon, double rot, double radiusPct, QPoint centre)
{
    return {QStringLiteral("-latitude"), num(lat), QStringLiteral("-longitude"), num(lon),
            QStringLiteral("-rotate"), num(rot), QStringLiteral("-radius"), num(radiusPct),
            QStringLiteral("-center"), QStringLiteral("+%1+%2").arg(centre.x()).arg(centre.y())};
}

// The surface pass shows the body's moons as pure black discs where one stands in front of
// the body on the renderer's fixed date (no map is that black). Those pixels (and a two-pixel fringe) are filled from
// the ground around them, so no stray dot is left on the globe.
// An xplanet job for Saturn with its map; the map file is empty when it cannot be had.
XPlanetRunner::Job saturnJob(MapLibrary &maps, QString *error)
{
    XPlanetRunner::Job job;
    job.body = QStringLiteral("saturn");
    job.mapFile = maps.ensure(QStringLiteral("saturn"), error);
    job.mapIdentity = maps.identity(QStringLiteral("saturn"));
    job.flat = false;
    return job;
}

// Holes are first gathered in a row-by-row mask and filled only after the scan, so filling cannot
// disturb the test for black. The search stops at 97% of the radius, which keeps it off the rim of
// a round body and the background beyond.
QImage withoutForeignBodies(const QImage &surface, QPoint c, double radius)
{
    QImage clean = surface.convertToFormat(QImage::Format_ARGB32);
    const int w = clean.width(), h = clean.height();
    const double inside = radius * 0.97;
    QList<bool> hole(w * h, false);
    bool any = false;
    for (int y = qMax(0, int(c.y() - inside)); y < qMin(h, int(c.y() + inside) + 1); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(clean.constScanLine(y));
        for (int x = qMax(0, int(c.x() - inside)); x < qMin(w, int(c.x() + inside) + 1); ++x) {
            // The mask 0xffffff drops the alpha byte, so a black pixel counts as a hole whatever
            // its opacity.
            if (std::hypot(x + 0.5 - c.x(), y + 0.5 - c.y()) > inside
                || (line[x] & 0xffffff) != 0)
                continue;
            any = true;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    if (x + dx >= 0 && x + dx < w && y + dy >= 0 && y + dy < h)
                        hole[(y + dy) * w + x + dx] = true;
        }
    }
    if (any)
        MapPainter::fillHoles(clean, hole, false);
    return clean;
}

} // namespace

GlobeRenderer::GlobeRenderer(MapLibrary &maps, XPlanetRunner &xplanet) : m_maps(maps), m_xplanet(xplanet) {}

// The flattening is (equatorial - polar) / equatorial radius. render() narrows the outline with
// it, so it has to suit the shape that shapeBody() makes xplanet draw.
double GlobeRenderer::flattening(const QString &body)
{
    if (body == QLatin1String("jupiter"))
        return 0.0649;
    if (body == QLatin1String("saturn"))
        return 0.098;
    if (body == QLatin1String("uranus"))
        return 0.0229;
    if (body == QLatin1String("neptune"))
        return 0.0171;
    return 0;
}

// Keeps the shape apart from the map: a moon's map is wrapped around xplanet's earth, while the
// flattened planets named here keep their own shape. Saturn's ringed pictures do not pass through
// here, as saturnJob() names the body itself.
QString GlobeRenderer::shapeBody(const QString &body)
{
    if (body == QLatin1String("jupiter") || body == QLatin1String("uranus") || body == QLatin1String("neptune"))
        return body;
    return QStringLiteral("earth");
}

QImage GlobeRenderer::render(const GlobeView &view, QSize canvas, QPointF centre, double radius, QString *error)
{
    if (!m_maps.knows(view.body) || canvas.isEmpty() || radius < 1) {
        *error = QStringLiteral("cannot draw body \"%1\"").arg(view.body);
        return {};
    }
    const QPoint c(qRound(centre.x()), qRound(centre.y()));
    // xplanet takes the radius as a percentage of the picture's height. The 2.5 extra pixels make
    // its disc slightly larger than the outline cut below, so edge pixels find surface colour and
    // not background. A radius of 100 on a canvas 400 high gives 25.625.
    const double pct = (radius + 2.5) / canvas.height() * 100.0;
    // Each pass differs only in its map; shape, size and view stay the same, so a pixel of the
    // cloud or night picture shows the same place as that pixel of the surface.
    auto runFor = [&](const QString &mapId) {
        XPlanetRunner::Job job;
        job.body = shapeBody(view.body);
        job.mapFile = m_maps.ensure(mapId, error);
        if (job.mapFile.isEmpty())
            return QImage();
        job.mapIdentity = m_maps.identity(mapId);
        job.size = canvas;
        job.args = viewArgs(view.lat, view.lon, view.rot, pct, c);
        return m_xplanet.render(job, error);
    };
    const QImage rendered = runFor(view.body);
    if (rendered.isNull())
        return {};
    const QImage surface = withoutForeignBodies(rendered, c, radius);
    QImage clouds, lights;
    if (view.clouds && (clouds = runFor(QStringLiteral("earthclouds"))).isNull())
        return {};
    if (view.night && (lights = runFor(QStringLiteral("earthnight"))).isNull())
        return {};

    const double f = flattening(view.body);
    const double latR = qDegreesToRadians(view.lat);
    // Half the height of the outline of a flattened globe, as a share of the equatorial radius.
    // Seen from above the equator it is 1 - f, for Jupiter 0.9351; seen from above a pole it is 1,
    // a full circle.
    const double polar = std::sqrt(std::pow((1 - f) * std::cos(latR), 2) + std::pow(std::sin(latR), 2));
    // xplanet turns the picture counter-clockwise for a positive angle.
    const double rot = qDegreesToRadians(view.rot);
    const double cr = std::cos(rot), sr = std::sin(rot);
    // The light in picture coordinates (x right, y up, z towards the viewer), then in the
    // body's own frame.
    const double ph = qDegreesToRadians(view.phase), ti = qDegreesToRadians(view.tilt);
    // Phase 0 puts the light behind the viewer, at (0, 0, 1). Phase 90 with tilt 180 gives (-1, 0,
    // 0), light from the left.
    const double lpx = std::sin(ph) * std::cos(ti), lpy = std::sin(ph) * std::sin(ti), lz = std::cos(ph);
    const double lx = lpx * cr + lpy * sr, ly = -lpx * sr + lpy * cr;
    const bool gas = hasAtmosphere(view.body);
    // Multiplying the width and dividing the height by the square root gives the wanted ratio
    // without changing the area: an elongation of 1.44 gives 1.2 and 0.833. The floor of 0.2 keeps
    // the root real and the divisor above zero.
    const double stretch = std::sqrt(qMax(0.2, view.elongation));
    // Four halo widths out the glow has faded to exp(-4), about 2% of its strength, so cutting it
    // off there hardly shows. A width of 0.03 gives a reach of 1.12 radii.
    const double haloReach = view.halo.isValid() ? 1.0 + 4.0 * view.haloWidth : 1.0;

    QImage out(canvas, QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    for (int y = 0; y < canvas.height(); ++y) {
        const auto *src = reinterpret_cast<const QRgb *>(surface.constScanLine(y));
        const auto *cld = clouds.isNull() ? nullptr : reinterpret_cast<const QRgb *>(clouds.constScanLine(y));
        const auto *lit = lights.isNull() ? nullptr : reinterpret_cast<const QRgb *>(lights.constScanLine(y));
        auto *dst = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            // Measured from the pixel's middle; dy is turned over because rows count downwards
            // while the light's y points up.
            const double dx = x + 0.5 - c.x(), dy = c.y() - (y + 0.5);
            // Into the body's frame: undo the picture turn.
            const double u = dx * cr + dy * sr, v = -dx * sr + dy * cr;
            double rx = radius, ry = radius * polar;
            // A lumpy moon replaces both half-axes, so the flattening plays no part in its
            // outline.
            if (view.irregular > 0) {
                const double scale = outline(std::atan2(v, u), view.irregular);
                rx = radius * scale * stretch;
                ry = radius * scale / stretch;
            }
            const double nu = u / rx, nv = v / ry;
            const double rr = nu * nu + nv * nv;
            const double d = std::sqrt(rr);
            // Pixels skipped here stay transparent from the fill above.
            if (d > haloReach)
                continue;
            // The distance to the edge is turned back into pixels to smooth the outline. With a
            // radius of 100, d = 0.995 is half a pixel inside and gives 1, while d = 1 gives 0.5.
            const double coverage = qBound(0.0, (1.0 - d) * std::min(rx, ry) + 0.5, 1.0);
            Rgb col{0, 0, 0};
            double alpha = 0;
            if (coverage > 0) {
                // The normal's part towards the viewer: 1 in the middle, 0 at the edge. Edge
                // pixels can have rr just above 1, hence the clamp before the root.
                const double nz = std::sqrt(std::max(0.0, 1.0 - rr));
                // The cosine of the angle between the surface normal and the light; below zero the
                // place is on the night side.
                const double mu0 = nu * lx + nv * ly + nz * lz;
                const QRgb s = src[x];
                Rgb base{qRed(s) / 255.0, qGreen(s) / 255.0, qBlue(s) / 255.0};
                if (cld) {
                    // The cloud map's red channel serves as opacity: 40 or less is clear, 210 or
                    // more gives the full 0.92. A value of 125 gives 0.5 to the power 1.3, times
                    // 0.92, about 0.37.
                    const double a = std::pow(qBound(0.0, (qRed(cld[x]) - 40) / 170.0, 1.0), 1.3) * 0.92;
                    base = {base.r + (0.96 - base.r) * a, base.g + (0.96 - base.g) * a, base.b + (0.97 - base.b) * a};
                }
                // Spreads the colours around middle grey. Results may leave the range 0 to 1; they
                // are clamped only when the pixel is written.
                if (view.contrast != 1.0)
                    base = {0.5 + (base.r - 0.5) * view.contrast, 0.5 + (base.g - 0.5) * view.contrast,
                            0.5 + (base.b - 0.5) * view.contrast};
                if (view.saturation != 1.0) {
                    const double grey = 0.3 * base.r + 0.59 * base.g + 0.11 * base.b;
                    base = {grey + (base.r - grey) * view.saturation, grey + (base.g - grey) * view.saturation,
                            grey + (base.b - grey) * view.saturation};
                }
                if (view.tint.isValid())
                    base = {base.r * view.tint.redF(), base.g * view.tint.greenF(), base.b * view.tint.blueF()};
                // A body that shines itself skips the lighting branch, so phase, ambient light and
                // city lights have no effect on it.
                if (view.emissive) {
                    // Brightness from the map, colour from the depth we look into: white-yellow
                    // in the middle, deep orange at the edge.
                    const double bright = (0.3 * base.r + 0.59 * base.g + 0.11 * base.b) / 0.74
                                          * (0.80 + 0.20 * std::sqrt(nz));
                    // In the middle m is 1 and the colour factors are 1.02, 0.82 and 0.32; at the
                    // edge m is 0 and they fall to 0.95, 0.38 and 0.02.
                    const double m = std::pow(nz, 0.6);
                    col = {bright * (0.95 + 0.07 * m), bright * (0.38 + 0.44 * m), bright * (0.02 + 0.30 * m * m)};
                } else {
                    double light;
                    if (gas) {
                        light = std::pow(std::max(0.0, mu0), 0.85) * (0.72 + 0.28 * nz);
                    } else {
                        // The Lommel-Seeliger law for dusty ground. At full phase mu0 equals nz,
                        // so this term is about 1 across the disc, which gives the flat look of a
                        // full moon. Near a lit edge it could approach 2, so the next line caps it
                        // at 1.15. The tiny addend keeps the divisor above zero.
                        const double ls = mu0 > 0 ? 2.0 * mu0 / (mu0 + nz + 1e-6) : 0.0;
                        light = 0.72 * std::min(1.15, ls) + 0.28 * std::max(0.0, mu0);
                        // Thin phases are shown brighter, as a photograph would expose them.
                        light *= 1.0 + 0.7 * std::pow(std::sin(ph / 2), 2);
                    }
                    // Takes the light down further where mu0 is below 0.05, for a soft terminator;
                    // above that the factor is 1.
                    light *= smooth(-0.04, 0.05, mu0);
                    // Lifts the night side to the ambient level while leaving full light at 1.
                    light = view.ambient + (1.0 - view.ambient) * light;
                    col = {base.r * light, base.g * light, base.b * light};
                    if (lit) {
                        // The bounds fall, so the ramp rises into the night: 0 at mu0 = 0.02, 0.5
                        // at -0.05 and 1 from -0.12 on. City lights thus fade in across the
                        // terminator.
                        const double dark = smooth(0.02, -0.12, mu0);
                        const QRgb n = lit[x];
                        col = {col.r + 1.3 * dark * qRed(n) / 255.0, col.g + 1.2 * dark * qGreen(n) / 255.0,
                               col.b + 0.9 * dark * qBlue(n) / 255.0};
                    }
                }
                if (view.halo.isValid() && d > 0.8) {
                    // How strongly the light reaches this part of the rim. At full phase it is
                    // 0.85 all round; at half phase the lit side is clamped to 1 and the opposite
                    // side to 0.
                    const double edgeLight = qBound(0.0, 0.35 + (nu * lx + nv * ly) / std::max(d, 1e-6) * 0.8 + lz * 0.5, 1.0);
                    const double h = smooth(0.8, 1.0, d) * 0.45 * edgeLight;
                    col = {col.r + (view.halo.redF() - col.r) * h, col.g + (view.halo.greenF() - col.g) * h,
                           col.b + (view.halo.blueF() - col.b) * h};
                }
                alpha = coverage;
            }
            if (view.halo.isValid() && coverage < 1.0 && d > 0.9) {
                const double edgeLight = qBound(0.0, 0.35 + (nu * lx + nv * ly) / std::max(d, 1e-6) * 0.8 + lz * 0.5, 1.0);
                // Fades by a factor of e for each halo width: at a width of 0.03 and d = 1.03, a
                // fully lit rim gives 0.9 x 0.37, about 0.33.
                const double h = std::exp(-std::max(0.0, d - 1.0) / view.haloWidth) * edgeLight * 0.9;
                // Lays the disc over the glow. Colours here are not multiplied by alpha, so the
                // weighted sum has to be divided by the combined alpha, and a zero alpha must skip
                // that division.
                const double a = alpha + h * (1 - alpha);
                if (a > 0) {
                    col = {(col.r * alpha + view.halo.redF() * h * (1 - alpha)) / a,
                           (col.g * alpha + view.halo.greenF() * h * (1 - alpha)) / a,
                           (col.b * alpha + view.halo.blueF() * h * (1 - alpha)) / a};
                }
                alpha = a;
            }
            if (alpha <= 0)
                continue;
            dst[x] = qRgba(qBound(0, int(col.r * 255 + 0.5), 255), qBound(0, int(col.g * 255 + 0.5), 255),
                           qBound(0, int(col.b * 255 + 0.5), 255), qBound(0, int(alpha * 255 + 0.5), 255));
        }
    }
    return out;
}

QImage GlobeRenderer::renderSaturn(QSize canvas, QPointF centre, double ringRadius, double latitude,
                                   double localTime, double rot, QString *error)
{
    XPlanetRunner::Job job = saturnJob(m_maps, error);
    if (job.mapFile.isEmpty())
        return {};
    const QStringList view{QStringLiteral("-latitude"), num(latitude), QStringLiteral("-localtime"), num(localTime),
                           QStringLiteral("-rotate"), num(rot)};
    // How xplanet's radius relates to the rings' width depends on the view: measure it
    // on a small probe, then draw at the size asked for.
    job.size = QSize(300, 300);
    job.args = view + QStringList{QStringLiteral("-radius"), QStringLiteral("25")};
    const QImage probe = m_xplanet.render(job, error);
    if (probe.isNull())
        return {};
    int left = probe.width(), right = -1;
    for (int y = 0; y < probe.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(probe.constScanLine(y));
        for (int x = 0; x < probe.width(); ++x) {
            // Measures the widest extent of what xplanet drew, which relies on a transparent
            // background; pixels at most half opaque do not count.
            if (qAlpha(line[x]) > 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    // With no pixel found, right is still -1 and left the full width, so an empty probe ends here
    // before it can become a zero divisor.
    if (right <= left) {
        *error = QStringLiteral("xplanet drew no Saturn");
        return {};
    }
    const double perPercent = (right - left + 1) / 2.0 / 25.0; // ring radius in pixels per percent
    // Pixels per percent grow with the picture's height, hence the factor 300 / height. If the
    // rings span 150 pixels, one percent is 3 pixels; a ring radius of 200 on a canvas 600 high
    // then needs 33.3 percent.
    return drawSaturn(canvas, centre, ringRadius / perPercent * 300.0 / canvas.height(), latitude, localTime, rot, error);
}

QImage GlobeRenderer::renderSaturnGlobe(QSize canvas, QPointF centre, double globeRadius, double latitude,
                                        double localTime, double rot, QString *error)
{
    // xplanet's radius for Saturn takes in the rings: measure the globe on a probe, along
    // the equator from the middle out to the sky between the globe and the rings.
    XPlanetRunner::Job job = saturnJob(m_maps, error);
    if (job.mapFile.isEmpty())
        return {};
    job.size = QSize(400, 400);
    const double probePercent = 45;
    // The probe is not turned, so that the equator lies along the row measured; the real turn is
    // applied only in the final drawing, as it does not change the size.
    job.args = QStringList{QStringLiteral("-latitude"), num(latitude), QStringLiteral("-localtime"), num(localTime),
                           QStringLiteral("-rotate"), QStringLiteral("0"), QStringLiteral("-radius"), num(probePercent)};
    const QImage probe = m_xplanet.render(job, error);
    if (probe.isNull())
        return {};
    const int cx = probe.width() / 2, cy = probe.height() / 2;
    // Walks outwards until the first fully transparent pixel and adds up opacity, so a
    // half-covered edge pixel counts as half. Both walks include the middle pixel, so each gives
    // up half of it.
    const auto reach = [&](int step) {
        double d = 0;
        for (int x = cx; x >= 0 && x < probe.width() && qAlpha(probe.pixel(x, cy)) > 0; x += step)
            d += qAlpha(probe.pixel(x, cy)) / 255.0;
        return d - 0.5;
    };
    const double globe = std::max(reach(-1), reach(1));
    if (globe < 10) {
        *error = QStringLiteral("xplanet drew no Saturn");
        return {};
    }
    const double perPercent = globe / probePercent; // globe radius in pixels per percent
    // A globe of 90 pixels on the probe means 2 pixels per percent; a radius of 100 on a canvas
    // 800 high then needs 100 / 2 x 400 / 800 = 25 percent.
    return drawSaturn(canvas, centre, globeRadius / perPercent * job.size.height() / canvas.height(), latitude, localTime, rot,
                      error);
}

QImage GlobeRenderer::drawSaturn(QSize canvas, QPointF centre, double radiusPercent, double latitude,
                                 double localTime, double rot, QString *error)
{
    XPlanetRunner::Job job = saturnJob(m_maps, error);
    if (job.mapFile.isEmpty())
        return {};
    // Drawn at twice the size and scaled down, for smooth edges on the planet and rings.
    job.size = canvas * 2;
    // Doubled before rounding, so the centre is kept to half a pixel of the final picture. The
    // radius needs no doubling, being a percentage of the height.
    const QPoint c(qRound(centre.x() * 2), qRound(centre.y() * 2));
    job.args = QStringList{QStringLiteral("-latitude"), num(latitude), QStringLiteral("-localtime"), num(localTime),
                           QStringLiteral("-rotate"), num(rot), QStringLiteral("-radius"), num(radiusPercent),
                           QStringLiteral("-center"), QStringLiteral("+%1+%2").arg(c.x()).arg(c.y())};
    const QImage big = m_xplanet.render(job, error);
    if (big.isNull())
        return {};
    // Scaling averages neighbouring pixels, so colours are weighted by alpha first; otherwise the
    // colour of transparent pixels would bleed into the edges. The last step returns to the same
    // format that render() gives.
    return big.convertToFormat(QImage::Format_ARGB32_Premultiplied)
        .scaled(canvas, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}
