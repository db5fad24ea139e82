#pragma once

#include "screendefinition.h"

#include <QHash>
#include <QImage>
#include <QJsonObject>
#include <memory>

// The definitions and the pictures that belong to them, compiled into the program.
// Each definition is read and checked once, on first use.
class ContentStore
{
public:
    // root is the folder that holds screens/, styles.json, chrome.json and pictures/.
    explicit ContentStore(QString root = QStringLiteral(":/content"));

    // Throws DefinitionError when the definition is missing or broken.
    const ScreenDefinition &screen(const QString &name);
    QStringList screenNames() const;

    // The text style of that name merged with the control's own overrides.
    QJsonObject textStyle(const ControlDefinition &control) const;

    // A picture of pictures/, rendered at the given size (its own size when empty), with
    // ratio display pixels to each of its pixels so that it stays sharp on a scaled display.
    QImage picture(const QString &name, QSize size = {}, qreal ratio = 1.0) const;

private:
    QString m_root;
    ChromeCatalogue m_chrome;
    QJsonObject m_styles;
    QHash<QString, std::shared_ptr<ScreenDefinition>> m_screens;
};
