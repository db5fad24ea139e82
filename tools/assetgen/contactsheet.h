#pragma once

#include <QString>

// Overview sheets: every picture of the program's folder as a thumbnail with its file
// name under it, a few PNG files of about fifty pictures each, for checking by eye. For a
// language, the sheets show each picture of its overlay folder beside the Dutch one, large
// enough to read the words.
class ContactSheet
{
public:
    // Returns the number of sheets written, or -1 on failure (with *error set).
    static int write(const QString &distDir, const QString &outDir, QString *error, const QString &language = {});
};
