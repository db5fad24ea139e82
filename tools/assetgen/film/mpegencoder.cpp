#include "mpegencoder.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#ifndef ASSETGEN_FFMPEG
#define ASSETGEN_FFMPEG "ffmpeg"
#endif

QStringList MpegEncoder::arguments(const Settings &settings, const QString &output)
{
    const QString rate = QStringLiteral("%1k").arg(settings.kilobitsPerSecond);
    return {
        QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-loglevel"), QStringLiteral("error"),
        // Raw 32-bit frames as QImage::Format_RGB32 keeps them in memory: blue, green, red, unused.
        QStringLiteral("-f"), QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"), QStringLiteral("bgr0"),
        QStringLiteral("-s"), QStringLiteral("%1x%2").arg(settings.size.width()).arg(settings.size.height()),
        QStringLiteral("-r"), QString::number(settings.framesPerSecond), QStringLiteral("-i"), QStringLiteral("pipe:0"),
        QStringLiteral("-an"), QStringLiteral("-map_metadata"), QStringLiteral("-1"),
        QStringLiteral("-c:v"), QStringLiteral("mpeg1video"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
        // A fixed bit rate: the same number of bits for every second of the film.
        QStringLiteral("-b:v"), rate, QStringLiteral("-minrate"), rate, QStringLiteral("-maxrate"), rate,
        QStringLiteral("-bufsize"), QStringLiteral("320k"), QStringLiteral("-g"), QStringLiteral("12"),
        QStringLiteral("-bf"), QStringLiteral("2"),
        // One thread and the bit-exact paths of the converter, encoder and muxer: the same bytes on every run.
        QStringLiteral("-threads"), QStringLiteral("1"),
        QStringLiteral("-sws_flags"), QStringLiteral("bicubic+accurate_rnd+full_chroma_int+bitexact"),
        QStringLiteral("-flags:v"), QStringLiteral("+bitexact"), QStringLiteral("-fflags"), QStringLiteral("+bitexact"),
        QStringLiteral("-f"), QStringLiteral("mpeg"), QStringLiteral("-y"), output,
    };
}

QByteArray MpegEncoder::encode(const Settings &settings, int frameCount, const FrameSource &frame, QString *error)
{
    QTemporaryDir folder;
    if (!folder.isValid()) {
        *error = QStringLiteral("no temporary folder for the film: %1").arg(folder.errorString());
        return {};
    }
    const QString output = folder.filePath(QStringLiteral("film.mpeg"));
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    ffmpeg.setStandardOutputFile(QProcess::nullDevice());
    ffmpeg.start(QStringLiteral(ASSETGEN_FFMPEG), arguments(settings, output));
    if (!ffmpeg.waitForStarted(20000)) {
        *error = QStringLiteral("cannot start ffmpeg: %1").arg(ffmpeg.errorString());
        return {};
    }
    for (int i = 0; i < frameCount; ++i) {
        const QImage image = frame(i).convertToFormat(QImage::Format_RGB32);
        if (image.size() != settings.size) {
            *error = QStringLiteral("film frame %1 has the wrong size").arg(i);
            ffmpeg.kill();
            ffmpeg.waitForFinished();
            return {};
        }
        for (int y = 0; y < image.height(); ++y)
            ffmpeg.write(reinterpret_cast<const char *>(image.constScanLine(y)), image.width() * 4);
        // Hand each frame over before drawing the next, so that the frames never pile up in memory.
        while (ffmpeg.bytesToWrite() > 0) {
            if (!ffmpeg.waitForBytesWritten(60000)) {
                *error = QStringLiteral("ffmpeg stopped taking frames: %1").arg(ffmpeg.errorString());
                ffmpeg.kill();
                ffmpeg.waitForFinished();
                return {};
            }
        }
    }
    ffmpeg.closeWriteChannel();
    if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0) {
        *error = QStringLiteral("ffmpeg failed to encode the film (exit code %1)").arg(ffmpeg.exitCode());
        ffmpeg.kill();
        return {};
    }
    QFile film(output);
    if (!film.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("ffmpeg wrote no film");
        return {};
    }
    return film.readAll();
}
