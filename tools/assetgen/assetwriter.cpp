#include "assetwriter.h"

#include "gifwriter.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

namespace {

QImage onBlack(const QImage &image)
{
    QImage out(image.size(), QImage::Format_RGB32);
    out.fill(Qt::black);
    QPainter p(&out);
    p.drawImage(0, 0, image);
    return out;
}

} // namespace

bool AssetWriter::write(const QString &fileName, const Artifact &artifact, QString *error)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    QByteArray data;
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("bmp")) {
        if (artifact.frames.size() != 1 || artifact.frames.first().isNull()) {
            *error = QStringLiteral("expected one picture");
            return false;
        }
        QImage image = onBlack(artifact.frames.first());
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, suffix == QLatin1String("jpg") ? "jpeg" : "bmp");
        if (suffix == QLatin1String("jpg"))
            writer.setQuality(90);
        else
            image = image.convertToFormat(QImage::Format_RGB888);
        if (!writer.write(image)) {
            *error = writer.errorString();
            return false;
        }
    } else if (suffix == QLatin1String("gif")) {
        data = artifact.frames.size() > 1 ? GifWriter::animation(artifact.frames, artifact.delayCs, error)
                                          : GifWriter::still(artifact.frames.value(0), artifact.transparent, error);
        if (data.isEmpty())
            return false;
    } else {
        data = artifact.bytes;
        if (data.isEmpty()) {
            *error = QStringLiteral("nothing to write");
            return false;
        }
    }
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(fileName, file.errorString());
        return false;
    }
    return true;
}
