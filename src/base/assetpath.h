#pragma once

#include <QString>
#include <QStringList>

// Builds asset paths the way the screens name them: a root followed by pieces that carry
// their own backslashes ("\Beeld3", "\mars11.jpg"). The pieces are joined as plain text and
// the backslashes become this system's separators.
class AssetPaths
{
public:
    // The program's folder defaults to programFolderOf(the executable's folder).
    AssetPaths();
    explicit AssetPaths(QString programFolder);

    // The folder that holds the program, without a trailing separator except for the root folder.
    QString programFolder() const { return m_programFolder; }
    // The process's current directory at the moment of the call.
    static QString currentDirectory();

    QString underProgram(const QStringList &pieces) const { return join(m_programFolder, pieces); }
    static QString underCurrent(const QStringList &pieces) { return join(currentDirectory(), pieces); }

    static QString join(const QString &root, const QStringList &pieces);

    // The folder that holds the pictures: the executable's own folder when they lie beside
    // it (a build), else the installed data folder relative to it (an installed program).
    static QString programFolderOf(const QString &executableFolder);

private:
    QString m_programFolder;
};
