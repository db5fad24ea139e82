#pragma once

#include <QHash>
#include <QString>

// Remembers, for every file made, the fingerprint of the code and settings that made it,
// so that a later run skips the files that would come out the same.
class StampFile
{
public:
    explicit StampFile(const QString &fileName) : m_fileName(fileName) {}

    void load();
    bool save() const;

    QString fingerprint(const QString &path) const { return m_entries.value(path); }
    void set(const QString &path, const QString &fingerprint) { m_entries.insert(path, fingerprint); }
    void remove(const QString &path) { m_entries.remove(path); }

private:
    QString m_fileName;
    QHash<QString, QString> m_entries;
};
