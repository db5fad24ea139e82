// Reads any file as a texture or picture, at its own size and scaled, as the screens do.
#include "base/pictureloader.h"
#include "fuzzapplication.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startFuzzApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QTemporaryFile file;
    const QString path = writeFuzzInput(file, data, size);
    PictureLoader::read(path, QSize());
    PictureLoader::read(path, QSize(40, 30));
    return 0;
}
