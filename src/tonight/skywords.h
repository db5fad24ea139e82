#pragma once

#include "skybody.h"

#include <QHash>
#include <QJsonObject>
#include <QString>

// The words a child reads about the sky, from a screen definition's "words" block:
// compass points, heights, body names and the sentence patterns whose {fields} the
// screens fill in.
class SkyWords
{
public:
    explicit SkyWords(QJsonObject words);

    // One of the eight compass points for a direction from north through east (degrees).
    QString compassPoint(double azimuth) const;
    // "laag", "halfhoog" or "hoog".
    QString height(double altitude) const;
    // Fists held at arm's length, about ten degrees each; at least one.
    static int fists(double altitude);
    QString fistsText(double altitude) const;
    QString name(SkyBody body) const;
    QString pronoun(SkyBody body) const;
    // The Moon's look from its lit part, 0 to 1 ("een halve maan").
    QString phase(double illuminated) const;
    QString time(const QDateTime &local) const;
    QString date(QDate day) const;

    // The pattern of that key with its {fields} filled in and the first letter a capital.
    QString sentence(const QString &key, const QHash<QString, QString> &fields) const;
    // A plain text of the block (a title, a warning).
    QString text(const QString &key) const;

private:
    QString fromSteps(const QString &key, double value) const;
    QJsonObject m_words;
};
