#pragma once

#include "definitionfields.h"

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>

struct LinkDefinition
{
    enum class Event { Click, Timer };
    enum class Instance { Fresh, Shared };
    // closeFirst: close, then open the target; openFirst: open the target, then close;
    // hideAfter: open the target, then hide; close: close without opening anything.
    enum class Order { CloseFirst, OpenFirst, HideAfter, Close };

    QString control;
    Event event = Event::Click;
    QString target;
    Instance instance = Instance::Shared;
    Order order = Order::CloseFirst;
};

struct ControlDefinition
{
    QString name;
    QString type;
    QRect rect; // twips; empty for timers and lines
    QString parent;
    QJsonObject json; // every field, for the type-specific reading done by the builder
    QString file;     // the definition file, for error reports

    DefinitionFields fields() const { return DefinitionFields(json, file, QStringLiteral("controls.") + name); }
};

struct WindowDefinition
{
    enum class Type { Maximised, Dialog, Normal };
    Type type = Type::Maximised;
    int widthTwips = 0;
    int heightTwips = 0;
};

class ChromeCatalogue;

struct ScreenDefinition
{
    QString file;
    QString name;
    QString kind;
    QString caption;
    WindowDefinition window;
    QColor background = Qt::black;
    QString chromeVariant; // empty: no chrome row
    QList<LinkDefinition> links;
    QList<ControlDefinition> controls; // bottom-most first; the chrome row is appended on top
    QJsonObject json;                  // every field, for the settings a screen kind reads itself

    DefinitionFields fields() const { return DefinitionFields(json, file, QString()); }

    // Reads and checks a definition; the chrome row is expanded into controls.
    static ScreenDefinition parse(const QByteArray &json, const QString &file, const ChromeCatalogue &chrome);

    const ControlDefinition *control(const QString &name) const;
    QList<const LinkDefinition *> linksFrom(const QString &control, LinkDefinition::Event event) const;
};

// The chrome row variants: panel and buttons with places, pictures and tool tips.
class ChromeCatalogue
{
public:
    static ChromeCatalogue parse(const QByteArray &json, const QString &file);
    QStringList variants() const { return m_variants.keys(); }
    // The controls of a variant, with the glossary button and the panel renamed as asked.
    QList<ControlDefinition> controls(const QString &variant, const QString &glossaryName,
                                      const QString &panelName, const QString &screenFile) const;

private:
    QJsonObject m_document;
    QMap<QString, QJsonObject> m_variants;
};
