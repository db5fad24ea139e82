/*
 * Turns directions, heights, bodies and times into words looked up in one JSON block, so the
 * language lives in the data and not in the code. Numbers pass through a sector or step table to
 * pick a word, and sentence() then puts such words into the {fields} of a pattern. A key the block
 * lacks reads as empty text and raises no error.
 */
#include "skywords.h"

#include <QJsonArray>
#include <QLocale>
#include <cmath>

namespace {

// The array is indexed by the enumerator's value, so its order must follow SkyBody; the strings
// are the keys under "names" and "pronouns".
const char *bodyKey(SkyBody body)
{
    static const char *keys[] = {"sun", "moon", "mercury", "venus", "mars", "jupiter", "saturn"};
    return keys[int(body)];
}

constexpr double DegreesPerFist = 10.0;

} // namespace

SkyWords::SkyWords(QJsonObject words) : m_words(std::move(words)) {}

QString SkyWords::compassPoint(double azimuth) const
{
    const QJsonArray points = m_words.value(QStringLiteral("compass")).toArray();
    if (points.isEmpty())
        return {};
    // Each sector is centred on its point, hence the half sector added below. With eight points a
    // sector is 45 degrees: azimuth 350 becomes 732.5, wraps to 12.5 and gives index 0, the first
    // point. Adding 360 after the inner fmod keeps a negative azimuth positive, so -10 ends at the
    // same 12.5.
    const double sector = 360.0 / double(points.size());
    const int index = int(std::floor(std::fmod(std::fmod(azimuth, 360.0) + 360.0 + sector / 2, 360.0) / sector));
    return points.at(index % points.size()).toString();
}

// Steps are [word, below] pairs in rising order: the first whose limit lies above the value.
QString SkyWords::fromSteps(const QString &key, double value) const
{
    const QJsonArray steps = m_words.value(key).toArray();
    for (const QJsonValue &step : steps)
        if (value < step.toArray().at(1).toDouble())
            return step.toArray().at(0).toString();
    // A value at or above the last limit still gets the last word.
    return steps.isEmpty() ? QString() : steps.last().toArray().at(0).toString();
}

QString SkyWords::height(double altitude) const
{
    return fromSteps(QStringLiteral("heights"), altitude);
}

int SkyWords::fists(double altitude)
{
    // lround rounds halves away from zero: 24 degrees is 2 fists, 25 is 3. An altitude of 3 rounds
    // to 0 and is raised to 1, as is a negative one.
    return std::max(1, int(std::lround(altitude / DegreesPerFist)));
}

QString SkyWords::fistsText(double altitude) const
{
    const int count = fists(altitude);
    return QString::number(count) + QLatin1Char(' ')
         + m_words.value(count == 1 ? QStringLiteral("fist") : QStringLiteral("fists")).toString();
}

QString SkyWords::name(SkyBody body) const
{
    return m_words.value(QStringLiteral("names")).toObject().value(QLatin1String(bodyKey(body))).toString();
}

QString SkyWords::pronoun(SkyBody body) const
{
    const QJsonObject pronouns = m_words.value(QStringLiteral("pronouns")).toObject();
    return pronouns.value(QLatin1String(bodyKey(body))).toString(pronouns.value(QStringLiteral("other")).toString());
}

QString SkyWords::phase(double illuminated) const
{
    return fromSteps(QStringLiteral("phases"), illuminated);
}

QString SkyWords::time(const QDateTime &local) const
{
    return sentence(QStringLiteral("time"), {{QStringLiteral("hours"), QString::number(local.time().hour())},
                                             {QStringLiteral("minutes"), local.toString(QStringLiteral("mm"))}});
}

QString SkyWords::date(QDate day) const
{
    const QLocale locale(m_words.value(QStringLiteral("locale")).toString());
    return locale.toString(day, m_words.value(QStringLiteral("dateFormat")).toString());
}

QString SkyWords::text(const QString &key) const
{
    return m_words.value(key).toString();
}

QString SkyWords::sentence(const QString &key, const QHash<QString, QString> &fields) const
{
    QString text = m_words.value(QStringLiteral("sentences")).toObject().value(key).toString();
    // Patterns may also stand at the top level of the block; "sentences" is searched first.
    if (text.isEmpty())
        text = m_words.value(key).toString();
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        text.replace(QLatin1Char('{') + it.key() + QLatin1Char('}'), it.value());
    // Done after the filling, so a pattern that opens with a field gets its capital too.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}
