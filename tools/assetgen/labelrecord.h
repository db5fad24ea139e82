#pragma once

#include "assetcontext.h"

#include <QList>
#include <QMap>
#include <QRectF>
#include <QString>

// What the generator wrote on its files per language, kept beside the stamp file
// (.assetgen-labels.json in the program's folder, not installed): for every file with
// words and every language, whether it has a version of its own in the language's
// overlay folder (it has none where it would come out as the Dutch), each label's Dutch
// and what was written instead, and the boxes of the words in either language. The tests
// read it to find the pictures with words.
class LabelRecord
{
public:
    struct Version {
        bool own = false; // written to <language>/<path>
        QList<AssetContext::Label> labels;
        QList<QRectF> areas; // where the Dutch and this language write words, in pixels
    };

    explicit LabelRecord(const QString &fileName) : m_fileName(fileName) {}

    void load();
    bool save() const;

    // path -> language -> version
    const QMap<QString, QMap<QString, Version>> &files() const { return m_files; }
    void set(const QString &path, const QString &language, const Version &version) { m_files[path][language] = version; }
    void remove(const QString &path) { m_files.remove(path); }

private:
    QString m_fileName;
    QMap<QString, QMap<QString, Version>> m_files;
};
