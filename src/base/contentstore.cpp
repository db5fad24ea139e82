#include "contentstore.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QJsonDocument>
#include <QPainter>
#include <QSvgRenderer>

namespace {

QByteArray readAll(const QString &path, const QString &what)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DefinitionError(path, what, QStringLiteral("cannot be read"));
    return file.readAll();
}

} // namespace

ContentStore::ContentStore(QString root) : m_root(std::move(root))
{
    const QString chromeFile = m_root + QStringLiteral("/chrome.json");
    m_chrome = ChromeCatalogue::parse(readAll(chromeFile, QStringLiteral("(file)")), chromeFile);
    const QString stylesFile = m_root + QStringLiteral("/styles.json");
    m_styles = QJsonDocument::fromJson(readAll(stylesFile, QStringLiteral("(file)"))).object();
}

const ScreenDefinition &ContentStore::screen(const QString &name)
{
    auto found = m_screens.constFind(name);
    if (found != m_screens.constEnd())
        return **found;
    const QString file = m_root + QStringLiteral("/screens/") + name + QStringLiteral(".json");
    if (!QFile::exists(file))
        throw DefinitionError(file, QStringLiteral("(file)"), QStringLiteral("there is no definition of screen ") + name);
    auto definition = std::make_shared<ScreenDefinition>(ScreenDefinition::parse(readAll(file, QStringLiteral("(file)")), file, m_chrome));
    if (definition->name != name)
        throw DefinitionError(file, QStringLiteral("name"), QStringLiteral("must be the file's name, ") + name);
    m_screens.insert(name, definition);
    return *definition;
}

QStringList ContentStore::screenNames() const
{
    QStringList names;
    for (const QString &file : QDir(m_root + QStringLiteral("/screens")).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name))
        names.append(file.chopped(5));
    return names;
}

QJsonObject ContentStore::textStyle(const ControlDefinition &control) const
{
    const DefinitionFields fields = control.fields();
    const QString name = fields.string(QStringLiteral("style"), QStringLiteral("body"));
    if (!m_styles.contains(name))
        fields.fail(QStringLiteral("style"), QStringLiteral("is no style of styles.json"));
    QJsonObject style = m_styles.value(name).toObject();
    QJsonObject font = style.value(QStringLiteral("font")).toObject();
    const QJsonObject ownFont = control.json.value(QStringLiteral("font")).toObject();
    for (auto it = ownFont.begin(); it != ownFont.end(); ++it)
        font.insert(it.key(), it.value());
    for (auto it = control.json.begin(); it != control.json.end(); ++it)
        style.insert(it.key(), it.value());
    style.insert(QStringLiteral("font"), font);
    return style;
}

QImage ContentStore::picture(const QString &name, QSize size, qreal ratio) const
{
    const QString path = m_root + QStringLiteral("/pictures/") + name;
    if (name.endsWith(QLatin1String(".svg"))) {
        QSvgRenderer renderer(path);
        if (!renderer.isValid())
            return {};
        if (size.isEmpty())
            size = renderer.defaultSize();
        QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            renderer.render(&painter);
        }
        image.setDevicePixelRatio(ratio);
        return image;
    }
    QImageReader reader(path);
    QImage image = reader.read();
    if (!size.isEmpty() && !image.isNull())
        image = image.scaled((QSizeF(size) * ratio).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(ratio);
    return image;
}
