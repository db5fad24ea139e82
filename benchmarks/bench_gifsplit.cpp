// Splitting an animated GIF of 100 frames at 800 x 560 pixels into frame pictures, side by
// side with Qt's own QMovie decoding every frame of the same file. Prints the medians.

#include "base/messages.h"
#include "controls/picturebox.h"
#include "media/animgifloader.h"
#include "media/picturearray.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMovie>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <gif_lib.h>

namespace {

constexpr int Width = 800;
constexpr int Height = 560;
constexpr int Frames = 100;

// A star sky with a moving comet: realistic, compressible frames.
bool writeAnimation(const QString &path)
{
    int error = 0;
    GifFileType *gif = EGifOpenFileName(path.toLocal8Bit().constData(), false, &error);
    if (!gif)
        return false;
    GifColorType colours[256];
    for (int i = 0; i < 256; ++i)
        colours[i] = {GifByteType(i), GifByteType(i), GifByteType(qMin(255, i + 40))};
    ColorMapObject *map = GifMakeMapObject(256, colours);
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, Width, Height, 8, 0, map);
    const GifByteType loop[] = {1, 0, 0};
    EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE);
    EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0");
    EGifPutExtensionBlock(gif, 3, loop);
    EGifPutExtensionTrailer(gif);

    QRandomGenerator random(7);
    QList<QPoint> stars;
    for (int i = 0; i < 900; ++i)
        stars.append(QPoint(random.bounded(Width), random.bounded(Height)));
    std::vector<GifByteType> line(Width);
    for (int frame = 0; frame < Frames; ++frame) {
        GraphicsControlBlock control{DISPOSE_DO_NOT, false, 10, NO_TRANSPARENT_COLOR};
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension);
        EGifPutImageDesc(gif, 0, 0, Width, Height, false, nullptr);
        std::vector<GifByteType> pixels(size_t(Width) * Height, 0);
        for (int i = 0; i < stars.size(); ++i)
            pixels[size_t(stars[i].y()) * Width + stars[i].x()] = GifByteType(120 + (i * 37 + frame * 11) % 136);
        for (int x = 0; x < 60; ++x) {
            const int cx = (frame * 8 + x) % Width, cy = (frame * 3 + x / 3) % Height;
            pixels[size_t(cy) * Width + cx] = GifByteType(255 - x * 3);
        }
        for (int y = 0; y < Height; ++y)
            EGifPutLine(gif, pixels.data() + size_t(y) * Width, Width);
    }
    GifFreeMapObject(map);
    return EGifCloseFile(gif, &error) == GIF_OK;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    // With a file name the benchmark only writes its animation there, for a closer look.
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : folder.filePath("stars.gif");
    if (!writeAnimation(path)) {
        qWarning("could not write the animation");
        return 1;
    }
    if (argc > 1)
        return 0;

    QList<double> splitMs, movieMs;
    for (int run = 0; run < 5; ++run) {
        QWidget screen;
        auto *first = new PictureBox(&screen);
        first->setGeometry(0, 0, Width, Height);
        PictureArray array(first);
        RecordedMessages messages;
        AnimGifLoader loader(messages);
        QElapsedTimer timer;
        timer.start();
        const bool ok = loader.load(path, array);
        splitMs.append(timer.nsecsElapsed() / 1e6);
        if (!ok || array.count() != Frames) {
            qWarning("splitting failed: %d frames", array.count());
            return 1;
        }

        QMovie movie(path);
        movie.setCacheMode(QMovie::CacheNone);
        timer.restart();
        int decoded = 0;
        for (bool more = movie.jumpToFrame(0); more; more = movie.jumpToNextFrame()) {
            if (!movie.currentImage().isNull())
                ++decoded;
            if (decoded == Frames)
                break;
        }
        movieMs.append(timer.nsecsElapsed() / 1e6);
    }
    const double split = median(splitMs), movie = median(movieMs);
    printf("gif split, %d frames of %dx%d: median %.1f ms (splitter) vs %.1f ms (QMovie), ratio %.2f (goal <= 1.5)\n",
           Frames, Width, Height, split, movie, split / movie);
    return 0;
}
