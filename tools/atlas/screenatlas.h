#pragma once

#include <QImage>
#include <QMap>
#include <QString>
#include <QStringList>

class Runtime;

// Draws every screen as it looks right after its load step, and overview sheets per section.
class ScreenAtlas
{
public:
    explicit ScreenAtlas(Runtime &runtime) : m_runtime(runtime) {}

    // The screen in its design area (12015 x 8415 twips), or its own size when it is smaller.
    QImage draw(const QString &screen);
    // Writes <screen>.png for every screen and overview-<section>.png per section; returns the count.
    int write(const QString &folder);

    // The section a screen belongs to: the body in its name, or the group it is part of.
    static QString section(const QString &screen);

private:
    QImage overview(const QString &section, const QMap<QString, QImage> &pictures) const;

    Runtime &m_runtime;
};
