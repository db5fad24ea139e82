#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <functional>

// One text of the content that a translator translates: where it stands and its Dutch.
// The context and key are what a translation file finds it by, so that two equal Dutch
// texts on different screens or controls can be translated differently.
struct TranslatableText
{
    QString context; // the screen ("frmMars3c"), "chrome", "places", "quiz/mars", "wordlist"
    QString key;     // the control and field ("lbl01.text"), or the path of the field ("help.lines.2")
    QString dutch;
    QString note; // a hint for the translator, such as the room a label has; may be empty
};

// The translation of one text; gives back the Dutch where there is none.
using TextTranslation = std::function<QString(const TranslatableText &)>;

// Which strings of the content are texts, with their context and key: the one place that
// decides it, for the extractor that writes the translators' templates and for the program
// that translates the content when it reads it. A string without a letter is a text only
// when it holds a number with a separator, which languages write differently.
namespace DefinitionTexts {

// A screen definition (content/screens): its caption, the texts, tool tips, spoken names,
// descriptions and messages of its controls, and the texts of the settings its kind reads.
QList<TranslatableText> ofScreen(const QJsonObject &definition);
QJsonObject translatedScreen(const QJsonObject &definition, const TextTranslation &translate);

// The chrome row's tool tips and glossary names (content/chrome.json).
QList<TranslatableText> ofChrome(const QJsonObject &chrome);
QJsonObject translatedChrome(const QJsonObject &chrome, const TextTranslation &translate);

// The towns of tonight's sky (content/tonight/places.json), each found by its Dutch name.
// The default town keeps naming the Dutch name, which is how the file finds it.
QList<TranslatableText> ofPlaces(const QJsonObject &places);
QJsonObject translatedPlaces(const QJsonObject &places, const TextTranslation &translate);

// A quiz's question file (content/quiz): questions, answers, explanations, key words.
QList<TranslatableText> ofQuiz(const QJsonObject &questions);
QJsonObject translatedQuiz(const QJsonObject &questions, const TextTranslation &translate);

// The glossary's entries ("word|meaning" a line): each entry is one text, found by its word.
QList<TranslatableText> ofWordList(const QString &entries);

} // namespace DefinitionTexts
