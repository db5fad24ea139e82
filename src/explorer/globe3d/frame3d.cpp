#include "frame3d.h"

#include <QtMath>

void Frame3D::setRotation(const QVector3D &axis, float angle)
{
    m_rotationAxis = axis;
    m_rotationAngle = angle;
}

void Frame3D::setOrientationRelativeToSelf(const QVector3D &direction, const QVector3D &up)
{
    const QVector3D z = direction.normalized();
    QVector3D y = up - QVector3D::dotProduct(up, z) * z;
    if (z.isNull() || y.lengthSquared() < 1e-12f)
        return; // no orientation can be made from these vectors
    y.normalize();
    const QVector3D x = QVector3D::crossProduct(y, z);
    QMatrix4x4 turn;
    turn.setColumn(0, QVector4D(x, 0));
    turn.setColumn(1, QVector4D(y, 0));
    turn.setColumn(2, QVector4D(z, 0));
    m_orientation = m_orientation * turn;
}

void Frame3D::step()
{
    if (m_rotationAngle == 0 || m_rotationAxis.isNull())
        return;
    QMatrix4x4 turn;
    turn.rotate(qRadiansToDegrees(m_rotationAngle), m_rotationAxis);
    m_orientation = turn * m_orientation;
    // Keep the axes square to each other and of unit length, however long the globe turns.
    QVector3D z = m_orientation.column(2).toVector3D().normalized();
    QVector3D y = m_orientation.column(1).toVector3D();
    y = (y - QVector3D::dotProduct(y, z) * z).normalized();
    m_orientation.setColumn(0, QVector4D(QVector3D::crossProduct(y, z), 0));
    m_orientation.setColumn(1, QVector4D(y, 0));
    m_orientation.setColumn(2, QVector4D(z, 0));
}

QMatrix4x4 Frame3D::toWorld() const
{
    QMatrix4x4 matrix;
    matrix.translate(m_position);
    return matrix * m_orientation;
}
