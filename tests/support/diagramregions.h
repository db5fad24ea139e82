#pragma once

// What the diagram pictures show where: the bodies and places the pages' labels name,
// read from the tables the asset generator draws from, for the tests of connector lines.

#include <QHash>
#include <QList>
#include <QPointF>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QtMath>
#include <cmath>
#include <utility>

#include "../../tools/assetgen/pictures/bodyplaces.h"
#include "../../tools/assetgen/pictures/comparisonlayout.h"
#include "../../tools/assetgen/pictures/eclipselayout.h"

namespace DiagramRegions {

// The body a short label names ("de maan", "- de corona", "Pluto"), or nothing.
inline QString bodyNamed(const QString &text)
{
    static const QHash<QString, QString> bodies{
        {QStringLiteral("zon"), QStringLiteral("sun")},       {QStringLiteral("maan"), QStringLiteral("moon")},
        {QStringLiteral("aarde"), QStringLiteral("earth")},   {QStringLiteral("venus"), QStringLiteral("venus")},
        {QStringLiteral("pluto"), QStringLiteral("pluto")},   {QStringLiteral("charon"), QStringLiteral("charon")},
        {QStringLiteral("corona"), QStringLiteral("corona")},
        // Features of a close view, where the generator draws them.
        {QStringLiteral("hoogvlakte"), QStringLiteral("hoogvlakte")}, {QStringLiteral("kraters"), QStringLiteral("krater")},
        {QStringLiteral("ijs"), QStringLiteral("ijs")}, {QStringLiteral("waterdamp"), QStringLiteral("wolk")},
        {QStringLiteral("water"), QStringLiteral("oceaan")},
        {QStringLiteral("zee"), QStringLiteral("zee")}, {QStringLiteral("hoogland"), QStringLiteral("hoogland")},
        {QStringLiteral("zee der rust"), QStringLiteral("zeederrust")},
    };
    QString name = text.simplified().toLower();
    name.remove(QRegularExpression(QStringLiteral("^(- )?(de )?")));
    return bodies.value(name);
}

// The labelled bodies a picture draws, where the generator draws them (empty for recipes
// whose parts live in other tables); entry holds the catalogue line and its "path".
inline QList<BodyPlaces::Body> bodiesOf(const QHash<QString, QString> &entry, QSize picture)
{
    const QString recipe = entry.value(QStringLiteral("recipe"));
    QList<BodyPlaces::Body> bodies;
    if (recipe == QLatin1String("eclipsegeometry")) {
        const auto rows = EclipseLayout::rows(entry.value(QStringLiteral("kind"), QStringLiteral("solar")), picture);
        for (const auto &[kind, row] : rows) {
            const EclipseLayout::Bodies placed = EclipseLayout::place(kind, row.size());
            for (const auto &[name, disc] : {std::pair{QStringLiteral("sun"), placed.sun},
                                             std::pair{QStringLiteral("moon"), placed.moon},
                                             std::pair{QStringLiteral("earth"), placed.earth}})
                bodies.append({name, disc.centre + row.topLeft(), 0, disc.radius});
        }
    } else if (recipe == QLatin1String("group")) {
        bodies = BodyPlaces::groupItems(entry.value(QStringLiteral("items")), picture);
    } else if (recipe == QLatin1String("eveningsky")) {
        bodies = {BodyPlaces::eveningVenus(picture), BodyPlaces::eveningMoon(picture)};
    } else if (recipe == QLatin1String("compare")) {
        const QString other = entry.value(QStringLiteral("body"));
        const ComparisonLayout::Placement placed = ComparisonLayout::place(other, picture);
        bodies = {{QStringLiteral("earth"), placed.earth.centre, 0, placed.earth.radius},
                  {other, placed.other.centre, 0, placed.other.radius}};
    } else if (recipe == QLatin1String("uranusseasons")) {
        bodies = BodyPlaces::uranusSeasonSpots(picture);
    } else if (recipe == QLatin1String("moonorbits")) {
        for (const BodyPlaces::OrbitingMoon &moon : BodyPlaces::uranusMoons())
            bodies.append(BodyPlaces::orbitingMoon(moon, picture));
    } else if (recipe == QLatin1String("moonsea")) {
        bodies = BodyPlaces::moonSeaPlaces(picture);
    } else if (recipe == QLatin1String("innermoons")) {
        const QString planet = entry.value(QStringLiteral("body")) == QLatin1String("neptune") ? QStringLiteral("neptune")
                                                                                               : QStringLiteral("jupiter");
        for (const BodyPlaces::OrbitingMoon &moon : BodyPlaces::innerMoons(planet))
            bodies.append(BodyPlaces::orbitingMoon(moon, picture));
        bodies.append({planet, QPointF(picture.width() / 2.0, picture.height() / 2.0), 0,
                       BodyPlaces::innerMoonsPlanet(planet) * std::min(picture.width(), picture.height()) / 2.0});
    } else if (recipe == QLatin1String("shepherds")) {
        bodies = BodyPlaces::ringMoons(picture);
    } else if (recipe == QLatin1String("starsizes")) {
        bodies = BodyPlaces::comparedStars(picture);
    } else if (recipe == QLatin1String("coronaphoto")) {
        bodies = {BodyPlaces::corona(picture)};
    } else if (recipe == QLatin1String("globe")) {
        const QPointF centre(entry.value(QStringLiteral("cx"), QStringLiteral("0.5")).toDouble() * picture.width(),
                             entry.value(QStringLiteral("cy"), QStringLiteral("0.5")).toDouble() * picture.height());
        bodies = {{QStringLiteral("surface"), centre, 0,
                   entry.value(QStringLiteral("r"), QStringLiteral("0.42")).toDouble() * std::min(picture.width(), picture.height())}};
        if (entry.value(QStringLiteral("path")) == BodyPlaces::mercuryCloseView().asset)
            bodies += BodyPlaces::mercuryFeatures(picture);
        if (entry.value(QStringLiteral("path")) == BodyPlaces::fullMoonView())
            bodies += BodyPlaces::fullMoonFeatures(picture);
        if (entry.value(QStringLiteral("path")) == BodyPlaces::earthWaterView())
            bodies += BodyPlaces::earthWaterPlaces(picture);
    }
    return bodies;
}

// Lines that point at nothing: drawn marks such as arrow heads.
inline bool isMark(const QString &screen, const QString &line)
{
    // The arrow heads on the arcs of the seasons of Uranus.
    return screen == QLatin1String("frmUranus3b2") && line.startsWith(QLatin1String("Line"));
}

// Where a place (degrees) lies on a globe seen from above the given longitude and
// latitude, as a share of its radius (x right, y down), and whether it faces the viewer.
inline std::pair<QPointF, bool> projected(double lon, double lat, double viewLon, double viewLat)
{
    const double l = qDegreesToRadians(lon - viewLon), p = qDegreesToRadians(lat), p0 = qDegreesToRadians(viewLat);
    const double x = std::cos(p) * std::sin(l);
    const double y = std::cos(p0) * std::sin(p) - std::sin(p0) * std::cos(p) * std::cos(l);
    const double towardsViewer = std::sin(p0) * std::sin(p) + std::cos(p0) * std::cos(p) * std::cos(l);
    return {QPointF(x, -y), towardsViewer > 0.2};
}

// Pages whose lines join close-up photos to the place on the globe they show.
inline QString locatorGlobe(const QString &screen)
{
    return screen == QLatin1String("frmMercurius3f2") ? QStringLiteral("imgPlaneet") : QString();
}

struct SectionRow
{
    const char *screen, *label, *slot, *parts; // parts the label may point at, "|" between
};

inline const QList<SectionRow> &sectionRows()
{
    static const QList<SectionRow> rows{
        {"frmZon3c", "lblCorona", "imgPlaneet", "corona"},
        {"frmZon3c", "lblFotosfeer", "imgPlaneet", "fotosfeer"},
        {"frmZon3c", "lblChromosfeer", "imgPlaneet", "chromosfeer"},
        {"frmZon3c", "lblKern", "imgPlaneet", "kern"},
        {"frmMercurius3c", "lblKern", "imgPlaneet", "kern"},
        {"frmVenus3c", "lblMantel", "imgPlaneet", "mantel"},
        {"frmVenus3c", "lblKern", "imgPlaneet", "kern"},
        {"frmAarde3c", "lblKorst", "imgPlaneet", "korst"},
        {"frmAarde3c", "lblMantel", "imgPlaneet", "mantel"},
        {"frmAarde3c", "lblKern", "imgPlaneet", "binnenkern|buitenkern"},
        {"frmMaan3c", "lblKorst", "imgPlaneet", "korst"},
        {"frmMaan3c", "lblMantel", "imgPlaneet", "mantel"},
        {"frmMaan3c", "lblKern", "imgPlaneet", "kern"},
        {"frmMars3c", "lblKorst", "imgPlaneet", "korst"},
        {"frmMars3c", "lblMantel", "imgPlaneet", "mantel"},
        {"frmMars3c", "lblKern", "imgPlaneet", "kern"},
        {"frmJupiter3c", "lblAtmosfeer", "imgPlaneet", "atmosfeer"},
        {"frmJupiter3c", "lblWaterstof", "imgPlaneet", "vloeibare waterstof"},
        {"frmJupiter3c", "lblMantel", "imgPlaneet", "metallische waterstof|vloeibare waterstof"},
        {"frmJupiter3c", "lblKern", "imgPlaneet", "kern"},
        {"frmSaturnus3c", "lblMantel", "imgPlaneet", "metallische waterstof|vloeibare waterstof"},
        {"frmSaturnus3c", "lblKern", "imgPlaneet", "kern"},
        {"frmSaturnus3c", "lblAtmosfeer", "imgPlaneet", "atmosfeer"},
        {"frmSaturnus3c", "lblWaterstof", "imgPlaneet", "vloeibare waterstof"},
        {"frmUranus3c", "lblMantel", "imgPlaneet", "mantel"},
        {"frmUranus3c", "lblKern", "imgPlaneet", "kern"},
        {"frmUranus3c", "lblAtmosfeer", "imgPlaneet", "atmosfeer"},
        {"frmNeptunus3c", "lblMantel", "imgPlaneet", "mantel"},
        {"frmNeptunus3c", "lblKern", "imgPlaneet", "kern"},
        {"frmNeptunus3c", "lblAtmosfeer", "imgPlaneet", "atmosfeer"},
        {"frmPluto3c", "lblMantel1", "imgPlaneet", "korst"},
        {"frmPluto3c", "lblMantel2", "imgPlaneet", "mantel"},
        {"frmPluto3c", "lblKern", "imgPlaneet", "kern"},
    };
    return rows;
}

} // namespace DiagramRegions
