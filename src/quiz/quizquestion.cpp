/*
 * Loads quiz questions from a folder of JSON files and checks them strictly. loadAll() hands each
 * file to parse(), which checks the document's frame and has readQuestion() build and check the
 * questions one by one. With a translation given, the translated document goes through
 * readQuestion() again, and its results replace the first ones where they pass. A DefinitionError
 * from the untranslated text ends the whole load, while one from a translation costs only that
 * translation.
 */
#include "quizquestion.h"

#include "base/definitionfields.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>

namespace {

// A key outside this list is an error, so a misspelt optional field such as "keywords" is reported
// instead of silently ignored. A new question field must be added here as well as read below.
const QStringList QuestionKeys = {"id", "level", "question", "answers", "why", "screen", "keywords", "picture"};

// Builds one question or throws DefinitionError. The index only serves to name the place: the
// third question with id "maan" is reported under "questions[2] maan".
QuizQuestion readQuestion(const QJsonValue &value, const QString &file, const QString &set, int index)
{
    QString where = QStringLiteral("questions[%1]").arg(index);
    if (!value.isObject())
        throw DefinitionError(file, where, QStringLiteral("must be an object"));
    const QJsonObject object = value.toObject();
    // The id goes into the place of every error, so that the question is found at once.
    const QString id = object.value(QStringLiteral("id")).toString();
    if (id.isEmpty())
        throw DefinitionError(file, where + QStringLiteral(".id"), QStringLiteral("is missing"));
    where += QLatin1Char(' ') + id;
    const DefinitionFields fields(object, file, where);
    for (const QString &key : object.keys())
        if (!QuestionKeys.contains(key))
            fields.fail(key, QStringLiteral("is no field of a question"));

    QuizQuestion question;
    question.id = id;
    question.set = set;
    // The fallback 0 lies outside the two allowed levels, so it cannot pass the check that
    // follows.
    question.level = fields.integer(QStringLiteral("level"), 0);
    if (question.level != 1 && question.level != 2)
        fields.fail(QStringLiteral("level"), QStringLiteral("must be 1 (primary) or 2 (secondary)"));
    question.text = fields.requiredString(QStringLiteral("question")).trimmed();
    question.why = fields.requiredString(QStringLiteral("why")).trimmed();
    question.screen = fields.requiredString(QStringLiteral("screen"));
    question.picture = fields.string(QStringLiteral("picture"));
    if (question.text.isEmpty())
        fields.fail(QStringLiteral("question"), QStringLiteral("is empty"));
    if (question.why.isEmpty())
        fields.fail(QStringLiteral("why"), QStringLiteral("is empty"));

    const QJsonArray answers = fields.array(QStringLiteral("answers"));
    if (answers.size() < 3 || answers.size() > 4)
        fields.fail(QStringLiteral("answers"), QStringLiteral("must hold three or four answers"));
    int rights = 0;
    QSet<QString> seen;
    for (int i = 0; i < answers.size(); ++i) {
        // toObject() turns an entry that is no object into an empty one, which then has no text to
        // offer.
        const DefinitionFields answer(answers.at(i).toObject(), file, where + QStringLiteral(".answers[%1]").arg(i));
        const QString text = answer.requiredString(QStringLiteral("text")).trimmed();
        if (text.isEmpty())
            answer.fail(QStringLiteral("text"), QStringLiteral("is empty"));
        // Compared trimmed and case-folded, so "Mars" and " mars" count as the same answer.
        if (seen.contains(text.toCaseFolded()))
            answer.fail(QStringLiteral("text"), QStringLiteral("is the same as another answer"));
        seen.insert(text.toCaseFolded());
        if (answer.flag(QStringLiteral("right"), false)) {
            ++rights;
            // The index stays valid for question.answers because each pass through the loop that
            // does not throw appends exactly one answer.
            question.right = i;
        }
        question.answers.append(text);
    }
    // Must come before the key words are worked out, since they are taken from the answer at
    // question.right.
    if (rights != 1)
        fields.fail(QStringLiteral("answers"), QStringLiteral("must mark exactly one answer right, not %1").arg(rights));

    // Listed key words take the place of derived ones. Blank entries and entries that are no
    // strings are dropped, and a list with nothing left is an error, not a reason to derive them.
    if (fields.has(QStringLiteral("keywords"))) {
        for (const QJsonValue &word : fields.array(QStringLiteral("keywords")))
            if (!word.toString().trimmed().isEmpty())
                question.keywords.append(word.toString().trimmed());
        if (question.keywords.isEmpty())
            fields.fail(QStringLiteral("keywords"), QStringLiteral("names no word"));
    } else {
        question.keywords = QuizQuestions::meaningfulWords(question.answers.at(question.right));
        // A short answer ("Ja", "Mars") is its own key word.
        if (question.keywords.isEmpty())
            question.keywords = {question.answers.at(question.right)};
    }
    return question;
}

// The questions of a checked file with their texts translated. A translated question that
// fails the checks (two answers translated alike) stays Dutch: the child still gets a question
// that can be answered.
QList<QuizQuestion> translated(QList<QuizQuestion> questions, const QJsonObject &document, const TextTranslation &translate,
                               const QString &file)
{
    const QString set = document.value(QLatin1String("set")).toString();
    const QJsonArray all = DefinitionTexts::translatedQuiz(document, translate).value(QLatin1String("questions")).toArray();
    // Questions are matched by position, so the translated array must keep the order of the
    // original. Should it be shorter, the remaining questions stay as they were.
    for (int i = 0; i < questions.size() && i < all.size(); ++i) {
        try {
            // The assignment happens only once readQuestion() has returned, so a throw leaves the
            // checked original in place. Where a question lists no key words, they are derived
            // anew from the translated right answer.
            questions[i] = readQuestion(all.at(i), file, set, i);
        } catch (const DefinitionError &) {
        }
    }
    return questions;
}

} // namespace

// The file argument is not opened: it names the place of errors and must match the document's
// "set". For "planeten.json" the set has to be "planeten".
QList<QuizQuestion> QuizQuestions::parse(const QByteArray &json, const QString &file)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (document.isNull())
        throw DefinitionError(file, QStringLiteral("(file)"), QStringLiteral("is no JSON: ") + error.errorString());
    if (!document.isObject())
        throw DefinitionError(file, QStringLiteral("(file)"), QStringLiteral("must hold one object"));
    const DefinitionFields fields(document.object(), file, QString());
    const QString set = fields.requiredString(QStringLiteral("set"));
    if (set != QFileInfo(file).completeBaseName())
        fields.fail(QStringLiteral("set"), QStringLiteral("must equal the file name without .json"));
    const QJsonArray array = fields.array(QStringLiteral("questions"));
    if (array.isEmpty())
        fields.fail(QStringLiteral("questions"), QStringLiteral("holds no question"));
    QList<QuizQuestion> questions;
    for (int i = 0; i < array.size(); ++i)
        questions.append(readQuestion(array.at(i), file, set, i));
    return questions;
}

// Files are taken in name order, and questions keep their order within each file. A folder without
// JSON files gives an empty list; a file that cannot be read or fails its checks throws, so no
// partial list is returned.
QList<QuizQuestion> QuizQuestions::loadAll(const QString &folder, const TextTranslation &translate)
{
    QList<QuizQuestion> all;
    QSet<QString> ids;
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    for (const QString &name : files) {
        const QString path = folder + QLatin1Char('/') + name;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw DefinitionError(name, QStringLiteral("(file)"), QStringLiteral("cannot be read"));
        const QByteArray json = file.readAll();
        QList<QuizQuestion> questions = parse(json, name);
        // The original is parsed and checked first, because translated() falls back on those
        // questions. The JSON is read a second time here since parse() returns only the questions,
        // not the document.
        if (translate)
            questions = translated(questions, QJsonDocument::fromJson(json).object(), translate, name);
        for (const QuizQuestion &question : std::as_const(questions)) {
            // The set of ids spans all files, so an id must be unique across the folder. The error
            // names the later file.
            if (ids.contains(question.id))
                throw DefinitionError(name, question.id, QStringLiteral("the id is used twice"));
            ids.insert(question.id);
            all.append(question);
        }
    }
    return all;
}

// Returns the lower-case words of at least four characters that are not in the common list, in
// text order and with repeats kept. "Ongeveer 365 dagen" gives only "dagen": the first word is
// common and "365" is too short. The result can be empty, for which readQuestion() has its own
// fallback.
QStringList QuizQuestions::meaningfulWords(const QString &text)
{
    static const QSet<QString> common = {"een", "het", "de", "van", "met", "voor", "naar", "door", "over", "zijn",
                                         "heeft", "hebben", "wordt", "worden", "niet", "maar", "ook", "zoals", "ongeveer",
                                         "meer", "minder", "dan", "als", "bijna", "veel", "heel", "zeer", "alleen", "deze",
                                         "die", "dat", "dit", "wat", "waar", "omdat", "tussen", "boven", "onder", "rond"};
    // Apostrophes and hyphens belong to a word, so "zee-egel" stays in one piece.
    static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{N}'-]+"));
    QStringList words;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QString found = it.next().captured().toLower();
        if (found.size() >= 4 && !common.contains(found))
            words.append(found);
    }
    return words;
}
