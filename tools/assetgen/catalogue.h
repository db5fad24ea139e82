#pragma once

#include "assetrequest.h"

#include <QList>
#include <QString>

// The list of every file the generator makes, read from a text file: one file a line,
// "<path> <recipe> key=value ...", with "#" after a blank starting a comment.
class Catalogue
{
public:
    // Reads the file; on a malformed line, returns false and says which line in *error.
    bool load(const QString &fileName, QString *error);
    bool parse(const QString &text, QString *error);

    const QList<AssetRequest> &entries() const { return m_entries; }

private:
    QList<AssetRequest> m_entries;
};
