#pragma once

#include "frame3d.h"

#include <QColor>
#include <memory>
#include <vector>

// The retained-mode scene of one canvas: a root frame with its children, a camera at the
// origin looking along +z with y up, and the viewport's clipping distances and field.
class Scene3D
{
public:
    // A new frame, child of the scene's root; the scene owns it.
    Frame3D *createFrame();
    const std::vector<std::unique_ptr<Frame3D>> &frames() const { return m_frames; }

    void setBackground(const QColor &colour) { m_background = colour; }
    QColor background() const { return m_background; }
    void setBackClippingDistance(float distance) { m_back = distance; }
    float backClippingDistance() const { return m_back; }
    float frontClippingDistance() const { return m_front; }
    // Half the height (or width, when that is smaller) of the view at distance 1.
    float field() const { return m_field; }
    Frame3D &camera() { return m_camera; }
    const Frame3D &camera() const { return m_camera; }

    // One update step: every frame's rotation is applied once.
    void step();
    // The sum of the ambient lights of every frame, each part at most 1.
    QVector3D ambientLight() const;

private:
    std::vector<std::unique_ptr<Frame3D>> m_frames;
    Frame3D m_camera;
    QColor m_background = Qt::black;
    float m_front = 1.0f;
    float m_back = 100.0f;
    float m_field = 0.5f;
};
