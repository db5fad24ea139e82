#include "globescene.h"

#include "base/messages.h"
#include "base/pictureloader.h"
#include "globecanvas.h"

#include <QFileInfo>
#include <cmath>
#include <QCoreApplication>

void GlobeScene::buildScene()
{
    m_canvas.startWindowed();
    Scene3D &scene = m_canvas.scene();
    scene.setBackground(Qt::black);
    scene.setBackClippingDistance(400);
    scene.camera().setPosition({0, 0, 0});
    m_globe = scene.createFrame();
}

void GlobeScene::buildGlobe(const QString &texturePath, const QString &meshPath, Messages &messages)
{
    if (!m_globe)
        return;
    m_texture = PictureLoader::load(texturePath, messages);
    m_light = Light3D{0, {1, 1, 1}};
    if (!m_mesh.loadFromFile(meshPath)) {
        messages.show(Messages::Icon::Error, QString(),
                      Messages::joinLines({QCoreApplication::translate("GlobeScene", "De wereldbol kan niet getoond worden:"),
                                           QFileInfo(meshPath).absoluteFilePath(), QString(),
                                           QCoreApplication::translate("GlobeScene", "Het bestand ontbreekt of is beschadigd. Het programma gaat gewoon verder.")}));
    }
    // Without its surface picture the globe would be a white ball: it is not drawn at all.
    if (m_texture.isNull())
        m_mesh = MeshBuilder();
    m_mesh.setTexture(m_texture);
    m_mesh.scale(3, 3, 3);
    m_globe->setPosition({0, 0, 10});
    m_globe->addVisual(&m_mesh);
    m_globe->addLight(&m_light);
}

void GlobeScene::setTurning(const QVector3D &axis)
{
    if (!m_globe)
        return;
    // A tilted axis (Uranus lies on its side) is the globe's own: its poles are turned onto
    // the axis first, the north into the upper half, so that the bands circle the axis
    // instead of tumbling round it. An upright axis leaves the globe as the mesh has it.
    const QVector3D north = (axis.y() > 0 ? axis : -axis).normalized();
    if (!north.isNull() && std::abs(north.y()) < 0.9999f) {
        const QVector3D view(0, 0, 1);
        QVector3D forward = view - QVector3D::dotProduct(view, north) * north;
        if (forward.lengthSquared() < 1e-6f)
            forward = QVector3D(1, 0, 0);
        m_globe->setOrientationRelativeToSelf(forward, north);
    }
    m_globe->setRotation(axis, AnglePerStep);
}
