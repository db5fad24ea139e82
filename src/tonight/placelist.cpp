/*
 * Turns JSON into a list of towns and looks them up by name. The built-in list and the list for
 * each content are made on first use and then kept, so callers can hold references to them.
 */
#include "placelist.h"

#include "base/contentstore.h"

#include <QFile>
#include <memory>
#include <vector>
#include <QJsonArray>
#include <QJsonDocument>

PlaceList PlaceList::fromJson(const QJsonObject &json)
{
    PlaceList list;
    list.m_default = json.value(QStringLiteral("default")).toString();
    for (const QJsonValue &value : json.value(QStringLiteral("places")).toArray()) {
        const QJsonObject place = value.toObject();
        // A missing or non-numeric value becomes NaN, which SkyPlace::isValid rejects, instead of
        // passing as a real 0. Only an absent height counts as 0.
        const auto number = [&](const char *key) {
            const QJsonValue v = place.value(QLatin1String(key));
            return v.isDouble() ? v.toDouble() : std::nan("");
        };
        list.m_places.append({place.value(QStringLiteral("name")).toString(), number("latitude"), number("longitude"),
                              place.contains(QStringLiteral("height")) ? number("height") : 0.0,
                              place.value(QStringLiteral("timeZone")).toString().toLatin1()});
    }
    return list;
}

const PlaceList &PlaceList::builtIn()
{
    static const PlaceList list = [] {
        QFile file(QStringLiteral(":/content/tonight/places.json"));
        file.open(QIODevice::ReadOnly);
        return fromJson(QJsonDocument::fromJson(file.readAll()).object());
    }();
    return list;
}

const PlaceList &PlaceList::inLanguage(const ContentStore &content)
{
    // Kept for the run, as the screens that show a list hold on to it: one list for each
    // different content (a language, a test's translations).
    static std::vector<std::pair<QJsonObject, std::unique_ptr<PlaceList>>> lists;
    const QJsonObject json = content.places();
    for (const auto &[source, list] : lists)
        if (source == json)
            return *list;
    // The vector may move its pairs as it grows, but each list stays where it is behind its
    // pointer, so references returned earlier remain valid.
    lists.emplace_back(json, std::make_unique<PlaceList>(fromJson(json)));
    return *lists.back().second;
}

QStringList PlaceList::names() const
{
    QStringList names;
    for (const SkyPlace &place : m_places)
        names << place.name;
    return names;
}

std::optional<SkyPlace> PlaceList::find(const QString &name) const
{
    // With duplicate names the first one wins.
    for (const SkyPlace &place : m_places)
        if (place.name == name)
            return place;
    return std::nullopt;
}

SkyPlace PlaceList::placeOrDefault(const QString &name) const
{
    if (const auto place = find(name))
        return *place;
    if (const auto place = find(m_default))
        return *place;
    // Without a usable default the first town serves; value(0) gives a default-constructed place
    // when the list is empty.
    return m_places.value(0);
}
