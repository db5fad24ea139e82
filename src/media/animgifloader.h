#pragma once

#include <QString>

class Messages;
class PictureArray;

// Splits an animated GIF into its frames and puts each into its own element of a picture
// array, with the frame's delay in milliseconds as the element's tag. Frames 2 and later
// are moved by their offsets. Pending events run once per frame search, so the screen
// stays responsive; stop() makes a running load end at the next search.
class AnimGifLoader
{
public:
    explicit AnimGifLoader(Messages &messages) : m_messages(messages) {}

    // True when every frame was loaded; false after a message, or when stopped.
    bool load(const QString &path, PictureArray &pictures);
    // The index of the last element after the last successful load.
    int lastFrame() const { return m_lastFrame; }

    bool isLoading() const { return m_loading; }
    void stop() { m_stopRequested = true; }

    // The errors a load reports by number.
    static constexpr int ReadError = 75;
    static constexpr int InvalidPicture = 481;

private:
    bool fail(int errorNumber);
    bool putFrame(class GifSplitter &splitter, const QByteArray &chunk, int frame, PictureArray &pictures);
    bool letEventsThrough(const PictureArray &pictures);

    Messages &m_messages;
    int m_lastFrame = 0;
    bool m_loading = false;
    bool m_stopRequested = false;
};
