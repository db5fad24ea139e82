#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QSize>
#include <QString>

// One line of the catalogue: the file to make, the recipe that makes it and the
// recipe's settings (key=value words).
class AssetRequest
{
public:
    QString path;   // relative to the program's folder, such as "Beeld3/mars01.jpg"
    QString recipe;
    QMap<QString, QString> params;
    QString line;   // the whole catalogue line, part of the picture's fingerprint
    QString sourceFolder; // the catalogue's folder: a "source=" file lies under it

    QString text(const QString &key, const QString &fallback = {}) const;
    double number(const QString &key, double fallback = 0) const;
    int integer(const QString &key, int fallback = 0) const;
    bool flag(const QString &key) const;
    bool has(const QString &key) const { return params.contains(key); }
    // "600" is 600 x 600; "640x480" is 640 x 480.
    QSize size(const QSize &fallback = QSize(560, 560)) const;
    QColor color(const QString &key, const QColor &fallback = Qt::black) const;
    // Comma-separated numbers, such as "sun=60,180".
    QList<double> numbers(const QString &key) const;
    // The lower-case extension of the output file: "jpg", "gif", "bmp" or "x".
    QString extension() const;
    // The file name without folder and extension: "mars01".
    QString baseName() const;
    // The full path of the "source=" file (a data file the recipe reads, such as a tune's
    // notes), empty when the line names none or names one outside the catalogue's folder.
    QString sourceFile() const;
};
