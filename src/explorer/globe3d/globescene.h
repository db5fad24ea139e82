#pragma once

#include "frame3d.h"
#include "meshbuilder.h"

#include <QImage>
#include <QString>

class GlobeCanvas;
class Messages;

// The one scene of every globe canvas: a sphere mesh wrapped in a body's surface picture,
// lit by a white ambient light, ten units in front of the camera and turning about a
// vertical axis by a fixed angle at every update. It holds the globe frame, the mesh
// builder, the texture and the light for the life of its screen.
class GlobeScene
{
public:
    static constexpr float AnglePerStep = 0.1f; // radian

    explicit GlobeScene(GlobeCanvas &canvas) : m_canvas(canvas) {}

    // Starts the canvas, makes the background black, sets the back clipping distance,
    // places the camera and makes the globe frame.
    void buildScene();
    // Loads the texture and the mesh, scales the mesh by 3, places the globe at z = 10 and
    // lights it. A file that cannot be read gives one message; the globe is then not drawn.
    void buildGlobe(const QString &texturePath, const QString &meshPath, Messages &messages);
    // Sets the globe turning about the world axis by AnglePerStep at every update.
    void setTurning(const QVector3D &axis);

    Frame3D *globe() const { return m_globe; }
    const MeshBuilder &meshBuilder() const { return m_mesh; }

private:
    GlobeCanvas &m_canvas;
    Frame3D *m_globe = nullptr;
    MeshBuilder m_mesh;
    QImage m_texture;
    Light3D m_light;
};
