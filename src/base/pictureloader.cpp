/*
 * Decodes picture files into images; load puts an error box around what read does, and size asks
 * the reader for the dimensions alone.
 */
#include "pictureloader.h"

#include "messages.h"

#include <QFileInfo>
#include <QImageReader>
#include <QCoreApplication>

QImage PictureLoader::read(const QString &path, QSize size)
{
    if (!QFileInfo(path).isFile())
        return {};
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    // The reader scales only when both sides of the size are above zero and differ from the
    // picture's own. A format that cannot tell its size beforehand is decoded as it is.
    if (!size.isEmpty() && reader.size().isValid() && reader.size() != size)
        reader.setScaledSize(size);
    return reader.read();
}

QSize PictureLoader::size(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.size();
}

QImage PictureLoader::load(const QString &path, Messages &messages, QSize size)
{
    QImage picture = read(path, size);
    if (picture.isNull()) {
        messages.show(Messages::Icon::Error, QString(),
                      Messages::joinLines({QCoreApplication::translate("PictureLoader", "Deze afbeelding kan niet getoond worden:"),
                                           QFileInfo(path).absoluteFilePath(), QString(),
                                           QCoreApplication::translate("PictureLoader", "Het bestand ontbreekt of is beschadigd. Het programma gaat gewoon verder.")}));
    }
    return picture;
}
