#pragma once

#include "skyplace.h"

#include <QJsonObject>
#include <QList>
#include <optional>

class ContentStore;

// The towns a child can look from, with the one chosen when none is.
class PlaceList
{
public:
    // Reads {"default": name, "places": [{name, latitude, longitude, height, timeZone}]}.
    static PlaceList fromJson(const QJsonObject &json);
    // The list that comes with the program.
    static const PlaceList &builtIn();
    // The same list with the towns named in the content's language.
    static const PlaceList &inLanguage(const ContentStore &content);

    const QList<SkyPlace> &places() const { return m_places; }
    QStringList names() const;
    std::optional<SkyPlace> find(const QString &name) const;
    // The place of that name, or the default place when there is none of that name.
    SkyPlace placeOrDefault(const QString &name) const;

private:
    QList<SkyPlace> m_places;
    QString m_default;
};
