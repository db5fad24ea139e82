#pragma once

#include <QImage>
#include <QList>
#include <QVector2D>
#include <QVector3D>

// The shape of a visual: triangles with texture coordinates, read from a DirectX .X mesh,
// optionally covered by a texture. Coordinates stay as the file writes them (left-handed,
// v growing downwards in the picture).
class MeshBuilder
{
public:
    // Reads the meshes of the file; false (and an empty mesh) when it cannot be read.
    bool loadFromFile(const QString &path);
    void setTexture(const QImage &texture) { m_texture = texture; ++m_revision; }
    // Scales every vertex by the factors along x, y and z.
    void scale(float x, float y, float z);

    const QList<QVector3D> &vertices() const { return m_vertices; }
    const QList<QVector2D> &textureCoordinates() const { return m_textureCoordinates; }
    const QList<quint32> &indices() const { return m_indices; }
    const QImage &texture() const { return m_texture; }
    bool isEmpty() const { return m_indices.isEmpty(); }
    // Grows with every change, so that a renderer knows when to upload the mesh again.
    int revision() const { return m_revision; }

private:
    QList<QVector3D> m_vertices;
    QList<QVector2D> m_textureCoordinates;
    QList<quint32> m_indices;
    QImage m_texture;
    int m_revision = 0;
};
