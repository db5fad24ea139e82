#include "spheremesh.h"

#include "assetrequest.h"
#include "recipebook.h"

#include <QList>
#include <QVector3D>
#include <array>
#include <QtMath>
#include <cmath>

namespace {

QByteArray number(double v)
{
    if (std::abs(v) < 5e-7)
        v = 0; // no "-0.000000"
    return QByteArray::number(v, 'f', 6);
}

Artifact mesh(const AssetRequest &request, AssetContext &)
{
    Artifact a;
    a.bytes = SphereMesh::build(qBound(4, request.integer(QStringLiteral("rings"), 24), 256),
                                qBound(6, request.integer(QStringLiteral("segments"), 48), 512));
    return a;
}

} // namespace

QByteArray SphereMesh::build(int rings, int segments)
{
    QList<QVector3D> positions;
    QList<QPointF> uvs;
    for (int i = 0; i <= rings; ++i) {
        const double v = double(i) / rings;
        const double lat = M_PI / 2 - v * M_PI;
        for (int j = 0; j <= segments; ++j) {
            const double u = double(j) / segments;
            const double lon = (u - 0.5) * 2 * M_PI; // u = 0.5 faces the camera at -z
            positions.append(QVector3D(float(std::cos(lat) * std::sin(lon)), float(std::sin(lat)),
                                       float(-std::cos(lat) * std::cos(lon))));
            uvs.append(QPointF(u, v));
        }
    }
    const auto index = [segments](int i, int j) { return i * (segments + 1) + j; };
    QList<std::array<int, 3>> faces;
    const auto addFace = [&](int a, int b, int c) {
        // Clockwise seen from outside: in left-handed coordinates the cross product of the
        // edges then points outwards.
        const QVector3D n = QVector3D::crossProduct(positions[b] - positions[a], positions[c] - positions[a]);
        const QVector3D centre = (positions[a] + positions[b] + positions[c]) / 3.0f;
        if (QVector3D::dotProduct(n, centre) < 0)
            std::swap(b, c);
        faces.append({a, b, c});
    };
    for (int i = 0; i < rings; ++i) {
        for (int j = 0; j < segments; ++j) {
            const int a = index(i, j), b = index(i, j + 1), c = index(i + 1, j + 1), d = index(i + 1, j);
            if (i != 0)
                addFace(a, b, c);
            if (i != rings - 1)
                addFace(a, c, d);
        }
    }

    QByteArray out = "xof 0303txt 0032\n\n";
    out += "// A unit sphere: " + QByteArray::number(rings) + " rings, " + QByteArray::number(segments)
           + " segments.\n";
    out += "Mesh wereldbol {\n " + QByteArray::number(positions.size()) + ";\n";
    const auto vectorList = [&](const QList<QVector3D> &list) {
        for (int k = 0; k < list.size(); ++k)
            out += "  " + number(list[k].x()) + ";" + number(list[k].y()) + ";" + number(list[k].z()) + ";"
                   + (k + 1 < list.size() ? ",\n" : ";\n");
    };
    const auto faceList = [&] {
        out += " " + QByteArray::number(faces.size()) + ";\n";
        for (int k = 0; k < faces.size(); ++k)
            out += "  3;" + QByteArray::number(faces[k][0]) + "," + QByteArray::number(faces[k][1]) + ","
                   + QByteArray::number(faces[k][2]) + ";" + (k + 1 < faces.size() ? ",\n" : ";\n");
    };
    vectorList(positions);
    faceList();
    // On a unit sphere the normal of a vertex is its position.
    out += " MeshNormals {\n " + QByteArray::number(positions.size()) + ";\n";
    vectorList(positions);
    faceList();
    out += " }\n";
    out += " MeshTextureCoords {\n " + QByteArray::number(uvs.size()) + ";\n";
    for (int k = 0; k < uvs.size(); ++k)
        out += "  " + number(uvs[k].x()) + ";" + number(uvs[k].y()) + ";" + (k + 1 < uvs.size() ? ",\n" : ";\n");
    out += " }\n}\n";
    return out;
}

void SphereMesh::addTo(RecipeBook &book)
{
    book.add(QStringLiteral("mesh"), mesh);
}
