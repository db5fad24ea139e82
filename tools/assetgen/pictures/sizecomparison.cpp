#include "sizecomparison.h"

#include "bodytable.h"
#include "plutoheart.h"

#include "comparisonlayout.h"

#include "assetcontext.h"
#include "assetrequest.h"
#include "painterkit.h"
#include "recipebook.h"
#include "rng.h"
#include "starfield.h"

#include <QHash>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace {

Artifact compare(const AssetRequest &request, AssetContext &ctx)
{
    const QSize size = request.size(QSize(450, 434));
    const QString body = request.text(QStringLiteral("body"));
    const double earth = SizeComparison::radiusKm(QStringLiteral("earth"));
    const double other = SizeComparison::radiusKm(body);
    if (other <= 0)
        return Artifact::failure(QStringLiteral("no size for \"%1\"").arg(body));
    QImage image = ctx.starSky(size, request.path, 0.5);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const double h = size.height();
    const bool earthSmaller = other > earth;
    GlobeView big, small;
    // Mercury is grey in every picture: its packaged map is tinted brown.
    const QString map = body == QLatin1String("mercury") ? QStringLiteral("mercurygrey") : body;
    big.body = earthSmaller ? map : QStringLiteral("earth");
    small.body = earthSmaller ? QStringLiteral("earth") : map;
    for (GlobeView *v : {&big, &small}) {
        v->phase = 25;
        v->tilt = 160;
        v->clouds = v->body == QLatin1String("earth");
        v->emissive = v->body == QLatin1String("sun");
        v->lon = v->body == QLatin1String("earth") ? 10 : 0;
        v->lat = 10;
        if (v->body == QLatin1String("uranus")) { // blue-green, as on its own pictures
            v->contrast = 1.6;
            v->saturation = 1.5;
            v->tint = QColor(208, 244, 255);
        }
        if (v->body == QLatin1String("pluto")) // the side with its heart, as on its own pictures
            v->lon = PlutoHeart::kLon;
    }
    const ComparisonLayout::Placement placement = ComparisonLayout::place(body, size);
    const ComparisonLayout::Disc bigDisc = earthSmaller ? placement.other : placement.earth;
    const ComparisonLayout::Disc smallDisc = earthSmaller ? placement.earth : placement.other;
    const double bigR = bigDisc.radius, smallR = smallDisc.radius;
    const QPointF bigC = bigDisc.centre, smallC = smallDisc.centre;
    if (body == QLatin1String("sun")) {
        // A narrow glow along the Sun's edge.
        const double reach = bigR + h * 0.08;
        QRadialGradient glow(bigC, reach);
        glow.setColorAt(bigR / reach - 0.002, QColor(255, 170, 60, 200));
        glow.setColorAt(1.0, QColor(255, 120, 30, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(bigC, reach, reach);
    }

    if (body == QLatin1String("saturn")) {
        // The globe at its true size beside the Earth; the rings reach out from it.
        p.drawImage(0, 0, ctx.saturnGlobe(size, bigC, bigR, -18, 13));
    } else {
        // The Sun's edge lies far outside the picture: draw it through a picture-sized window.
        p.drawImage(0, 0, ctx.globe(big, size, bigC, bigR));
    }
    // No star just beside the small body, where it would read as a moon: each pixel there
    // becomes the darkest of its neighbours.
    {
        const QImage sky = image.copy();
        const double reach = smallR * 1.8 + 6;
        for (int y = std::max(0, int(smallC.y() - reach)); y < std::min(image.height(), int(smallC.y() + reach) + 1); ++y)
            for (int x = std::max(0, int(smallC.x() - reach)); x < std::min(image.width(), int(smallC.x() + reach) + 1); ++x) {
                if (std::hypot(x + 0.5 - smallC.x(), y + 0.5 - smallC.y()) > reach)
                    continue;
                int r = 255, g = 255, b = 255;
                for (int dy = -3; dy <= 3; ++dy)
                    for (int dx = -3; dx <= 3; ++dx) {
                        const QRgb px = sky.pixel(std::clamp(x + dx, 0, image.width() - 1), std::clamp(y + dy, 0, image.height() - 1));
                        r = std::min(r, qRed(px)), g = std::min(g, qGreen(px)), b = std::min(b, qBlue(px));
                    }
                image.setPixel(x, y, qRgb(r, g, b));
            }
    }
    const int half = int(std::ceil(smallR)) + 3;
    const QPointF local(smallC.x() - std::floor(smallC.x()) + half, smallC.y() - std::floor(smallC.y()) + half);
    p.drawImage(QPointF(std::floor(smallC.x()) - half, std::floor(smallC.y()) - half),
                ctx.globe(small, QSize(2 * half, 2 * half), local, smallR));
    p.end();
    return Artifact::picture(image);
}

} // namespace

double SizeComparison::radiusKm(const QString &body)
{
    return ComparisonLayout::radiusKm(body);
}

void SizeComparison::addTo(RecipeBook &book)
{
    book.add(QStringLiteral("compare"), compare);
}
