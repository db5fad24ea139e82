#include "labelrecord.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

void LabelRecord::load()
{
    m_files.clear();
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QJsonObject files = QJsonDocument::fromJson(file.readAll()).object();
    for (auto f = files.begin(); f != files.end(); ++f) {
        const QJsonObject languages = f.value().toObject();
        for (auto l = languages.begin(); l != languages.end(); ++l) {
            const QJsonObject entry = l.value().toObject();
            Version version;
            version.own = entry.value(QStringLiteral("own")).toBool();
            for (const QJsonValue label : entry.value(QStringLiteral("labels")).toArray()) {
                const QJsonObject o = label.toObject();
                version.labels.append({o.value(QStringLiteral("context")).toString(), o.value(QStringLiteral("dutch")).toString(),
                                       o.value(QStringLiteral("written")).toString(),
                                       o.value(QStringLiteral("translated")).toBool()});
            }
            for (const QJsonValue area : entry.value(QStringLiteral("areas")).toArray()) {
                const QJsonArray a = area.toArray();
                version.areas.append(QRectF(a.at(0).toDouble(), a.at(1).toDouble(), a.at(2).toDouble(), a.at(3).toDouble()));
            }
            m_files[f.key()][l.key()] = version;
        }
    }
}

bool LabelRecord::save() const
{
    QJsonObject files;
    for (auto f = m_files.cbegin(); f != m_files.cend(); ++f) {
        QJsonObject languages;
        for (auto l = f.value().cbegin(); l != f.value().cend(); ++l) {
            QJsonArray labels;
            for (const AssetContext::Label &label : l.value().labels)
                labels.append(QJsonObject{{QStringLiteral("context"), label.context},
                                          {QStringLiteral("dutch"), label.dutch},
                                          {QStringLiteral("written"), label.written},
                                          {QStringLiteral("translated"), label.translated}});
            QJsonArray areas;
            for (const QRectF &area : l.value().areas)
                areas.append(QJsonArray{qRound(area.x() * 10) / 10.0, qRound(area.y() * 10) / 10.0,
                                        qRound(area.width() * 10) / 10.0, qRound(area.height() * 10) / 10.0});
            languages.insert(l.key(), QJsonObject{{QStringLiteral("own"), l.value().own},
                                                  {QStringLiteral("labels"), labels},
                                                  {QStringLiteral("areas"), areas}});
        }
        files.insert(f.key(), languages);
    }
    const QByteArray text = QJsonDocument(files).toJson(QJsonDocument::Indented);
    QSaveFile file(m_fileName);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
}
