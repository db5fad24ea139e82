#include "meshbuilder.h"

#include <QFileInfo>

#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

bool MeshBuilder::loadFromFile(const QString &path)
{
    m_vertices.clear();
    m_textureCoordinates.clear();
    m_indices.clear();
    ++m_revision;
    if (!QFileInfo(path).isFile())
        return false;

    // Assimp turns .X files right-handed unless asked not to; the scene works in the
    // file's own left-handed coordinates. Its validation refuses a damaged file whose faces
    // point past its vertices, which the renderer would otherwise read beyond its buffer.
    Assimp::Importer importer;
    const aiScene *scene = importer.ReadFile(QFileInfo(path).absoluteFilePath().toStdString(),
                                             aiProcess_ConvertToLeftHanded | aiProcess_JoinIdenticalVertices
                                                 | aiProcess_Triangulate | aiProcess_ValidateDataStructure);
    if (!scene || !scene->mRootNode || (scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE))
        return false;

    for (unsigned m = 0; m < scene->mNumMeshes; ++m) {
        const aiMesh *mesh = scene->mMeshes[m];
        const auto first = quint32(m_vertices.size());
        for (unsigned i = 0; i < mesh->mNumVertices; ++i) {
            const aiVector3D &v = mesh->mVertices[i];
            m_vertices.append(QVector3D(v.x, v.y, v.z));
            const aiVector3D uv = mesh->HasTextureCoords(0) ? mesh->mTextureCoords[0][i] : aiVector3D();
            m_textureCoordinates.append(QVector2D(uv.x, uv.y));
        }
        for (unsigned f = 0; f < mesh->mNumFaces; ++f) {
            const aiFace &face = mesh->mFaces[f];
            if (face.mNumIndices != 3)
                continue; // points and lines draw nothing on a globe
            for (unsigned k = 0; k < 3; ++k)
                m_indices.append(first + face.mIndices[k]);
        }
    }
    return !m_indices.isEmpty();
}

void MeshBuilder::scale(float x, float y, float z)
{
    for (QVector3D &v : m_vertices)
        v *= QVector3D(x, y, z);
    ++m_revision;
}
