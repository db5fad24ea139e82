/*
 * Turns a text catalogue of stars into pixel positions for a view of the sky and paints them as
 * soft discs. project() reads the catalogue on first use, sends the star directions through a
 * Camera and keeps what lands in or near the picture; draw() paints that list. milkyWay() needs no
 * catalogue: it runs the Camera backwards, from pixel to sky direction, and brightens pixels near
 * the galactic plane. Stars and band line up only when both get the same view numbers.
 */
#include "starfield.h"

#include "noise.h"
#include "rng.h"

#include <QFile>
#include <QMutexLocker>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>
#include <cmath>

namespace {

struct Vec3 {
    double x, y, z;
};

Vec3 direction(double ra, double dec)
{
    return {std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec)};
}

// A gnomonic camera looking at (ra0, dec0).
struct Camera {
    // Unit vectors at right angles to one another; fromPicture() relies on this to undo
    // toPicture() without inverting a matrix.
    Vec3 forward, right, up;
    double scale; // pixels per unit of tangent plane
    QPointF centre;
    double cr, sr;

    Camera(QSize size, double raHours, double decDeg, double fieldDeg, double rotDeg)
    {
        const double ra0 = raHours / 12.0 * M_PI, dec0 = qDegreesToRadians(decDeg);
        forward = direction(ra0, dec0);
        // East is to the left on a sky picture seen from below.
        right = {std::sin(ra0), -std::cos(ra0), 0};
        up = {-std::sin(dec0) * std::cos(ra0), -std::sin(dec0) * std::sin(ra0), std::cos(dec0)};
        // Half the width spans half the field: 800 pixels and 60 degrees give 400 / tan(30
        // degrees), about 693. The height plays no part.
        scale = size.width() / 2.0 / std::tan(qDegreesToRadians(fieldDeg) / 2);
        centre = QPointF(size.width() / 2.0, size.height() / 2.0);
        cr = std::cos(qDegreesToRadians(rotDeg));
        sr = std::sin(qDegreesToRadians(rotDeg));
    }
    bool toPicture(const Vec3 &d, QPointF *out) const
    {
        const double f = d.x * forward.x + d.y * forward.y + d.z * forward.z;
        // f is the cosine of the angle to the view direction. Near 90 degrees the divisions below
        // would blow up, and a negative f would mirror stars from behind the viewer into the
        // picture. *out stays untouched on false.
        if (f <= 0.05)
            return false;
        const double u = (d.x * right.x + d.y * right.y + d.z * right.z) / f;
        const double v = (d.x * up.x + d.y * up.y + d.z * up.z) / f;
        *out = centre + QPointF((u * cr - v * sr) * scale, -(u * sr + v * cr) * scale);
        return true;
    }
    Vec3 fromPicture(QPointF p) const
    {
        const double a = (p.x() - centre.x()) / scale, b = -(p.y() - centre.y()) / scale;
        // The opposite turn to the one in toPicture(), after the flip of y has been undone.
        const double u = a * cr + b * sr, v = -a * sr + b * cr;
        Vec3 d{forward.x + u * right.x + v * up.x, forward.y + u * right.y + v * up.y,
               forward.z + u * right.z + v * up.z};
        const double n = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        return {d.x / n, d.y / n, d.z / n};
    }
};

QColor starColor(double ra, double dec)
{
    // Seeding from the coordinates gives a star the same colour in every picture. abs() is needed
    // because converting a negative double to unsigned is undefined, and southern declinations are
    // negative.
    Rng rng(uint64_t(std::abs(ra * 1e6)) ^ (uint64_t(std::abs(dec * 1e6)) << 20));
    const double t = rng.uniform();
    if (t < 0.15)
        return QColor(190, 210, 255);
    if (t < 0.30)
        return QColor(255, 236, 200);
    if (t < 0.38)
        return QColor(255, 205, 160);
    return QColor(250, 250, 255);
}

} // namespace

StarField::StarField(const QString &catalogue) : m_file(catalogue) {}

bool StarField::loaded()
{
    load();
    return !m_entries.isEmpty();
}

void StarField::load()
{
    QMutexLocker lock(&m_mutex);
    if (m_loaded)
        return;
    // Set before the file is opened, so a missing catalogue is tried once and then simply means an
    // empty list.
    m_loaded = true;
    QFile file(m_file);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() < 3)
            continue;
        bool a = false, b = false, c = false;
        // The declination comes first in a line, then the right ascension in hours: an ra of 5.92
        // becomes 5.92 / 12 * pi, about 1.55 radians.
        const double dec = parts[0].toDouble(&a), ra = parts[1].toDouble(&b), mag = parts[2].toDouble(&c);
        if (a && b && c)
            m_entries.append({ra / 12.0 * M_PI, qDegreesToRadians(dec), mag});
    }
}

QList<StarField::Star> StarField::project(QSize size, double raHours, double decDeg, double fieldDeg,
                                          double rotDeg)
{
    load();
    const Camera cam(size, raHours, decDeg, fieldDeg, rotDeg);
    QList<Star> out;
    // Four spare pixels on every side keep stars whose disc or glow still reaches into the
    // picture.
    const QRectF bounds(-4, -4, size.width() + 8, size.height() + 8);
    // Read without the lock: entries are added only during the first load(), which has finished by
    // now.
    for (const Entry &e : std::as_const(m_entries)) {
        QPointF p;
        if (cam.toPicture(direction(e.ra, e.dec), &p) && bounds.contains(p))
            out.append({p, e.mag, starColor(e.ra, e.dec)});
    }
    return out;
}

void StarField::drawStar(QPainter &p, QPointF pos, double mag, const QColor &color, double gain, double sizeScale)
{
    // Five magnitudes are a factor of 100. At gain 1, magnitude 1 gives bright 1 and radius 1.95,
    // while magnitude 6 gives 0.01 and 0.96, so faint stars differ more in opacity than in size.
    // The cap of 4 keeps the brightest from swelling.
    const double bright = qBound(0.0, std::pow(10.0, -0.4 * (mag - 1.0)) * gain, 4.0);
    const double core = std::min(1.0, 0.35 + 0.65 * std::sqrt(std::min(1.0, bright)));
    const double radius = (0.85 + 1.1 * std::sqrt(bright)) * sizeScale;
    p.save();
    p.setPen(Qt::NoPen);
    // At gain 1 only stars brighter than about magnitude 1.55 get a glow.
    if (bright > 0.6) {
        QRadialGradient glow(pos, radius * 3.2);
        QColor c = color;
        c.setAlphaF(qBound(0.0, 0.22 * bright, 0.5));
        glow.setColorAt(0, c);
        c.setAlphaF(0);
        glow.setColorAt(1, c);
        p.setBrush(glow);
        p.drawEllipse(pos, radius * 3.2, radius * 3.2);
    }
    QColor c = color;
    c.setAlphaF(core);
    p.setBrush(c);
    p.drawEllipse(pos, radius * 0.75, radius * 0.75);
    p.restore();
}

void StarField::draw(QPainter &p, const QList<Star> &stars, double gain, double sizeScale)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (const Star &s : stars)
        drawStar(p, s.pos, s.mag, s.color, gain, sizeScale);
    p.restore();
}

void StarField::fill(QImage &image, uint64_t seed, double gain, QPointF clearCentre, double clearRadius)
{
    Rng rng(seed);
    // The order of the draws from rng is part of the result: swapping them or adding one in
    // between changes the sky for every seed.
    const double ra = rng.range(0, 24), dec = rng.range(-60, 60);
    QPainter p(&image);
    p.fillRect(image.rect(), QColor(2, 3, 8));
    // Smaller pictures show less sky: 70 degrees at 800 pixels wide, 55 at 400.
    const double field = 40.0 + 30.0 * image.width() / 800.0;
    QList<Star> stars = project(image.size(), ra, dec, field, rng.range(0, 360));
    if (clearRadius > 0)
        stars.removeIf([&](const Star &star) {
            const QPointF d = star.pos - clearCentre;
            return star.mag < 6 && std::hypot(d.x(), d.y()) < clearRadius * 1.5;
        });
    draw(p, stars, gain);
}

void StarField::milkyWay(QImage &image, double raHours, double decDeg, double fieldDeg, double rotDeg,
                         double strength)
{
    const Camera cam(image.size(), raHours, decDeg, fieldDeg, rotDeg);
    // The galactic north pole and centre (J2000).
    const Vec3 pole = direction(qDegreesToRadians(192.859), qDegreesToRadians(27.128));
    const Vec3 centre = direction(qDegreesToRadians(266.405), qDegreesToRadians(-28.936));
    // The cast to QRgb below needs four bytes per pixel; the caller's format is restored at the
    // end.
    QImage glow = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < glow.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(glow.scanLine(y));
        for (int x = 0; x < glow.width(); ++x) {
            const Vec3 d = cam.fromPicture(QPointF(x + 0.5, y + 0.5));
            // b is the galactic latitude in radians. Rounding can push the dot product just past
            // 1, where asin() would return NaN.
            const double b = std::asin(qBound(-1.0, d.x * pole.x + d.y * pole.y + d.z * pole.z, 1.0));
            const double toCentre = d.x * centre.x + d.y * centre.y + d.z * centre.z;
            // The band is widest and brightest towards the galactic centre (0.22) and narrowest
            // opposite it (0.10).
            const double width = 0.16 + 0.06 * toCentre;
            double band = std::exp(-(b * b) / (width * width)) * (0.55 + 0.45 * std::max(0.0, toCentre));
            // The noise is sampled by sky direction, not by pixel, so the clumps stay at their
            // places among the stars when the view changes.
            const double clumps = Noise::fbm(d.x * 9, d.y * 9, d.z * 9, 901, 5);
            const double dust = Noise::fbm(d.x * 14, d.y * 14, d.z * 14, 902, 4);
            band *= 0.7 + 0.5 * clumps;
            // Dust darkens only a thin strip, about 2.6 degrees to either side of the plane, and
            // only where its noise is above -0.2.
            band *= 1.0 - 0.8 * std::exp(-(b * b) / 0.002) * std::max(0.0, dust + 0.2);
            const double g = qBound(0.0, band * strength, 1.0);
            const QRgb px = line[x];
            line[x] = qRgb(qMin(255, qRed(px) + int(g * 150)), qMin(255, qGreen(px) + int(g * 142)),
                           qMin(255, qBlue(px) + int(g * 132)));
        }
    }
    image = glow.convertToFormat(image.format());
}
