#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// What a recipe makes: one picture, the frames of an animation, or raw file contents.
struct Artifact {
    QList<QImage> frames;
    QByteArray bytes;
    int delayCs = 10;          // animations: hundredths of a second per frame
    bool transparent = false;  // GIF: keep the transparent background
    QString error;             // set when the recipe failed
    QStringList notes;         // reported at build time without failing

    static Artifact picture(const QImage &image, bool transparent = false)
    {
        Artifact a;
        a.frames.append(image);
        a.transparent = transparent;
        return a;
    }
    static Artifact failure(const QString &why)
    {
        Artifact a;
        a.error = why;
        return a;
    }
};
