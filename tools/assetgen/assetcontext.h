#pragma once

#include "pictures/globeview.h"

#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>

class GlobeRenderer;
class MapLibrary;
class StarField;

// What a recipe may use while it draws one file: the globe renderer, the star catalogue
// and the maps. A failed globe is recorded here and comes back as an empty picture, so
// that drawing code need not check every step; the generator reports the error.
class AssetContext
{
public:
    AssetContext(GlobeRenderer &globes, StarField &stars, MapLibrary &maps)
        : m_globes(globes), m_stars(stars), m_maps(maps)
    {
    }

    StarField &stars() { return m_stars; }
    MapLibrary &maps() { return m_maps; }

    // A black picture of that size with the catalogue's stars, the same for the same file on every run.
    QImage starSky(QSize size, const QString &path, double gain);
    // A lit body on a transparent picture of the canvas size.
    QImage globe(const GlobeView &view, QSize canvas, QPointF centre, double radius);
    // Saturn with its rings (see GlobeRenderer::renderSaturn).
    QImage saturn(QSize canvas, QPointF centre, double radius, double latitude, double localTime,
                  double rot = 0);
    // Saturn with its rings, its globe of the given equatorial radius.
    QImage saturnGlobe(QSize canvas, QPointF centre, double globeRadius, double latitude, double localTime);

    void fail(const QString &why)
    {
        if (m_error.isEmpty())
            m_error = why;
    }
    QString error() const { return m_error; }

private:
    GlobeRenderer &m_globes;
    StarField &m_stars;
    MapLibrary &m_maps;
    QString m_error;
};
