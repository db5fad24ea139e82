#pragma once

#include <QApplication>
#include <QDir>
#include <QTemporaryFile>

// The one application object of a fuzz run, on the offscreen platform: the picture readers
// and widgets need one.
inline void startFuzzApplication(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
}

// The readers take a path: the input is written to a file of its own first.
inline QString writeFuzzInput(QTemporaryFile &file, const uint8_t *data, size_t size)
{
    file.open();
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.flush();
    return file.fileName();
}
