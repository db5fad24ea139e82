/*
 * Turns the JSON of a screen into checked structures, reporting a broken rule with the file and
 * the place of the field. ScreenDefinition::parse reads the top-level fields, the window and the
 * controls, adds the chrome row, and only then checks names and links, because both may refer to
 * controls that come later or belong to that row. A ChromeCatalogue has to be parsed before any
 * screen; it builds its row as JSON and sends it through the same readControl as a screen's own
 * controls. The whole JSON object stays with the screen and with each control, for fields that
 * have no member of their own.
 */
#include "screendefinition.h"

#include <QJsonDocument>
#include <QSet>

namespace {

// readControl adds the type's own list to these. A key in neither list is reported, so a misspelt
// field does not go unnoticed.
const QStringList CommonKeys = {"name", "type", "rect", "visible", "enabled", "tooltip", "spokenName", "cursor", "parent"};

// The keys of this map are also the list of control types that readControl accepts. A new type
// therefore needs an entry here, even an empty one like that of video.
const QMap<QString, QStringList> &typeKeys()
{
    static const QMap<QString, QStringList> keys = {
        {"label", {"text", "keyboardText", "style", "font", "color", "background", "align", "wrap", "autosize", "border", "halo"}},
        {"picture", {"file", "root", "image", "stretch", "border", "hotspot", "action", "message", "description", "decorative"}},
        {"shape", {"shape", "fill", "borderColor", "borderWidth", "borderStyle"}},
        {"line", {"from", "to", "width", "color"}},
        {"textbox", {"text", "multiline", "readonly", "scrollbar", "font", "color", "background", "align"}},
        {"command", {"text", "font", "color", "background"}},
        {"option", {"text", "checked", "font", "color", "background"}},
        {"frame", {"text", "font", "color", "background", "border"}},
        {"combo", {"text", "font", "color", "background", "file", "root"}},
        {"list", {"font", "color", "background"}},
        {"timer", {"interval", "enabled"}},
        {"canvas3d", {"texture", "mesh", "axis", "description"}},
        {"video", {}},
    };
    return keys;
}

// Screens and the chrome catalogue both start here. Broken JSON is reported with the offset where
// the parser stopped; well-formed JSON with another top level, such as [1, 2], is reported at
// "(top)".
QJsonObject readObject(const QByteArray &json, const QString &file)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        throw DefinitionError(file, QStringLiteral("offset %1").arg(error.offset), error.errorString());
    if (!document.isObject())
        throw DefinitionError(file, QStringLiteral("(top)"), QStringLiteral("must be an object"));
    return document.object();
}

// Name, type, parent and rect get members of their own; the other fields stay in json. Reads below
// whose result is dropped are there for their checks, so that a bad value is found while parsing
// and not when the control is built.
ControlDefinition readControl(const QJsonValue &value, const QString &file, int index)
{
    const QString where = QStringLiteral("controls[%1]").arg(index);
    if (!value.isObject())
        throw DefinitionError(file, where, QStringLiteral("must be an object"));
    const DefinitionFields fields(value.toObject(), file, where);
    ControlDefinition control;
    control.name = fields.requiredString(QStringLiteral("name"));
    control.type = fields.choice(QStringLiteral("type"), typeKeys().keys(), QString());
    control.parent = fields.string(QStringLiteral("parent"));
    control.json = fields.object();
    control.file = file;
    // Until the name is read, an error can only point at a position, such as controls[3]. From
    // here on it can name the control, which stays right when entries are moved.
    const DefinitionFields named(fields.object(), file, QStringLiteral("controls.") + control.name);
    const QStringList allowed = CommonKeys + typeKeys().value(control.type);
    for (const QString &key : fields.object().keys())
        if (!allowed.contains(key))
            named.fail(key, QStringLiteral("is not a field of a %1").arg(control.type));
    // A line is placed by its two end points, checked below, and a timer has no place. A rect on
    // either passes as a common key but is not read into the member.
    if (control.type != QLatin1String("timer") && control.type != QLatin1String("line"))
        control.rect = named.rect(QStringLiteral("rect"));
    // Whether the type may have the key at all was settled above, so the same four can be tried on
    // every type.
    for (const char *key : {"color", "background", "fill", "borderColor"})
        named.colour(QString::fromLatin1(key));
    if (control.type == QLatin1String("line")) {
        named.point(QStringLiteral("from"));
        named.point(QStringLiteral("to"));
    }
    // A picture is either described for the screen reader or marked as decoration.
    named.string(QStringLiteral("description"));
    named.string(QStringLiteral("spokenName"));
    if (named.flag(QStringLiteral("decorative"), false) && fields.has(QStringLiteral("description")))
        named.fail(QStringLiteral("decorative"), QStringLiteral("a decorative picture has no description"));
    if (fields.has(QStringLiteral("message"))) {
        const DefinitionFields message = named.child(QStringLiteral("message"));
        message.string(QStringLiteral("title"));
        message.choice(QStringLiteral("icon"), {"information", "warning", "error"}, QStringLiteral("information"));
        // QJsonValue::toString gives an empty text for a number, so a line such as 5 would turn
        // into a blank one without this check.
        for (const QJsonValue &line : message.array(QStringLiteral("lines")))
            if (!line.isString())
                message.fail(QStringLiteral("lines"), QStringLiteral("must be a list of texts"));
    }
    // Only the names of the font's fields are checked here, not their values.
    if (fields.has(QStringLiteral("font")))
        for (const QString &key : named.child(QStringLiteral("font")).object().keys())
            if (!QStringList{"size", "bold", "underline", "italic"}.contains(key))
                named.child(QStringLiteral("font")).fail(key, QStringLiteral("is not a font field"));
    return control;
}

// Reads a link on its own. Whether its control exists is left to parse, which holds the names, and
// the target is not looked up while parsing.
LinkDefinition readLink(const QJsonValue &value, const QString &file, int index)
{
    const QString where = QStringLiteral("links[%1]").arg(index);
    if (!value.isObject())
        throw DefinitionError(file, where, QStringLiteral("must be an object"));
    const DefinitionFields fields(value.toObject(), file, where);
    LinkDefinition link;
    link.control = fields.requiredString(QStringLiteral("control"));
    link.event = fields.choice(QStringLiteral("event"), {"click", "timer"}, QStringLiteral("click")) == QLatin1String("timer")
                     ? LinkDefinition::Event::Timer
                     : LinkDefinition::Event::Click;
    const QString order = fields.choice(QStringLiteral("order"), {"closeFirst", "openFirst", "hideAfter", "close"},
                                        QStringLiteral("closeFirst"));
    // The last branch takes whatever was not tested before it, so a new order needs a test here as
    // well as a place in the list above; otherwise it would act as CloseFirst.
    link.order = order == QLatin1String("openFirst")   ? LinkDefinition::Order::OpenFirst
                 : order == QLatin1String("hideAfter") ? LinkDefinition::Order::HideAfter
                 : order == QLatin1String("close")     ? LinkDefinition::Order::Close
                                                       : LinkDefinition::Order::CloseFirst;
    // Nothing opens with close, so target and instance are not read: the target stays empty and
    // the instance Shared, even when the file gives them.
    if (link.order != LinkDefinition::Order::Close) {
        link.target = fields.requiredString(QStringLiteral("target"));
        link.instance = fields.choice(QStringLiteral("instance"), {"fresh", "shared"}, QString()) == QLatin1String("fresh")
                            ? LinkDefinition::Instance::Fresh
                            : LinkDefinition::Instance::Shared;
    }
    return link;
}

} // namespace

ScreenDefinition ScreenDefinition::parse(const QByteArray &json, const QString &file, const ChromeCatalogue &chrome)
{
    const DefinitionFields fields(readObject(json, file), file, QString());
    ScreenDefinition screen;
    screen.file = file;
    screen.json = fields.object();
    screen.name = fields.requiredString(QStringLiteral("name"));
    screen.kind = fields.requiredString(QStringLiteral("kind"));
    screen.caption = fields.requiredString(QStringLiteral("caption"));
    screen.background = fields.colour(QStringLiteral("background"), Qt::black);

    const DefinitionFields window = fields.child(QStringLiteral("window"));
    const QString type = window.choice(QStringLiteral("type"), {"maximised", "dialog", "normal"}, QStringLiteral("maximised"));
    // A maximised window keeps a size of 0 by 0 twips, and a width or height given with it is not
    // read.
    if (type != QLatin1String("maximised")) {
        screen.window.type = type == QLatin1String("dialog") ? WindowDefinition::Type::Dialog : WindowDefinition::Type::Normal;
        screen.window.widthTwips = window.integer(QStringLiteral("width"), 0);
        screen.window.heightTwips = window.integer(QStringLiteral("height"), 0);
        // The fallback of 0 lets one test find both a size left out and one that is zero or
        // negative.
        if (screen.window.widthTwips <= 0 || screen.window.heightTwips <= 0)
            window.fail(QStringLiteral("width"), QStringLiteral("a window that is not maximised needs a width and a height"));
    }

    const QJsonArray controls = fields.array(QStringLiteral("controls"));
    for (int i = 0; i < controls.size(); ++i)
        screen.controls.append(readControl(controls.at(i), file, i));

    if (fields.has(QStringLiteral("chrome"))) {
        const DefinitionFields row = fields.child(QStringLiteral("chrome"));
        screen.chromeVariant = row.choice(QStringLiteral("variant"), chrome.variants(), QString());
        // Joined before the names are checked, so a control of the screen that is itself called
        // Shape1 clashes with the panel's default name, and links can start at the row's buttons.
        screen.controls += chrome.controls(screen.chromeVariant,
                                           row.choice(QStringLiteral("glossary"), {"imgWoordenlijst", "imgInfo1"},
                                                      QStringLiteral("imgWoordenlijst")),
                                           row.string(QStringLiteral("panel"), QStringLiteral("Shape1")), file);
    }

    QSet<QString> names;
    for (const ControlDefinition &control : std::as_const(screen.controls)) {
        // Names must be unique because parents, cursors and links refer to controls by name, and
        // control returns the first match.
        if (names.contains(control.name))
            throw DefinitionError(file, QStringLiteral("controls.") + control.name, QStringLiteral("the name is used twice"));
        names.insert(control.name);
    }
    // A second pass, now that the set is complete: a control may name a parent that stands after
    // it in the file.
    for (const ControlDefinition &control : std::as_const(screen.controls)) {
        const DefinitionFields named = control.fields();
        if (!control.parent.isEmpty() && !names.contains(control.parent))
            named.fail(QStringLiteral("parent"), QStringLiteral("names no control of this screen"));
        // The cursor field holds the name of a control on this screen; an empty one means there is
        // none.
        const QString cursor = named.string(QStringLiteral("cursor"));
        if (!cursor.isEmpty() && !names.contains(cursor))
            named.fail(QStringLiteral("cursor"), QStringLiteral("names no control of this screen"));
    }

    const QJsonArray links = fields.array(QStringLiteral("links"));
    for (int i = 0; i < links.size(); ++i) {
        LinkDefinition link = readLink(links.at(i), file, i);
        if (!names.contains(link.control))
            throw DefinitionError(file, QStringLiteral("links[%1].control").arg(i), QStringLiteral("names no control of this screen"));
        screen.links.append(link);
    }
    return screen;
}

// The pointer leads into the controls list, so it holds only while the screen exists and that list
// is not changed. It is null when no control has the name.
const ControlDefinition *ScreenDefinition::control(const QString &name) const
{
    for (const ControlDefinition &control : controls)
        if (control.name == name)
            return &control;
    return nullptr;
}

// One control can have several links for the same event; they come back in the order of the file.
// The pointers lead into links and last no longer than that list stays unchanged.
QList<const LinkDefinition *> ScreenDefinition::linksFrom(const QString &control, LinkDefinition::Event event) const
{
    QList<const LinkDefinition *> result;
    for (const LinkDefinition &link : links)
        if (link.control == control && link.event == event)
            result.append(&link);
    return result;
}

// A variant's contents are not checked until controls expands it for a screen. A variant that is
// not an object is stored as an empty one.
ChromeCatalogue ChromeCatalogue::parse(const QByteArray &json, const QString &file)
{
    ChromeCatalogue catalogue;
    // Kept whole, since controls takes the panel's colours and the glossary tool tips from outside
    // the variants.
    catalogue.m_document = readObject(json, file);
    const DefinitionFields fields(catalogue.m_document, file, QString());
    const QJsonObject variants = fields.child(QStringLiteral("variants")).object();
    for (auto it = variants.begin(); it != variants.end(); ++it)
        catalogue.m_variants.insert(it.key(), it.value().toObject());
    return catalogue;
}

// Writes the row out as the JSON of ordinary controls. The variant must be one of variants(): an
// unknown one gives an empty row, and with it a panel without a rect. Errors name the screen's
// file, not the catalogue's.
QList<ControlDefinition> ChromeCatalogue::controls(const QString &variant, const QString &glossaryName,
                                                    const QString &panelName, const QString &screenFile) const
{
    const QJsonObject row = m_variants.value(variant);
    const QJsonObject tooltips = m_document.value(QStringLiteral("glossaryNames")).toObject();
    QList<ControlDefinition> result;

    QJsonObject panel = row.value(QStringLiteral("panel")).toObject();
    panel.insert(QStringLiteral("name"), panelName);
    panel.insert(QStringLiteral("type"), QStringLiteral("shape"));
    panel.insert(QStringLiteral("shape"), QStringLiteral("rectangle"));
    panel.insert(QStringLiteral("fill"), m_document.value(QStringLiteral("panelFill")));
    panel.insert(QStringLiteral("borderColor"), m_document.value(QStringLiteral("panelBorder")));

    // The panel comes first, so that it lies beneath the buttons.
    QJsonArray all{panel};
    for (const QJsonValue &value : row.value(QStringLiteral("buttons")).toArray()) {
        QJsonObject button = value.toObject();
        button.insert(QStringLiteral("type"), QStringLiteral("picture"));
        // With the glossary name imgInfo1, this button is called imgInfo1 and takes the tool tip
        // stored under that key. If there is none, the button is left without a tool tip, because
        // inserting an undefined value removes the key. Other buttons keep the name from the
        // catalogue.
        if (button.value(QStringLiteral("action")).toString() == QLatin1String("glossary")) {
            button.insert(QStringLiteral("name"), glossaryName);
            button.insert(QStringLiteral("tooltip"), tooltips.value(glossaryName));
        }
        all.append(button);
    }
    // Counting from 1000 sets the row apart from the screen's own entries in an error:
    // controls[1000] is the panel and controls[1001] the first button.
    for (int i = 0; i < all.size(); ++i)
        result.append(readControl(all.at(i), screenFile, 1000 + i));
    return result;
}
