#include "assetpath.h"

#include <QCoreApplication>
#include <QDir>

AssetPaths::AssetPaths() : AssetPaths(QCoreApplication::applicationDirPath()) {}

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
