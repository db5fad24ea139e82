#pragma once

#include <QList>
#include <QMatrix4x4>
#include <QVector3D>

class MeshBuilder;

// A light of the scene; type 0 is ambient, the only type the globes use.
struct Light3D
{
    int type = 0;
    QVector3D colour{1, 1, 1}; // red, green, blue from 0 to 1
};

// A frame of the retained-mode scene: a place and an orientation in the world, an optional
// turn at every update step, and the visuals and lights it carries. Coordinates are
// left-handed: x to the right, y up, z into the screen.
class Frame3D
{
public:
    // Places the frame's origin in the world.
    void setPosition(const QVector3D &position) { m_position = position; }
    QVector3D position() const { return m_position; }
    // From now on the frame turns by angle (radians) about the world axis through its
    // origin at every update step.
    void setRotation(const QVector3D &axis, float angle);
    QVector3D rotationAxis() const { return m_rotationAxis; }
    float rotationAngle() const { return m_rotationAngle; }
    // Turns the frame at once, relative to itself: its z axis comes to point along
    // direction and its y axis towards the part of up perpendicular to it.
    void setOrientationRelativeToSelf(const QVector3D &direction, const QVector3D &up);
    // The frame's axes in the world, as the columns of a rotation.
    const QMatrix4x4 &orientation() const { return m_orientation; }

    // One update step: applies the rotation once.
    void step();
    // From the frame's own coordinates to the world's.
    QMatrix4x4 toWorld() const;

    void addVisual(const MeshBuilder *mesh) { m_visuals.append(mesh); }
    void addLight(const Light3D *light) { m_lights.append(light); }
    const QList<const MeshBuilder *> &visuals() const { return m_visuals; }
    const QList<const Light3D *> &lights() const { return m_lights; }

private:
    QVector3D m_position;
    QMatrix4x4 m_orientation;
    QVector3D m_rotationAxis{0, 1, 0};
    float m_rotationAngle = 0;
    QList<const MeshBuilder *> m_visuals;
    QList<const Light3D *> m_lights;
};
