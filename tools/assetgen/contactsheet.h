#pragma once

#include <QString>

// Overview sheets: every picture of the program's folder as a thumbnail with its file
// name under it, a few PNG files of about fifty pictures each, for checking by eye.
class ContactSheet
{
public:
    // Returns the number of sheets written, or -1 on failure (with *error set).
    static int write(const QString &distDir, const QString &outDir, QString *error);
};
