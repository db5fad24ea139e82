#include "animgifloader.h"

#include "base/messages.h"
#include "controls/picturebox.h"
#include "gifsplitter.h"
#include "picturearray.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

// Marks a load as running for as long as the call lasts.
struct Running
{
    explicit Running(bool &flag) : m_flag(flag) { m_flag = true; }
    ~Running() { m_flag = false; }
    bool &m_flag;
};

} // namespace

bool AnimGifLoader::load(const QString &path, PictureArray &pictures)
{
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        m_messages.show(Messages::Icon::Error, QString(), QStringLiteral("File ") + path + QStringLiteral(" not found"));
        return false;
    }
    const Running running(m_loading);
    m_stopRequested = false;
    pictures.removeAllButFirst();

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(ReadError);
    GifSplitter splitter(file.readAll());
    if (file.error() != QFileDevice::NoError)
        return fail(ReadError);
    file.close();

    if (!splitter.hasGifHeader()) {
        m_messages.show(Messages::Icon::Error, QString(), QStringLiteral("This file is not a *.gif file"));
        return false;
    }

    int frame = 0;
    for (;;) {
        ++frame;
        const std::optional<QByteArray> chunk = splitter.nextChunk();
        if (chunk && !putFrame(splitter, *chunk, frame, pictures))
            return false;
        if (!letEventsThrough(pictures))
            return false;
        if (!chunk)
            break;
    }
    if (const std::optional<QByteArray> last = splitter.lastChunk())
        if (!putFrame(splitter, *last, frame, pictures))
            return false;

    m_lastFrame = pictures.count() - 1;
    return true;
}

bool AnimGifLoader::putFrame(GifSplitter &splitter, const QByteArray &chunk, int frame, PictureArray &pictures)
{
    const GifFrameFields fields = GifFrameFields::read(chunk);
    // Decoded once here to know that it can be; the element keeps only the frame's bytes and
    // decodes them again when it is shown, so that a long animation does not fill the memory.
    const QImage picture = splitter.decode(chunk);
    if (picture.isNull())
        return fail(InvalidPicture);
    const bool opaque = !picture.hasAlphaChannel();

    const int index = frame - 1;
    while (pictures.count() <= index) {
        PictureBox *element = pictures.append();
        // Frames 2 and later stand at their own offset from element 0 (one pixel is 15 twips).
        const PictureBox *first = pictures.element(0);
        element->move(first->pos() + QPoint(fields.left, fields.top));
    }
    pictures.setTag(index, QString::number(fields.delayMs));
    pictures.element(index)->setPictureSource(
        [header = splitter.header(), chunk] { return GifSplitter::decodeFrame(header, chunk); }, opaque);
    return true;
}

bool AnimGifLoader::letEventsThrough(const PictureArray &pictures)
{
    QCoreApplication::processEvents();
    // The screen may have been closed, or asked to stop, while events ran.
    return pictures.isAlive() && !m_stopRequested;
}

bool AnimGifLoader::fail(int errorNumber)
{
    m_messages.show(Messages::Icon::Error, QString(),
                    QStringLiteral("Error No. %1 when reading file").arg(errorNumber));
    return false;
}
