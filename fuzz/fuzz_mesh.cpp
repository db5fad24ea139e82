// Reads any file as the globe's mesh and checks that every face stays inside its vertices.
#include "explorer/globe3d/meshbuilder.h"
#include "fuzzapplication.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startFuzzApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/fuzzmesh-XXXXXX.X"));
    const QString path = writeFuzzInput(file, data, size);
    MeshBuilder mesh;
    mesh.loadFromFile(path);
    if (mesh.indices().size() % 3 != 0 || mesh.textureCoordinates().size() != mesh.vertices().size())
        std::abort();
    for (quint32 index : mesh.indices())
        if (index >= quint32(mesh.vertices().size()))
            std::abort();
    return 0;
}
