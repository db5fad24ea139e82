#include "assetrequest.h"

#include <QFileInfo>

QString AssetRequest::sourceFile() const
{
    const QString source = text(QStringLiteral("source"));
    return source.isEmpty() ? QString() : QStringLiteral(ASSETGEN_SOURCE_ROOT "/") + source;
}

QString AssetRequest::text(const QString &key, const QString &fallback) const
{
    return params.value(key, fallback);
}

double AssetRequest::number(const QString &key, double fallback) const
{
    bool ok = false;
    const double value = params.value(key).toDouble(&ok);
    return ok ? value : fallback;
}

int AssetRequest::integer(const QString &key, int fallback) const
{
    bool ok = false;
    const int value = params.value(key).toInt(&ok);
    return ok ? value : fallback;
}

bool AssetRequest::flag(const QString &key) const
{
    const QString value = params.value(key);
    return params.contains(key) && value != QLatin1String("0") && value != QLatin1String("no");
}

QSize AssetRequest::size(const QSize &fallback) const
{
    const QString value = params.value(QStringLiteral("size"));
    if (value.isEmpty())
        return fallback;
    const QStringList parts = value.split(QLatin1Char('x'));
    bool okW = false, okH = true;
    const int w = parts.value(0).toInt(&okW);
    const int h = parts.size() > 1 ? parts.value(1).toInt(&okH) : w;
    if (!okW || !okH || w < 8 || h < 8 || w > 4096 || h > 4096)
        return fallback;
    return QSize(w, h);
}

QColor AssetRequest::color(const QString &key, const QColor &fallback) const
{
    const QColor c = QColor::fromString(params.value(key));
    return c.isValid() ? c : fallback;
}

QList<double> AssetRequest::numbers(const QString &key) const
{
    QList<double> out;
    const QString value = params.value(key);
    if (value.isEmpty())
        return out;
    for (const QString &part : value.split(QLatin1Char(','))) {
        bool ok = false;
        const double v = part.toDouble(&ok);
        if (!ok)
            return {};
        out.append(v);
    }
    return out;
}

QString AssetRequest::extension() const
{
    return QFileInfo(path).suffix().toLower();
}

QString AssetRequest::baseName() const
{
    return QFileInfo(path).completeBaseName();
}

