#include "sizecomparison.h"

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

    const double w = size.width(), h = size.height();
    const bool earthSmaller = other > earth;
    GlobeView big, small;
    big.body = earthSmaller ? body : QStringLiteral("earth");
    small.body = earthSmaller ? QStringLiteral("earth") : body;
    for (GlobeView *v : {&big, &small}) {
        v->phase = 25;
        v->tilt = 160;
        v->clouds = v->body == QLatin1String("earth");
        v->emissive = v->body == QLatin1String("sun");
        v->lon = v->body == QLatin1String("earth") ? 10 : 0;
        v->lat = 10;
    }
    const double ratio = std::min(other, earth) / std::max(other, earth);
    double bigR;
    QPointF bigC;
    if (body == QLatin1String("sun")) {
        // The Sun is too big to show whole: its edge fills the right of the picture.
        bigR = h * 2.6;
        bigC = QPointF(w * 0.62 + bigR, h * 0.5);
        // A narrow glow along the Sun's edge.
        const double reach = bigR + h * 0.08;
        QRadialGradient glow(bigC, reach);
        glow.setColorAt(bigR / reach - 0.002, QColor(255, 170, 60, 200));
        glow.setColorAt(1.0, QColor(255, 120, 30, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(bigC, reach, reach);
    } else if (body == QLatin1String("saturn")) {
        bigR = w * 0.17;
        bigC = QPointF(w * 0.60, h * 0.5);
    } else {
        bigR = std::min(h * 0.44, w * 0.3);
        bigC = QPointF(w - bigR - w * 0.06, h * 0.5);
    }
    const double smallR = std::max(1.5, bigR * ratio);
    const QPointF smallC(std::max(smallR + w * 0.06, std::min(w * 0.2, bigC.x() - bigR - smallR - w * 0.06)), h * 0.5);

    if (body == QLatin1String("saturn")) {
        p.drawImage(0, 0, ctx.saturn(size, bigC, bigR * 2.27, -18, 13));
    } else {
        // The Sun's edge lies far outside the picture: draw it through a picture-sized window.
        p.drawImage(0, 0, ctx.globe(big, size, bigC, bigR));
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
    static const QHash<QString, double> radii{
        {QStringLiteral("sun"), 696000},    {QStringLiteral("mercury"), 2440}, {QStringLiteral("venus"), 6052},
        {QStringLiteral("earth"), 6371},    {QStringLiteral("moon"), 1737},    {QStringLiteral("mars"), 3390},
        {QStringLiteral("jupiter"), 69911}, {QStringLiteral("saturn"), 58232}, {QStringLiteral("uranus"), 25362},
        {QStringLiteral("neptune"), 24622}, {QStringLiteral("pluto"), 1188},   {QStringLiteral("charon"), 606},
    };
    return radii.value(body, 0);
}

void SizeComparison::addTo(RecipeBook &book)
{
    book.add(QStringLiteral("compare"), compare);
}
