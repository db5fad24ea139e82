#pragma once

#include "definitiontexts.h"
#include "language.h"
#include "screendefinition.h"

#include <QHash>
#include <QImage>
#include <QJsonObject>
#include <QTranslator>
#include <map>
#include <memory>

// The definitions and the pictures that belong to them, compiled into the program.
// Each definition is read and checked once per language, on first use, and kept for the
// run: screens hold on to their definition, also after a change of language.
class ContentStore
{
public:
    // root is the folder that holds screens/, styles.json, chrome.json and pictures/;
    // translations the one that holds <language>/<part>.qm.
    explicit ContentStore(QString root = QStringLiteral(":/content"), QString translations = compiledTranslations());
    ~ContentStore();

    // The language of the definitions screen() gives from now on.
    void setLanguage(Language language);
    Language language() const { return m_language; }

    // The definition in the language; throws DefinitionError when it is missing or broken.
    const ScreenDefinition &screen(const QString &name);
    QStringList screenNames() const;

    // The towns of tonight's sky in the language (tonight/places.json); the default names
    // its town as the list does.
    QJsonObject places() const;

    // Looks a text up in the language's catalogue of that part ("screens", "quiz"): the Dutch
    // where the catalogue has no translation, or in Dutch.
    TextTranslation translation(const QString &part) const;

    // The text style of that name merged with the control's own overrides.
    QJsonObject textStyle(const ControlDefinition &control) const;

    // A picture of pictures/, rendered at the given size (its own size when empty), with
    // ratio display pixels to each of its pixels so that it stays sharp on a scaled display.
    QImage picture(const QString &name, QSize size = {}, qreal ratio = 1.0) const;

private:
    // The definitions of one language.
    struct Edition
    {
        ChromeCatalogue chrome;
        QHash<QString, std::shared_ptr<ScreenDefinition>> screens;
    };

    Edition &edition();
    const QTranslator *catalogue(Language language, const QString &part) const;

    QString m_root;
    QString m_translations;
    Language m_language = Language::Dutch;
    QJsonObject m_chromeJson;
    QJsonObject m_styles;
    std::map<Language, Edition> m_editions;
    mutable std::map<std::pair<Language, QString>, std::unique_ptr<QTranslator>> m_catalogues;
};
