#include "assetpath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifndef KORVALINDE_INSTALLED_DATA
#define KORVALINDE_INSTALLED_DATA "../../share/korvalinde"
#endif

AssetPaths::AssetPaths() : AssetPaths(programFolderOf(QCoreApplication::applicationDirPath())) {}

QString AssetPaths::programFolderOf(const QString &executableFolder)
{
    // Built, the pictures lie beside the executable; installed, the executable lies in a
    // folder of its own for programs and the pictures in the shared data folder.
    if (QDir(executableFolder).exists(QStringLiteral("Beeld")))
        return executableFolder;
    const QString installed = QDir::cleanPath(executableFolder + QLatin1Char('/') + QLatin1String(KORVALINDE_INSTALLED_DATA));
    return QDir(installed).exists(QStringLiteral("Beeld")) ? installed : executableFolder;
}

AssetPaths::AssetPaths(QString programFolder) : m_programFolder(std::move(programFolder)) {}

QString AssetPaths::currentDirectory()
{
    return QDir::currentPath();
}

QString AssetPaths::join(const QString &root, const QStringList &pieces)
{
    QString path = root + pieces.join(QString());
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A root that ends in a separator (the root folder) meets a piece that starts with one.
    while (path.contains(QLatin1String("//")))
        path.replace(QLatin1String("//"), QLatin1String("/"));
    return path;
}

QString AssetPaths::localised(const QString &root, const QStringList &pieces, Language language)
{
    if (language != Language::Dutch) {
        const QString own = join(root + QLatin1Char('/') + languageCode(language), pieces);
        if (QFileInfo::exists(own))
            return own;
    }
    return join(root, pieces);
}
