#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

// Writes GIF89a files with giflib: still pictures (optionally with a transparent
// background) and looping animations. One colour table is shared by all frames.
//
// The program cuts animations into frames at every "00 21 F9" (a zero byte followed by a
// Graphic Control Extension), so the writer makes sure that those three bytes occur
// nowhere else in the file: the looping extension comes before the first frame, every
// frame has its own control extension, and the compressed picture data is cut into
// sub-blocks so that the pattern never forms inside it.
class GifWriter
{
public:
    // With transparent set, pixels whose alpha is below one half become transparent.
    static QByteArray still(const QImage &image, bool transparent, QString *error);
    // Every frame full size at 0,0; delayCs in hundredths of a second; loops forever.
    static QByteArray animation(const QList<QImage> &frames, int delayCs, QString *error);

    // Offsets of every "00 21 F9" in the data (the offset of the zero byte).
    static QList<int> frameMarkers(const QByteArray &gif);

private:
    static QByteArray encode(const QList<QImage> &frames, int delayCs, bool transparent, bool animated,
                             QString *error);
    static QByteArray guard(const QByteArray &gif, int expectedMarkers, QString *error);
};
