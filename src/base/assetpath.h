#pragma once

#include "language.h"

#include <QString>
#include <QStringList>

// Builds asset paths the way the screens name them: a root followed by pieces that carry
// their own backslashes ("\Beeld3", "\mars11.jpg"). The pieces are joined as plain text and
// the backslashes become this system's separators.
//
// A language other than Dutch may have its own version of a file (a picture with words on
// it, the word list, the film) in a folder of its own that mirrors the root's:
// <root>/fr/Beeld3/mars07.jpg. Such a file is found first; every other file is the Dutch one.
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

    // The language whose own files are looked for first.
    void setLanguage(Language language) { m_language = language; }
    Language language() const { return m_language; }

    // A file under the program's folder, in the language's version where it has one.
    QString underProgram(const QStringList &pieces) const { return localised(m_programFolder, pieces, m_language); }
    // A file under the current directory, in the language's version where it has one.
    QString inCurrent(const QStringList &pieces) const { return localised(currentDirectory(), pieces, m_language); }
    // A file under the current directory that is the same in every language (the tunes).
    static QString underCurrent(const QStringList &pieces) { return join(currentDirectory(), pieces); }

    static QString join(const QString &root, const QStringList &pieces);
    // The language's own version of the file under root when it exists, else the Dutch file.
    static QString localised(const QString &root, const QStringList &pieces, Language language);

    // The folder that holds the pictures: the executable's own folder when they lie beside
    // it (a build), else the installed data folder relative to it (an installed program).
    static QString programFolderOf(const QString &executableFolder);

private:
    QString m_programFolder;
    Language m_language = Language::Dutch;
};
