#pragma once

#include "base/definitiontexts.h"

#include <QList>
#include <QString>
#include <QStringList>

// One question of the quiz, as its question file gives it.
struct QuizQuestion
{
    QString id;        // unique over all question files, such as "mars07"
    QString set;       // the question file's name without .json: "mars", "hemel"
    int level = 1;     // 1: answered on a page a primary pupil reaches; 2: on a topic page
    QString text;
    QStringList answers; // as written; the round shows them in an order of its own
    int right = 0;       // the index of the right answer in answers
    QString why;         // one sentence that explains the right answer
    QString screen;      // the page whose text explains it
    QStringList keywords; // the words of the right answer that the page must hold
    QString picture;      // asset path pieces under the program's folder, or empty
};

// Reads and checks the question files. Each file holds one set of questions:
//   {"set": "mars", "questions": [{"id": ..., "level": 1, "question": ..., "answers":
//    [{"text": ..., "right": true}, {"text": ...}], "why": ..., "screen": ..., "picture": ...}]}
// A broken file throws DefinitionError naming the file and the question ("questions[3] mars04.answers").
namespace QuizQuestions {
// The compiled-in question files.
inline const QString Folder = QStringLiteral(":/content/quiz");
QList<QuizQuestion> parse(const QByteArray &json, const QString &file);
// Every question file of a folder (content/quiz of the compiled-in definitions by default),
// in the order of their names, with each text as translate gives it (none: the Dutch); an id
// used twice throws.
QList<QuizQuestion> loadAll(const QString &folder = Folder, const TextTranslation &translate = {});
// The words of a text that carry its meaning: four letters or more, lower case, without
// the most common small words.
QStringList meaningfulWords(const QString &text);
} // namespace QuizQuestions
