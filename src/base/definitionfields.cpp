/*
 * Reads typed values out of one JSON object and checks each on the way. An absent key gives the
 * fallback, but a key that is present with another type, null included, ends in fail(), which
 * throws, so the code after a check can rely on it. The stricter readers build on the plainer
 * ones: integer on number, colour and choice on string, rect and point on one list reader.
 */
#include "definitionfields.h"

#include <QRegularExpression>

QString DefinitionFields::requiredString(const QString &key) const
{
    if (!has(key))
        fail(key, QStringLiteral("is missing"));
    return string(key);
}

QString DefinitionFields::string(const QString &key, const QString &fallback) const
{
    const QJsonValue value = m_object.value(key);
    if (value.isUndefined())
        return fallback;
    if (!value.isString())
        fail(key, QStringLiteral("must be a text"));
    return value.toString();
}

bool DefinitionFields::flag(const QString &key, bool fallback) const
{
    const QJsonValue value = m_object.value(key);
    if (value.isUndefined())
        return fallback;
    if (!value.isBool())
        fail(key, QStringLiteral("must be true or false"));
    return value.toBool();
}

double DefinitionFields::number(const QString &key, double fallback) const
{
    const QJsonValue value = m_object.value(key);
    if (value.isUndefined())
        return fallback;
    if (!value.isDouble())
        fail(key, QStringLiteral("must be a number"));
    return value.toDouble();
}

int DefinitionFields::integer(const QString &key, int fallback) const
{
    // The fallback passes through a double, which holds an int exactly. A value of 3.0 is accepted
    // as 3, while 3.5 differs from its int form 3 and fails.
    const double value = number(key, fallback);
    if (value != int(value))
        fail(key, QStringLiteral("must be a whole number"));
    return int(value);
}

QColor DefinitionFields::colour(const QString &key, const QColor &fallback) const
{
    // Only an absent key gives the fallback; an empty text goes on to the pattern and fails there.
    // The pattern is needed because QColor itself also takes names such as "red".
    if (!has(key))
        return fallback;
    static const QRegularExpression pattern(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    const QString text = string(key);
    if (!pattern.match(text).hasMatch())
        fail(key, QStringLiteral("must be a colour written #RRGGBB"));
    return QColor(text);
}

static QList<int> integers(const DefinitionFields &fields, const QString &key, int count)
{
    const QJsonValue value = fields.object().value(key);
    if (!value.isArray() || value.toArray().size() != count)
        fields.fail(key, QStringLiteral("must be a list of %1 whole numbers").arg(count));
    QList<int> result;
    for (const QJsonValue &item : value.toArray()) {
        if (!item.isDouble() || item.toDouble() != int(item.toDouble()))
            fields.fail(key, QStringLiteral("must be a list of %1 whole numbers").arg(count));
        result.append(int(item.toDouble()));
    }
    return result;
}

QRect DefinitionFields::rect(const QString &key) const
{
    // Checked apart from the list, so that a forgotten field is reported as missing and not as a
    // malformed list.
    if (!has(key))
        fail(key, QStringLiteral("is missing"));
    const QList<int> v = integers(*this, key, 4);
    if (v[2] < 0 || v[3] < 0)
        fail(key, QStringLiteral("width and height must not be negative"));
    return QRect(v[0], v[1], v[2], v[3]);
}

QPoint DefinitionFields::point(const QString &key) const
{
    if (!has(key))
        fail(key, QStringLiteral("is missing"));
    const QList<int> v = integers(*this, key, 2);
    return QPoint(v[0], v[1]);
}

QJsonArray DefinitionFields::array(const QString &key) const
{
    const QJsonValue value = m_object.value(key);
    if (value.isUndefined())
        return {};
    if (!value.isArray())
        fail(key, QStringLiteral("must be a list"));
    return value.toArray();
}

DefinitionFields DefinitionFields::child(const QString &key) const
{
    // An absent object gives an empty child. Its fields then take their fallbacks, or are reported
    // missing under the longer path, such as "help.title".
    const QJsonValue value = m_object.value(key);
    if (!value.isUndefined() && !value.isObject())
        fail(key, QStringLiteral("must be an object"));
    return DefinitionFields(value.toObject(), m_file, path(key));
}

QString DefinitionFields::choice(const QString &key, const QStringList &allowed, const QString &fallback) const
{
    // The fallback is checked as well, so it must itself be one of the allowed words or an absent
    // key fails.
    const QString value = string(key, fallback);
    if (!allowed.contains(value))
        fail(key, QStringLiteral("must be one of: ") + allowed.join(QStringLiteral(", ")));
    return value;
}
