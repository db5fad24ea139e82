#pragma once

#include <QColor>
#include <QJsonArray>
#include <QJsonObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <stdexcept>

// A definition that cannot be used: names the file and the field.
class DefinitionError : public std::runtime_error
{
public:
    DefinitionError(const QString &file, const QString &field, const QString &problem)
        : std::runtime_error((file + QLatin1String(": ") + field + QLatin1String(": ") + problem).toStdString())
    {
    }
};

// Reads the fields of one JSON object of a definition, checking each as it is read.
class DefinitionFields
{
public:
    DefinitionFields(QJsonObject object, QString file, QString where)
        : m_object(std::move(object)), m_file(std::move(file)), m_where(std::move(where))
    {
    }

    bool has(const QString &key) const { return m_object.contains(key); }
    const QJsonObject &object() const { return m_object; }
    const QString &file() const { return m_file; }
    QString path(const QString &key) const { return m_where.isEmpty() ? key : m_where + QLatin1Char('.') + key; }

    [[noreturn]] void fail(const QString &key, const QString &problem) const
    {
        throw DefinitionError(m_file, path(key), problem);
    }

    QString requiredString(const QString &key) const;
    QString string(const QString &key, const QString &fallback = {}) const;
    bool flag(const QString &key, bool fallback) const;
    double number(const QString &key, double fallback) const;
    int integer(const QString &key, int fallback) const;
    QColor colour(const QString &key, const QColor &fallback = {}) const;
    QRect rect(const QString &key) const;
    QPoint point(const QString &key) const;
    QJsonArray array(const QString &key) const;
    DefinitionFields child(const QString &key) const;
    // The value must be one of the allowed words.
    QString choice(const QString &key, const QStringList &allowed, const QString &fallback) const;

private:
    QJsonObject m_object;
    QString m_file;
    QString m_where;
};
