/*
 * Paints eclipses from circle geometry in pixels. For the Sun, the share of its disc hidden by the
 * Moon is worked out first and decides how the picture is layered: glow or corona, Sun,
 * prominences, Moon. The lunar picture uses none of that; it takes a rendered Moon and recolours
 * each visible pixel by its distance from the shadow's centre.
 */
#include "eclipseart.h"

#include "assetcontext.h"
#include "globeview.h"
#include "painterkit.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <cmath>

double EclipseArt::covered(double sunR, double moonR, double d)
{
    if (d >= sunR + moonR)
        return 0;
    // One disc lies inside the other: radii 1 and 0.5 give 0.25. This also catches d = 0, which
    // would divide by zero below.
    if (d <= std::abs(moonR - sunR))
        return moonR >= sunR ? 1.0 : (moonR * moonR) / (sunR * sunR);
    const double r2 = sunR * sunR, m2 = moonR * moonR;
    // The overlap is two circle sectors, a and b, less the kite c that both count. The clamp keeps
    // rounding from pushing acos out of its range.
    const double a = r2 * std::acos(qBound(-1.0, (d * d + r2 - m2) / (2 * d * sunR), 1.0));
    const double b = m2 * std::acos(qBound(-1.0, (d * d + m2 - r2) / (2 * d * moonR), 1.0));
    const double c = 0.5 * std::sqrt(std::max(0.0, (-d + sunR + moonR) * (d + sunR - moonR) * (d - sunR + moonR)
                                                       * (d + sunR + moonR)));
    return (a + b - c) / (M_PI * r2);
}

void EclipseArt::solarEclipse(QPainter &p, AssetContext &ctx, QSize canvas, QPointF sunCentre, double sunR,
                              QPointF moonOffset, double moonR, bool showCorona)
{
    const double d = std::hypot(moonOffset.x(), moonOffset.y());
    const double cover = covered(sunR, moonR, d);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (showCorona && cover > 0.985) {
        // Fades the corona in: a cover of 0.9925 gives half strength.
        const double strength = qBound(0.0, (cover - 0.985) / 0.015, 1.0);
        PainterKit::corona(p, sunCentre, sunR, 61, strength);
    } else {
        PainterKit::sunGlow(p, sunCentre, sunR, 0.9 * (1.0 - cover));
    }
    if (cover < 0.9999) {
        GlobeView sun;
        sun.body = QStringLiteral("sun");
        sun.emissive = true;
        p.drawImage(0, 0, ctx.globe(sun, canvas, sunCentre, sunR));
    }
    // Prominences peep out around the Moon's edge at totality.
    if (showCorona && cover > 0.999)
        PainterKit::prominences(p, sunCentre, sunR, 4, 7);
    // The new Moon's night side is seen only against the Sun's disc and the corona; beside
    // the Sun on a daylit sky it is as bright as the sky around it, so it is not drawn there.
    p.save();
    // Keep this test in step with the corona branch above, or the Moon is clipped while the corona
    // shows.
    if (!(showCorona && cover > 0.985)) {
        QPainterPath sunDisc;
        sunDisc.addEllipse(sunCentre, sunR + 0.5, sunR + 0.5);
        p.setClipPath(sunDisc);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(8, 8, 12));
    p.drawEllipse(sunCentre + moonOffset, moonR, moonR);
    p.restore();
    // The diamond ring: just before and after totality one bead of sunlight remains.
    const double gap = sunR - (moonR - d);
    // The gap is the width of the sliver of Sun on the side away from the Moon. With sunR 1, moonR
    // 1.04 and d 0.125 it is 0.085, so the bead shows; d > 0 guards the division.
    if (gap > 0 && gap < sunR * 0.12 && d > 0) {
        const QPointF bead = sunCentre - moonOffset / d * sunR * 0.99;
        PainterKit::glowDot(p, bead, sunR * 0.06, QColor(255, 255, 240), 5.0);
    }
    p.restore();
}

QImage EclipseArt::shadowedMoon(AssetContext &ctx, QSize canvas, QPointF centre, double radius, QPointF shadowOffset)
{
    GlobeView moon;
    moon.body = QStringLiteral("moon");
    QImage image = ctx.globe(moon, canvas, centre, radius);
    const QPointF shadow = centre + shadowOffset;
    const double umbra = radius * 2.7, penumbra = radius * 4.6;
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Pixels outside the disc stay clear; the amounts added below would tint them.
            if (qAlpha(line[x]) == 0)
                continue;
            const double d = std::hypot(x + 0.5 - shadow.x(), y + 0.5 - shadow.y());
            double r = qRed(line[x]), g = qGreen(line[x]), b = qBlue(line[x]);
            if (d < umbra + radius * 0.06) {
                // Inside the core shadow only red light bent by the Earth's air arrives.
                const double deep = qBound(0.0, (umbra + radius * 0.06 - d) / (radius * 0.12), 1.0);
                const double core = 0.55 + 0.45 * qBound(0.0, d / umbra, 1.0);
                // At the shadow's centre a grey of 200 becomes about 64, 18, 10.
                const double nr = r * 0.42 * core + 18, ng = g * 0.13 * core + 4, nb = b * 0.07 * core + 3;
                r += (nr - r) * deep;
                g += (ng - g) * deep;
                b += (nb - b) * deep;
            } else if (d < penumbra) {
                // Halfway through the half shadow the light is 0.775.
                const double dim = 0.55 + 0.45 * (d - umbra) / (penumbra - umbra);
                r *= dim;
                g *= dim;
                b *= dim;
            }
            line[x] = qRgba(qBound(0, int(r), 255), qBound(0, int(g), 255), qBound(0, int(b), 255), qAlpha(line[x]));
        }
    }
    return image;
}
