#include "mappainter.h"

#include <QtMath>
#include <cmath>

QImage MapPainter::paint(QSize size, const Shader &shader)
{
    QImage map(size, QImage::Format_RGB32);
    for (int row = 0; row < size.height(); ++row) {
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

double MapPainter::smooth(double e0, double e1, double x)
{
    const double t = qBound(0.0, (x - e0) / (e1 - e0), 1.0);
    return t * t * (3 - 2 * t);
}

double MapPainter::distance(double lon, double lat, double lon0Deg, double lat0Deg)
{
    const double lon0 = qDegreesToRadians(lon0Deg), lat0 = qDegreesToRadians(lat0Deg);
    const double c = std::sin(lat) * std::sin(lat0) + std::cos(lat) * std::cos(lat0) * std::cos(lon - lon0);
    return std::acos(qBound(-1.0, c, 1.0));
}
