#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class Messages;

// Reads JPEG, GIF and BMP pictures, deciding the format by the file's contents.
// A missing or unreadable file gives one clear message and an empty picture, and the
// screen goes on without it.
class PictureLoader
{
public:
    // Decodes at size when it is given (the box a stretched picture fills).
    static QImage load(const QString &path, Messages &messages, QSize size = {});
    // The same, without any message: an empty picture when the file cannot be read.
    static QImage read(const QString &path, QSize size = {});
    // The size the file's picture has, without decoding it; invalid when it cannot be read.
    static QSize size(const QString &path);
};
