#pragma once

#include "globe3d/globescene.h"

#include <QStringList>
#include <QVector3D>

class AssetPaths;
class GlobeCanvas;
class Messages;
class QWidget;
struct ControlDefinition;

// A screen's 3D globe at the place of its canvas control: the canvas fills the place, and
// the control's definition names the surface picture, the mesh and the axis of turning.
class GlobePlace
{
public:
    // Throws DefinitionError when the control's settings cannot be used.
    GlobePlace(QWidget &place, const ControlDefinition &control);

    // Builds the scene and the globe and sets it turning about the definition's axis.
    void build(const AssetPaths &paths, Messages &messages);

    GlobeCanvas &canvas() const { return *m_canvas; }
    GlobeScene &scene() { return m_scene; }
    QVector3D axis() const { return m_axis; }

    // Milliseconds between two frames of the display that shows the widget.
    static int frameInterval(const QWidget &widget);

private:
    GlobeCanvas *m_canvas;
    GlobeScene m_scene;
    QString m_texture;
    QString m_mesh;
    QVector3D m_axis{0, -1, 0};
};
