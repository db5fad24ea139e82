#include "bodygroups.h"

#include "assetcontext.h"
#include "assetrequest.h"
#include "bodyplaces.h"
#include "bodytable.h"
#include "globeview.h"
#include "recipebook.h"
#include "rng.h"
#include "starfield.h"

#include <QPainter>
#include <QtMath>
#include <cmath>

namespace {

struct Item {
    GlobeView view;
    QPointF centre;
    double radius = 0;
    bool rings = false;
    bool saturn = false;
};

bool parseItems(const AssetRequest &request, QSize size, QList<Item> *items, QString *error)
{
    const QList<double> sun = request.numbers(QStringLiteral("sun"));
    // Where each body goes comes from the table the tests check the pages' lines against.
    const QList<BodyPlaces::Body> places = BodyPlaces::groupItems(request.text(QStringLiteral("items")), size);
    for (const QString &word : request.text(QStringLiteral("items")).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int at = word.indexOf(QLatin1Char('@'));
        const QStringList parts = word.mid(at + 1).split(QLatin1Char(','));
        if (at <= 0 || parts.size() < 3) {
            *error = QStringLiteral("bad item \"%1\"").arg(word);
            return false;
        }
        Item item;
        const QString body = word.left(at);
        item.saturn = body == QLatin1String("saturnrings");
        item.view.body = item.saturn ? QStringLiteral("saturn") : body;
        item.centre = places.at(items->size()).centre;
        item.radius = places.at(items->size()).outer;
        item.view.lon = parts.value(3).toDouble();
        item.view.lat = parts.value(4).toDouble();
        item.view.irregular = parts.value(5).toInt();
        item.view.elongation = parts.size() > 6 && !parts[6].isEmpty() ? parts[6].toDouble() : 1.0;
        item.rings = parts.value(7).contains(QLatin1Char('r'));
        if (parts.value(7).contains(QLatin1Char('h')))
            item.view.halo = request.color(QStringLiteral("halo"), QColor(140, 180, 255));
        if (sun.size() == 2) {
            item.view.phase = sun[0];
            item.view.tilt = sun[1];
        }
        item.view.emissive = body == QLatin1String("sun");
        item.view.clouds = body == QLatin1String("earth");
        if (item.radius <= 0.5) {
            *error = QStringLiteral("item \"%1\" is too small").arg(word);
            return false;
        }
        if (items->isEmpty()) {
            // Colour settings of the picture apply to its first, main body.
            item.view.contrast = request.number(QStringLiteral("contrast"), 1.0);
            item.view.saturation = request.number(QStringLiteral("sat"), 1.0);
            item.view.tint = request.color(QStringLiteral("tint"), QColor());
        }
        items->append(item);
    }
    if (items->isEmpty()) {
        *error = QStringLiteral("no items");
        return false;
    }
    return true;
}

// Thin rings seen nearly face-on, as Uranus shows them; drawn half behind, half in front.
// Their grey comes from the body table's ring brightness: Uranus's are thin and dark as
// charcoal, just visible against the black sky.
void drawRings(QPainter &p, const Item &item, bool front)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    const double squash = 0.82;
    const int grey = qBound(60, int(70 + 130 * BodyTable::look(item.view.body).ringBrightness), 200);
    for (int i = 0; i < 5; ++i) {
        const double r = item.radius * (1.55 + 0.09 * i + (i == 4 ? 0.12 : 0));
        // The outermost (epsilon) ring is the widest and a little brighter.
        const int tone = i == 4 ? grey + 25 : grey;
        p.setPen(QPen(QColor(tone, tone, tone + 5, i == 4 ? 220 : 150), qMax(1.0, item.radius * (i == 4 ? 0.012 : 0.006))));
        const QRectF box(item.centre.x() - r, item.centre.y() - r * squash, 2 * r, 2 * r * squash);
        // Angles in sixteenths of a degree: the lower half lies in front of the planet.
        p.drawArc(box, front ? 180 * 16 : 0, 180 * 16);
    }
    p.restore();
}

Artifact group(const AssetRequest &request, AssetContext &ctx)
{
    const QSize size = request.size(QSize(640, 400));
    QList<Item> items;
    QString error;
    if (!parseItems(request, size, &items, &error))
        return Artifact::failure(error);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    if (request.text(QStringLiteral("bg")) == QLatin1String("black"))
        image.fill(Qt::black);
    else if (!items.isEmpty() && items.first().rings)
        // No star among a ringed planet's rings and its nearest moons, where it reads as a moon.
        ctx.stars().fill(image, Rng::hashName(request.path), 0.7, items.first().centre,
                         items.first().radius * BodyTable::look(items.first().view.body).ringOuter * 1.35);
    else
        ctx.stars().fill(image, Rng::hashName(request.path), 0.7);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (const Item &item : std::as_const(items)) {
        if (item.rings)
            drawRings(p, item, false);
        if (item.saturn) {
            p.drawImage(0, 0, ctx.saturn(size, item.centre, item.radius, request.number(QStringLiteral("lat"), -20),
                                         request.number(QStringLiteral("time"), 13)));
        } else {
            // Each body is drawn into its own small square, which keeps xplanet quick.
            const int half = int(std::ceil(item.radius * (item.view.halo.isValid() ? 1.3 : 1.05))) + 2;
            const QSize box(2 * half, 2 * half);
            const QPointF local(item.centre.x() - std::floor(item.centre.x()) + half,
                                item.centre.y() - std::floor(item.centre.y()) + half);
            const QImage body = ctx.globe(item.view, box, local, item.radius);
            p.drawImage(QPointF(std::floor(item.centre.x()) - half, std::floor(item.centre.y()) - half), body);
        }
        if (item.rings)
            drawRings(p, item, true);
    }
    p.end();
    return Artifact::picture(image);
}

} // namespace

void BodyGroups::addTo(RecipeBook &book)
{
    book.add(QStringLiteral("group"), group);
}
