#include "scene3d.h"

Frame3D *Scene3D::createFrame()
{
    m_frames.push_back(std::make_unique<Frame3D>());
    return m_frames.back().get();
}

void Scene3D::step()
{
    for (const auto &frame : m_frames)
        frame->step();
}

QVector3D Scene3D::ambientLight() const
{
    QVector3D sum;
    for (const auto &frame : m_frames)
        for (const Light3D *light : frame->lights())
            if (light->type == 0)
                sum += light->colour;
    return QVector3D(qMin(sum.x(), 1.0f), qMin(sum.y(), 1.0f), qMin(sum.z(), 1.0f));
}
