#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

// Encodes frames drawn one by one into an MPEG-1 system stream with ffmpeg: MPEG-1 video
// at a fixed bit rate, no sound, with ffmpeg's bit-exact settings so that the same frames
// give the same bytes on every run.
class MpegEncoder
{
public:
    struct Settings {
        QSize size;             // both sides a multiple of 16
        int framesPerSecond = 25;
        int kilobitsPerSecond = 800;
    };
    // Gives frame number i (0 onward) at the settings' size.
    using FrameSource = std::function<QImage(int)>;

    // The encoded film, or an empty array with the reason in *error.
    static QByteArray encode(const Settings &settings, int frameCount, const FrameSource &frame, QString *error);

    // The ffmpeg arguments that read raw frames from standard input and write the film to output.
    static QStringList arguments(const Settings &settings, const QString &output);
};
