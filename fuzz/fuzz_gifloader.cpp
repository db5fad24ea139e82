// Loads any file as an animated picture into a picture array, and draws every frame.
#include "base/messages.h"
#include "controls/picturebox.h"
#include "fuzzapplication.h"
#include "media/animgifloader.h"
#include "media/picturearray.h"

#include <QWidget>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startFuzzApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QTemporaryFile file;
    const QString path = writeFuzzInput(file, data, size);
    QWidget screen;
    screen.resize(64, 48);
    auto *first = new PictureBox(&screen);
    first->resize(32, 24);
    PictureArray pictures(first);
    RecordedMessages messages;
    AnimGifLoader loader(messages);
    if (loader.load(path, pictures))
        for (int i = 0; i < pictures.count(); ++i)
            pictures.element(i)->grab();
    return 0;
}
