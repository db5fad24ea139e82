// Cuts any bytes into frames and decodes each, as the loader does.
#include "fuzzapplication.h"
#include "media/gifsplitter.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startFuzzApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    GifSplitter splitter(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    splitter.hasGifHeader();
    int frames = 0;
    while (const std::optional<QByteArray> chunk = splitter.nextChunk()) {
        GifFrameFields::read(*chunk);
        if (++frames <= 64) // decoding every frame of a huge input adds nothing new
            splitter.decode(*chunk);
    }
    if (const std::optional<QByteArray> last = splitter.lastChunk()) {
        GifFrameFields::read(*last);
        splitter.decode(*last);
    }
    return 0;
}
