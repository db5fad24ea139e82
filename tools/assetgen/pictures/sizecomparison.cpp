/*
 * Paints the Earth and one other body side by side for a single recipe. compare() looks up both
 * radii to decide which body is the bigger, takes both discs from ComparisonLayout, then paints
 * from back to front: star sky, a glow if the body is the Sun, the big globe, the small globe. A
 * body without a positive radius ends in a failure before anything is painted.
 */
#include "sizecomparison.h"

#include "bodytable.h"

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
    // Only the map name is swapped for Mercury; radius and placement are still looked up under the
    // requested name.
    big.body = earthSmaller ? map : QStringLiteral("earth");
    small.body = earthSmaller ? QStringLiteral("earth") : map;
    for (GlobeView *v : {&big, &small}) {
        v->phase = 25;
        v->tilt = 160;
        v->clouds = v->body == QLatin1String("earth");
        v->emissive = v->body == QLatin1String("sun");
        v->lon = v->body == QLatin1String("earth") ? 10 : 0;
        v->lat = 10;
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
        // Before its first stop a gradient keeps that stop's colour, so the glow is solid under
        // the disc and fades only outside it. Starting 0.002 inside the edge leaves no gap between
        // glow and globe.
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
    // The small globe gets its own tile at a whole-pixel position, while local keeps the fraction
    // of the centre. For a centre at x=100.4 and radius 20.3, half is 24, the tile starts at 76
    // and local.x() is 24.4, which adds up to 100.4 again.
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
