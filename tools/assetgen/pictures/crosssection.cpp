#include "crosssection.h"

#include "assetcontext.h"
#include "assetrequest.h"
#include "noise.h"
#include "painterkit.h"
#include "recipebook.h"
#include "rng.h"
#include "sectionlayers.h"
#include "starfield.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <cmath>

namespace {

// A list of layers must have rising radii: a layer begins where the one before it ends, and the
// first begins at the centre.
struct Layer {
    double outer;  // radius as a share of the body's radius
    QColor inner;  // colour at the layer's inner edge
    QColor outerColor;
};

// The colours of the layers, from the centre out; the last layer reaches the surface.
QList<Layer> coloursOf(const QString &body)
{
    if (body == QLatin1String("earth"))
        return {{0.20, QColor(255, 250, 200), QColor(255, 220, 90)}, {0.55, QColor(255, 170, 40), QColor(235, 110, 20)},
                {0.93, QColor(225, 80, 30), QColor(160, 50, 25)}, {1.0, QColor(120, 85, 60), QColor(95, 70, 50)}};
    if (body == QLatin1String("mars"))
        return {{0.50, QColor(255, 220, 120), QColor(235, 140, 40)}, {0.92, QColor(205, 90, 40), QColor(150, 60, 30)},
                {1.0, QColor(150, 95, 60), QColor(120, 75, 50)}};
    if (body == QLatin1String("moon"))
        return {{0.22, QColor(255, 225, 130), QColor(230, 150, 50)}, {0.92, QColor(185, 110, 70), QColor(130, 90, 70)},
                {1.0, QColor(170, 165, 160), QColor(140, 135, 130)}};
    if (body == QLatin1String("mercury") || body == QLatin1String("mercurygrey"))
        return {{0.83, QColor(255, 225, 140), QColor(215, 150, 70)}, {0.96, QColor(180, 90, 50), QColor(140, 80, 55)},
                {1.0, QColor(150, 140, 130), QColor(120, 110, 100)}};
    if (body == QLatin1String("venus"))
        return {{0.52, QColor(255, 220, 120), QColor(235, 140, 40)}, {0.93, QColor(215, 90, 35), QColor(160, 60, 30)},
                {1.0, QColor(170, 120, 70), QColor(140, 100, 60)}};
    if (body == QLatin1String("jupiter"))
        return {{0.16, QColor(200, 150, 110), QColor(150, 110, 80)}, {0.78, QColor(120, 130, 170), QColor(90, 110, 160)},
                {0.90, QColor(150, 170, 200), QColor(170, 185, 210)}, {1.0, QColor(225, 200, 165), QColor(235, 215, 180)}};
    if (body == QLatin1String("saturn"))
        return {{0.22, QColor(200, 150, 110), QColor(150, 110, 80)}, {0.60, QColor(120, 130, 170), QColor(90, 110, 160)},
                {0.90, QColor(160, 175, 205), QColor(180, 190, 212)}, {1.0, QColor(235, 215, 165), QColor(240, 225, 180)}};
    if (body == QLatin1String("uranus") || body == QLatin1String("neptune"))
        return {{0.28, QColor(190, 150, 110), QColor(140, 110, 80)}, {0.76, QColor(70, 120, 190), QColor(60, 150, 200)},
                {1.0, body == QLatin1String("uranus") ? QColor(150, 215, 225) : QColor(130, 180, 230),
                 body == QLatin1String("uranus") ? QColor(175, 230, 235) : QColor(150, 195, 240)}};
    if (body == QLatin1String("pluto"))
        return {{0.55, QColor(175, 130, 95), QColor(140, 105, 80)}, {0.82, QColor(180, 200, 220), QColor(150, 175, 200)},
                {1.0, QColor(225, 215, 200), QColor(205, 190, 170)}};
    // The Sun: core, radiative zone, convective zone.
    return {{0.25, QColor(255, 255, 235), QColor(255, 240, 160)}, {0.70, QColor(255, 205, 80), QColor(255, 160, 40)},
            {1.0, QColor(250, 130, 30), QColor(220, 90, 20)}};
}

// The layers with the radii of the shared table, so that the pictures and the pages'
// connector lines agree.
QList<Layer> layersOf(const QString &body)
{
    QList<Layer> layers = coloursOf(body);
    const QList<SectionLayers::Part> parts = SectionLayers::partsOf(body);
    // Pairs colours and radii by position, so both lists must run from the centre out. If the
    // table has fewer parts, the remaining layers keep the radius given with their colours.
    for (qsizetype i = 0; i < layers.size() && i < parts.size(); ++i)
        layers[i].outer = parts[i].outer;
    return layers;
}

QString mapOf(const QString &body)
{
    return body == QLatin1String("saturn") ? QStringLiteral("saturn") : body;
}

// The filled wedge: every layer as a ring sector with a soft radial shading and a grain.
void drawWedge(QPainter &p, QPointF c, double radius, const QList<Layer> &layers, double from, double span,
               bool convection)
{
    // From the outside in, so that every inner layer lies on top of the one around it.
    for (int i = int(layers.size()) - 1; i >= 0; --i) {
        const Layer &layer = layers[i];
        const double inner = i > 0 ? layers[i - 1].outer : 0.0;
        QPainterPath sector;
        // The path is a whole slice down to the centre, not a ring: arcTo() joins the centre to
        // the arc's start, and closing it leads back. Only the next layers, painted on top, turn
        // it into a ring.
        sector.moveTo(c);
        sector.arcTo(QRectF(c.x() - radius * layer.outer, c.y() - radius * layer.outer, 2 * radius * layer.outer,
                            2 * radius * layer.outer),
                     from, span);
        sector.closeSubpath();
        QRadialGradient g(c, radius * layer.outer);
        g.setColorAt(0, layer.inner);
        // The gradient is measured from the centre of the body, so the layer's shading has to
        // start at its inner edge. For a layer from 0.20 to 0.55 that is 0.20 / 0.55, about 0.36;
        // the flat part below it is hidden by the inner layers.
        g.setColorAt(qMax(0.0, inner / layer.outer), layer.inner);
        g.setColorAt(1, layer.outerColor);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(sector);
    }
    // Boundaries between the layers.
    p.setBrush(Qt::NoBrush);
    for (const Layer &layer : layers) {
        // The width follows the radius but stays at least one pixel, so the lines remain visible
        // in small pictures.
        p.setPen(QPen(QColor(255, 255, 255, 70), qMax(1.0, radius * 0.006)));
        p.drawArc(QRectF(c.x() - radius * layer.outer, c.y() - radius * layer.outer, 2 * radius * layer.outer,
                         2 * radius * layer.outer),
                  int(from * 16), int(span * 16));
    }
    if (convection) {
        // Rising and sinking cells in the outer third of the Sun.
        p.setPen(QPen(QColor(255, 235, 150, 110), qMax(1.0, radius * 0.008)));
        const int cells = 9;
        for (int i = 0; i < cells; ++i) {
            // The cells sit in the middle of nine equal parts of the span, so none is cut by the
            // wedge's sides. With a span of 90 degrees the first lies 5 degrees from the start.
            const double a = qDegreesToRadians(from + span * (i + 0.5) / cells);
            // The sine is negated because y runs down on the screen while the angles run
            // anticlockwise. Centred at 0.85 with radius 0.11, a cell reaches from 0.74 to 0.96 of
            // the body's radius.
            const QPointF at = c + QPointF(std::cos(a), -std::sin(a)) * radius * 0.85;
            const double r = radius * 0.11;
            // drawArc() counts in sixteenths of a degree. The arc starts 30 degrees past the
            // outward direction and turns through 300, which leaves a gap of 60 degrees facing the
            // surface.
            p.drawArc(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r), int((qRadiansToDegrees(a) + 30) * 16), 300 * 16);
        }
    }
    // The cut faces are edged by a thin dark line, as if the wedge were a real cut.
    p.setPen(QPen(QColor(0, 0, 0, 120), qMax(1.0, radius * 0.01)));
    const double a0 = qDegreesToRadians(from), a1 = qDegreesToRadians(from + span);
    p.drawLine(c, c + QPointF(std::cos(a0), -std::sin(a0)) * radius);
    p.drawLine(c, c + QPointF(std::cos(a1), -std::sin(a1)) * radius);
}

Artifact section(const AssetRequest &request, AssetContext &ctx)
{
    const QSize size = request.size(QSize(560, 560));
    const QString body = request.text(QStringLiteral("body"), QStringLiteral("earth"));
    const double radius = request.number(QStringLiteral("r"), SectionLayers::defaultRadius) * qMin(size.width(), size.height());
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    const double from = request.number(QStringLiteral("from"), SectionLayers::defaultFrom),
                 span = request.number(QStringLiteral("span"), SectionLayers::defaultSpan);
    QImage image = ctx.starSky(size, request.path, 0.6);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const bool sun = body == QLatin1String("sun");
    if (sun) {
        // The corona and the chromosphere around the Sun.
        PainterKit::sunGlow(p, c, radius, 1.0);
        PainterKit::corona(p, c, radius, 5, 0.18);
        p.setPen(QPen(QColor(255, 60, 60, 200), radius * 0.03));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, radius * 1.015, radius * 1.015);
    }
    GlobeView view;
    view.body = mapOf(body);
    view.phase = request.number(QStringLiteral("phase"), 35);
    view.tilt = 160;
    view.emissive = sun;
    view.lon = request.number(QStringLiteral("lon"));
    view.lat = request.number(QStringLiteral("lat"), 10);
    if (body == QLatin1String("uranus")) { // blue-green, as on its own pictures
        view.contrast = 1.6;
        view.saturation = 1.5;
        view.tint = QColor(208, 244, 255);
    }
    QImage globe = ctx.globe(view, size, c, radius);
    {
        // Take the wedge out of the globe picture.
        QPainter cut(&globe);
        cut.setRenderHint(QPainter::Antialiasing);
        cut.setCompositionMode(QPainter::CompositionMode_Clear);
        QPainterPath wedge;
        wedge.moveTo(c);
        wedge.arcTo(QRectF(c.x() - radius * 1.1, c.y() - radius * 1.1, radius * 2.2, radius * 2.2), from, span);
        wedge.closeSubpath();
        cut.fillPath(wedge, Qt::transparent);
    }
    // A dark shadow inside the cut, then the layers.
    p.drawImage(0, 0, globe);
    p.translate(c);
    p.scale(1.0, SectionLayers::squash(body));
    p.translate(-c);
    drawWedge(p, c, radius, layersOf(body), from, span, sun);
    p.end();
    return Artifact::picture(image);
}

} // namespace

void CrossSection::addTo(RecipeBook &book)
{
    book.add(QStringLiteral("section"), section);
}
