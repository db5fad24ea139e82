/*
 * Builds equirectangular maps by calling a shader once per pixel with the matching place on the
 * sphere, and offers the colour, easing and distance sums such shaders need. fillHoles() works on
 * a finished image instead, closing marked gaps from the ground around them. Nothing is kept
 * between calls.
 */
#include "mappainter.h"

#include <QtMath>
#include <cmath>

QImage MapPainter::paint(QSize size, const Shader &shader)
{
    QImage map(size, QImage::Format_RGB32);
    for (int row = 0; row < size.height(); ++row) {
        // Sampling at pixel centres keeps clear of the poles and the date line: a 4 by 2 map has
        // rows at 45 and -45 degrees and columns at -135, -45, 45 and 135.
        const double lat = M_PI / 2 - (row + 0.5) / size.height() * M_PI;
        auto *line = reinterpret_cast<QRgb *>(map.scanLine(row));
        for (int col = 0; col < size.width(); ++col) {
            const double lon = (col + 0.5) / size.width() * 2 * M_PI - M_PI;
            line[col] = shader(lon, lat, std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon),
                               std::sin(lat));
        }
    }
    return map;
}

QRgb MapPainter::shade(const QColor &c, double f)
{
    return qRgb(byte(c.red() * f), byte(c.green() * f), byte(c.blue() * f));
}

QRgb MapPainter::blend(QRgb a, QRgb b, double t)
{
    t = qBound(0.0, t, 1.0);
    return qRgb(byte(qRed(a) + (qRed(b) - qRed(a)) * t), byte(qGreen(a) + (qGreen(b) - qGreen(a)) * t),
                byte(qBlue(a) + (qBlue(b) - qBlue(a)) * t));
}

// Eases from 0 at e0 to 1 at e1, flat at both ends: smooth(0, 1, 0.25) is 0.15625. With e0 above
// e1 the curve falls instead; the two must differ, as their difference is the divisor.
double MapPainter::smooth(double e0, double e1, double x)
{
    const double t = qBound(0.0, (x - e0) / (e1 - e0), 1.0);
    return t * t * (3 - 2 * t);
}

double MapPainter::distance(double lon, double lat, double lon0Deg, double lat0Deg)
{
    const double lon0 = qDegreesToRadians(lon0Deg), lat0 = qDegreesToRadians(lat0Deg);
    const double c = std::sin(lat) * std::sin(lat0) + std::cos(lat) * std::cos(lat0) * std::cos(lon - lon0);
    // Rounding can push the cosine just past 1 for coinciding places, where acos would give NaN.
    return std::acos(qBound(-1.0, c, 1.0));
}

void MapPainter::fillHoles(QImage &image, const QList<bool> &hole, bool wrapRows)
{
    const int w = image.width(), h = image.height();
    const QImage original = image.copy();
    const auto good = [&](int x, int y) { return !hole[y * w + x]; };
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            if (good(x, y))
                continue;
            double r = 0, g = 0, b = 0, weight = 0;
            const auto take = [&](int gx, int gy, int distance) {
                const QRgb p = original.pixel(gx, gy);
                // A pixel of red 100 one step away and one of red 200 four steps away weigh 1 and
                // 0.25, giving 150 / 1.25 = 120.
                const double k = 1.0 / distance;
                r += qRed(p) * k;
                g += qGreen(p) * k;
                b += qBlue(p) * k;
                weight += k;
            };
            // On a wrapped row each side searches less than half way round, so left and right do
            // not reach the same pixel.
            const int reach = wrapRows ? w / 2 : w;
            for (int d = 1; d < reach && (wrapRows || x - d >= 0); ++d)
                if (good((x - d + w) % w, y)) {
                    take((x - d + w) % w, y, d);
                    break;
                }
            for (int d = 1; d < reach && (wrapRows || x + d < w); ++d)
                if (good((x + d) % w, y)) {
                    take((x + d) % w, y, d);
                    break;
                }
            for (int d = 1; y - d >= 0; ++d)
                if (good(x, y - d)) {
                    take(x, y - d, d);
                    break;
                }
            for (int d = 1; y + d < h; ++d)
                if (good(x, y + d)) {
                    take(x, y + d, d);
                    break;
                }
            // A pixel with no unmarked one in reach along its row or column keeps its old colour.
            if (weight > 0)
                line[x] = qRgb(int(r / weight), int(g / weight), int(b / weight));
        }
    }
}
