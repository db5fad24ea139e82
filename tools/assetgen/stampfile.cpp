#include "stampfile.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>

void StampFile::load()
{
    m_entries.clear();
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const int space = line.indexOf(QLatin1Char(' '));
        if (space > 0 && !line.startsWith(QLatin1Char('#')))
            m_entries.insert(line.mid(space + 1), line.left(space));
    }
}

bool StampFile::save() const
{
    QStringList paths = m_entries.keys();
    std::sort(paths.begin(), paths.end());
    QByteArray text = "# files made by assetgen: fingerprint and path\n";
    for (const QString &path : paths)
        text += (m_entries.value(path) + QLatin1Char(' ') + path + QLatin1Char('\n')).toUtf8();
    QSaveFile file(m_fileName);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
}
