#pragma once

#include "pictures/globeview.h"
#include "labelroom.h"
#include "translations.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QLocale>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;
class QTranslator;

class GlobeRenderer;
class MapLibrary;
class StarField;

// What a recipe may use while it draws one file: the globe renderer, the star catalogue,
// the maps and the language it writes in. A failed globe is recorded here and comes back
// as an empty picture, so that drawing code need not check every step; the generator
// reports the error. Every word a recipe writes goes through translate(), which tells the
// generator that the file has words and is to be made once more per language.
class AssetContext
{
public:
    // A label as written: in which context its Dutch was looked up, what came out, and
    // whether the language's catalogue had it (else the Dutch was written).
    struct Label {
        QString context;
        QString dutch;
        QString written;
        bool translated = false;
    };
    using Placement = LabelRoom::Placement;

    AssetContext(GlobeRenderer &globes, StarField &stars, MapLibrary &maps,
                 const Translations::Language *language = nullptr)
        : m_globes(globes), m_stars(stars), m_maps(maps), m_language(language)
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

    // The label in this file's language: its translation, or the Dutch where it has none.
    // Context and text are literals, so that lupdate finds them (po/templates/pictures.pot):
    // the picture's name, or the recipe's for labels it writes on several pictures.
    QString translate(const char *context, const char *dutch, const char *key = nullptr);
    // The same for a label whose Dutch is data (the body table's captions).
    QString translated(const QString &context, const QString &dutch, const QString &key = {});
    // Draws a label (PainterKit::text) and records its box for the room check.
    void label(QPainter &p, const QString &text, QPointF at, double pixelSize, const QColor &color,
               bool bold = false, Qt::Alignment align = Qt::AlignCenter, const QRectF &room = {});
    // Records a label drawn by other means.
    void placed(const QString &text, const QRectF &box, const QRectF &room = {}, bool alone = false);

    // The word list's translations for this file's language; null for Dutch. Asking marks
    // the file as one made per language.
    const QTranslator *wordList();
    // The language's code ("fr"), empty for Dutch.
    QString language() const { return m_language ? m_language->code : QString(); }
    QLocale locale() const;

    // True once the file has asked for anything in its language.
    bool hasWords() const { return m_hasWords; }
    const QList<Label> &labels() const { return m_labels; }
    const QList<Placement> &placements() const { return m_room.placements(); }
    // A label that runs off the picture (when its size is given) or out of its room, or
    // into another label: what is wrong, or empty.
    QString roomProblem(QSize picture) const { return m_room.problem(picture); }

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
    const Translations::Language *m_language;
    bool m_hasWords = false;
    QList<Label> m_labels;
    LabelRoom m_room;
    QString m_error;
};
