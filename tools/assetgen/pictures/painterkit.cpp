#include "painterkit.h"

#include "rng.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <cmath>

void PainterKit::sunGlow(QPainter &p, QPointF centre, double radius, double strength)
{
    p.save();
    p.setPen(Qt::NoPen);
    const double reach = radius * 1.45;
    QRadialGradient g(centre, reach);
    const double edge = radius / reach;
    g.setColorAt(0.0, QColor(255, 200, 90, int(qBound(0.0, 255 * strength, 255.0))));
    g.setColorAt(edge, QColor(255, 170, 60, int(qBound(0.0, 200 * strength, 255.0))));
    g.setColorAt(edge + (1 - edge) * 0.25, QColor(255, 130, 30, int(qBound(0.0, 70 * strength, 255.0))));
    g.setColorAt(1.0, QColor(255, 100, 20, 0));
    p.setBrush(g);
    p.drawEllipse(centre, reach, reach);
    p.restore();
}

void PainterKit::prominences(QPainter &p, QPointF centre, double radius, int count, uint64_t seed)
{
    Rng rng(seed);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < count; ++i) {
        const double angle = rng.range(0, 2 * M_PI);
        // An arch wider than it is high, its two feet well apart on the Sun's edge: a loop of
        // glowing gas that rises from the limb and comes back down to it.
        const double span = rng.range(0.09, 0.16);
        const double height = radius * rng.range(0.07, 0.13);
        const double thick = radius * rng.range(0.012, 0.02);
        const QPointF dir(std::cos(angle), -std::sin(angle));
        const QPointF side(-dir.y(), dir.x());
        // The feet just inside the disc, which is drawn over them: the arch starts at the limb.
        const QPointF foot1 = centre + dir * radius * 0.97 - side * radius * span;
        const QPointF foot2 = centre + dir * radius * 0.97 + side * radius * span;
        QPainterPath arch(foot1);
        arch.cubicTo(foot1 + dir * height * 1.4 + side * radius * span * 0.2, foot2 + dir * height * 1.4 - side * radius * span * 0.2,
                     foot2);
        // A glowing arch of gas: soft puffs along the arch, brighter in their middle.
        p.setPen(Qt::NoPen);
        const int puffs = 40;
        for (int k = 0; k <= puffs; ++k) {
            const QPointF at = arch.pointAtPercent(double(k) / puffs);
            const double r = thick * rng.range(1.0, 1.8);
            QRadialGradient g(at, r);
            g.setColorAt(0.0, QColor(255, 110, 50, 190));
            g.setColorAt(0.5, QColor(255, 70, 30, 90));
            g.setColorAt(1.0, QColor(255, 60, 30, 0));
            p.setBrush(g);
            p.drawEllipse(at, r, r);
        }
    }
    p.restore();
}

void PainterKit::corona(QPainter &p, QPointF centre, double radius, uint64_t seed, double strength)
{
    Rng rng(seed);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    QRadialGradient glow(centre, radius * 3.0);
    glow.setColorAt(0.0, QColor(255, 255, 255, int(235 * strength)));
    glow.setColorAt(0.34, QColor(240, 244, 255, int(210 * strength)));
    glow.setColorAt(0.42, QColor(210, 222, 255, int(110 * strength)));
    glow.setColorAt(0.6, QColor(180, 195, 255, int(40 * strength)));
    glow.setColorAt(1.0, QColor(150, 170, 255, 0));
    p.setBrush(glow);
    p.drawEllipse(centre, radius * 3.0, radius * 3.0);
    // Streamers: many long, soft, slightly bent petals, longest near the Sun's equator.
    for (int i = 0; i < 44; ++i) {
        const double angle = rng.range(0, 2 * M_PI);
        const double equator = std::pow(std::abs(std::cos(angle)), 1.5);
        const double length = radius * (0.8 + 2.0 * equator * rng.range(0.4, 1.0));
        const double width = rng.range(0.05, 0.16);
        const double bend = rng.range(-0.25, 0.25);
        const QPointF dir(std::cos(angle), -std::sin(angle));
        const QPointF side(-dir.y(), dir.x());
        QPainterPath petal(centre + dir * radius * 0.95 + side * radius * width);
        petal.quadTo(centre + dir * (radius + length * 0.5) + side * radius * (width * 0.4 + bend),
                     centre + dir * (radius + length) + side * radius * bend * 1.5);
        petal.quadTo(centre + dir * (radius + length * 0.5) - side * radius * (width * 0.4 - bend),
                     centre + dir * radius * 0.95 - side * radius * width);
        petal.closeSubpath();
        QRadialGradient g(centre, radius + length);
        g.setColorAt(radius / (radius + length), QColor(255, 255, 255, int(75 * strength)));
        g.setColorAt(1.0, QColor(210, 220, 255, 0));
        p.setBrush(g);
        p.drawPath(petal);
    }
    p.restore();
}

void PainterKit::ball(QPainter &p, QPointF centre, double radius, const QColor &color, double lightDeg,
                      double ambient)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const double a = qDegreesToRadians(lightDeg);
    const QPointF hot = centre + QPointF(std::cos(a), -std::sin(a)) * radius * 0.45;
    QRadialGradient g(hot, radius * 1.55);
    g.setColorAt(0.0, color.lighter(135));
    g.setColorAt(0.45, color);
    g.setColorAt(1.0, QColor::fromRgbF(color.redF() * ambient, color.greenF() * ambient, color.blueF() * ambient));
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

void PainterKit::arrow(QPainter &p, QPointF from, QPointF to, const QColor &color, double width, double head)
{
    if (head <= 0)
        head = width * 4 + 4;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    if (len < 1e-6) {
        p.restore();
        return;
    }
    const QPointF u = d / len, n(-u.y(), u.x());
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from, to - u * head * 0.8);
    QPainterPath tip(to);
    tip.lineTo(to - u * head + n * head * 0.5);
    tip.lineTo(to - u * head - n * head * 0.5);
    tip.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(tip);
    p.restore();
}

QFont PainterKit::font(double pixelSize, bool bold)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(qMax(6, int(pixelSize + 0.5)));
    f.setBold(bold);
    return f;
}

QRectF PainterKit::text(QPainter &p, const QString &text, QPointF at, double pixelSize, const QColor &color,
                        bool bold, Qt::Alignment align)
{
    p.save();
    const QFont letters = font(pixelSize, bold);
    p.setFont(letters);
    p.setPen(color);
    const QRectF box(at.x() - 1000, at.y() - 500, 2000, 1000);
    QRectF r = box;
    if (align & Qt::AlignLeft)
        r = QRectF(at.x(), at.y() - 500, 2000, 1000);
    else if (align & Qt::AlignRight)
        r = QRectF(at.x() - 2000, at.y() - 500, 2000, 1000);
    const int flags = int((align & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
    p.drawText(r, flags, text);
    p.restore();
    return p.transform().mapRect(QFontMetricsF(letters).boundingRect(r, flags, text));
}

void PainterKit::sky(QPainter &p, const QRectF &rect, const QColor &top, const QColor &bottom)
{
    QLinearGradient g(rect.topLeft(), rect.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(rect, g);
}

void PainterKit::nightSky(QImage &image, uint64_t seed, int count, const QColor &top, const QColor &bottom)
{
    QPainter p(&image);
    sky(p, image.rect(), top, bottom);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const QPointF at(rng.range(0, image.width()), rng.range(0, image.height()));
        const double b = std::pow(rng.uniform(), 3.0);
        p.setBrush(QColor(255, 255, 255, int(80 + 175 * b)));
        const double r = 0.5 + 1.3 * b;
        p.drawEllipse(at, r, r);
    }
}

void PainterKit::glowDot(QPainter &p, QPointF centre, double radius, const QColor &color, double glow)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    QRadialGradient g(centre, radius * glow);
    QColor c = color;
    c.setAlpha(150);
    g.setColorAt(0, c);
    c.setAlpha(0);
    g.setColorAt(1, c);
    p.setBrush(g);
    p.drawEllipse(centre, radius * glow, radius * glow);
    p.setBrush(color.lighter(130));
    p.drawEllipse(centre, radius, radius);
    p.restore();
}
