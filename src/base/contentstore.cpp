/*
 * Reads the program's definitions, text styles and pictures from a content root and gives them out
 * in the current language. Dutch is the source: another language gets an edition of its own, made
 * on demand by translating the Dutch JSON before it is parsed. Parsed screens are cached per
 * edition and translators per language and part, while places and pictures are read again at each
 * call. A text without a translation falls back to Dutch.
 */
#include "contentstore.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// Throws where the file cannot be opened; what names the field that the error reports, "(file)"
// for the file as a whole.
QByteArray readAll(const QString &path, const QString &what)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DefinitionError(path, what, QStringLiteral("cannot be read"));
    return file.readAll();
}

} // namespace

ContentStore::ContentStore(QString root, QString translations) : m_root(std::move(root)), m_translations(std::move(translations))
{
    const QString chromeFile = m_root + QStringLiteral("/chrome.json");
    const QByteArray chrome = readAll(chromeFile, QStringLiteral("(file)"));
    // With the Dutch edition filled here, edition() always finds it and only ever builds the
    // translated ones.
    m_editions[Language::Dutch].chrome = ChromeCatalogue::parse(chrome, chromeFile);
    // The untranslated JSON is kept as well, because edition() translates from it for another
    // language.
    m_chromeJson = QJsonDocument::fromJson(chrome).object();
    const QString stylesFile = m_root + QStringLiteral("/styles.json");
    m_styles = QJsonDocument::fromJson(readAll(stylesFile, QStringLiteral("(file)"))).object();
}

ContentStore::~ContentStore() = default;

// Only selects the edition that later calls use. A definition handed out before keeps its old
// texts, so a screen has to ask for its definition again.
void ContentStore::setLanguage(Language language)
{
    m_language = language;
}

const QTranslator *ContentStore::catalogue(Language language, const QString &part) const
{
    if (language == Language::Dutch)
        return nullptr;
    // A failed load leaves an empty translator in the cache, so a missing catalogue is looked for
    // once per language and part, not at every text.
    std::unique_ptr<QTranslator> &found = m_catalogues[{language, part}];
    if (!found) {
        found = std::make_unique<QTranslator>();
        // A language without this catalogue keeps these texts in Dutch.
        found->load(part, m_translations + QLatin1Char('/') + languageCode(language));
    }
    return found->isEmpty() ? nullptr : found.get();
}

// The function returned holds a plain pointer to a translator that m_catalogues owns, so it must
// not outlive this store.
TextTranslation ContentStore::translation(const QString &part) const
{
    const QTranslator *translator = catalogue(m_language, part);
    if (!translator)
        return [](const TranslatableText &text) { return text.dutch; };
    // The language's own catalogue rather than the application's installed translators: a
    // definition kept for one language never takes another language's texts.
    return [translator](const TranslatableText &text) {
        const QString translated = translator->translate(text.context.toUtf8().constData(), text.dutch.toUtf8().constData(),
                                                         text.key.toUtf8().constData());
        return translated.isEmpty() ? text.dutch : translated;
    };
}

ContentStore::Edition &ContentStore::edition()
{
    auto found = m_editions.find(m_language);
    if (found != m_editions.end())
        return found->second;
    Edition &edition = m_editions[m_language];
    const QJsonObject chrome = DefinitionTexts::translatedChrome(m_chromeJson, translation(QStringLiteral("screens")));
    edition.chrome = ChromeCatalogue::parse(QJsonDocument(chrome).toJson(QJsonDocument::Compact), m_root + QStringLiteral("/chrome.json"));
    return edition;
}

// The reference points into the cache of the current edition. A definition enters that cache only
// after it has parsed and its name has been checked, so a faulty file throws again at the next
// call.
const ScreenDefinition &ContentStore::screen(const QString &name)
{
    Edition &edition = this->edition();
    auto found = edition.screens.constFind(name);
    if (found != edition.screens.constEnd())
        return **found;
    const QString file = m_root + QStringLiteral("/screens/") + name + QStringLiteral(".json");
    if (!QFile::exists(file))
        throw DefinitionError(file, QStringLiteral("(file)"), QStringLiteral("there is no definition of screen ") + name);
    QByteArray json = readAll(file, QStringLiteral("(file)"));
    if (m_language != Language::Dutch) {
        // A broken file is reported by the parse below, as in Dutch.
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(json, &error);
        if (error.error == QJsonParseError::NoError && document.isObject())
            json = QJsonDocument(DefinitionTexts::translatedScreen(document.object(), translation(QStringLiteral("screens"))))
                       .toJson(QJsonDocument::Compact);
    }
    auto definition = std::make_shared<ScreenDefinition>(ScreenDefinition::parse(json, file, edition.chrome));
    if (definition->name != name)
        throw DefinitionError(file, QStringLiteral("name"), QStringLiteral("must be the file's name, ") + name);
    edition.screens.insert(name, definition);
    return *definition;
}

// Unlike the other definitions, a places file that cannot be opened is no error: the result is an
// empty object.
QJsonObject ContentStore::places() const
{
    QFile file(m_root + QStringLiteral("/tonight/places.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonObject dutch = QJsonDocument::fromJson(file.readAll()).object();
    if (m_language == Language::Dutch)
        return dutch;
    QJsonObject translated = DefinitionTexts::translatedPlaces(dutch, translation(QStringLiteral("screens")));
    // The default names a town by its Dutch name; the translated list knows it by its own.
    const QJsonArray before = dutch.value(QLatin1String("places")).toArray();
    const QJsonArray after = translated.value(QLatin1String("places")).toArray();
    const QString chosen = dutch.value(QLatin1String("default")).toString();
    // Towns are matched by position, so the translated list must keep the Dutch order: if the
    // Dutch default is the town at index 2, the new default is the translated name at index 2.
    for (qsizetype i = 0; i < before.size() && i < after.size(); ++i)
        if (before.at(i).toObject().value(QLatin1String("name")).toString() == chosen)
            translated.insert(QStringLiteral("default"), after.at(i).toObject().value(QLatin1String("name")));
    return translated;
}

QStringList ContentStore::screenNames() const
{
    QStringList names;
    // Chops the five characters of ".json", so that frmIntro.json gives frmIntro, the name
    // screen() takes.
    for (const QString &file : QDir(m_root + QStringLiteral("/screens")).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name))
        names.append(file.chopped(5));
    return names;
}

// Lays the control's own fields over the named style, "body" where it names none. Fonts merge key
// by key: a style font of family A and size 12 under a control font with only size 14 gives family
// A, size 14.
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
    // Has to come after the loop, which has just replaced the style's font with the control's
    // partial one.
    style.insert(QStringLiteral("font"), font);
    return style;
}

// The size is in logical pixels: 100 x 50 at ratio 1.5 gives an image of 150 x 75 pixels that
// still counts as 100 x 50. An empty size means the SVG's default size, or a bitmap's own pixels
// unscaled. A picture that cannot be read comes back as a null image.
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
            // The block ends the painter before the image is changed again. The ratio is set only
            // after that, so the drawing works in plain pixels and fills the whole image.
            QPainter painter(&image);
            renderer.render(&painter);
        }
        image.setDevicePixelRatio(ratio);
        return image;
    }
    QImageReader reader(path);
    QImage image = reader.read();
    // Stretches to exactly the size asked for, so a caller that wants the proportions kept must
    // pass a size that has them.
    if (!size.isEmpty() && !image.isNull())
        image = image.scaled((QSizeF(size) * ratio).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(ratio);
    return image;
}
