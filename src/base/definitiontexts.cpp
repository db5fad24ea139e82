/*
 * Walks a JSON document and tests each string in it against the field paths that hold texts in
 * that kind of file. One walk serves both uses: without a translation function it only collects
 * the texts, with one it also gives back a copy in which they are replaced. Since both take the
 * same route, a text is looked up by the very context and key it was collected under. The word
 * list is plain text and is split by line instead.
 */
#include "definitiontexts.h"

#include "units.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace {

// Where texts stand in one kind of content file: patterns of field paths, whose parts are
// joined by dots; "*" stands for any one part, "**" for anything beneath. A list's items are
// named by their "name" or "id" where they have one, else by their index. The first part of
// a path is left out of the key where it only says that a list follows ("controls").
struct TextPlaces
{
    QStringList patterns;
    QStringList listHeads;
};

const TextPlaces &screenPlaces()
{
    // Built on first use and kept for the run; TextWalk holds its places by reference and relies
    // on that.
    static const TextPlaces places{
        {QStringLiteral("caption"), QStringLiteral("pageName"), QStringLiteral("destinationName"), QStringLiteral("help.title"), QStringLiteral("demo.animationRuns"), QStringLiteral("demo.filmCaptions.*.text"), QStringLiteral("help.lines.*"), QStringLiteral("help.keyboardLines.*"),
         QStringLiteral("hotspots.*.name"), QStringLiteral("earthRotation.title"), QStringLiteral("earthRotation.westward"),
         QStringLiteral("earthRotation.eastward"), QStringLiteral("moonOrbit.hideCaption"), QStringLiteral("quiz.progress"),
         QStringLiteral("quiz.answer"), QStringLiteral("quiz.praise.*"), QStringLiteral("quiz.wrong"),
         QStringLiteral("quiz.result"), QStringLiteral("quiz.nobody"), QStringLiteral("quiz.returnName"),
         QStringLiteral("words.**"), QStringLiteral("controls.*.text"), QStringLiteral("controls.*.keyboardText"), QStringLiteral("controls.*.tooltip"),
         QStringLiteral("controls.*.spokenName"), QStringLiteral("controls.*.description"),
         QStringLiteral("controls.*.message.title"), QStringLiteral("controls.*.message.lines.*")},
        {QStringLiteral("controls")}};
    return places;
}

const TextPlaces &chromePlaces()
{
    static const TextPlaces places{{QStringLiteral("glossaryNames.*"), QStringLiteral("variants.*.buttons.*.tooltip"),
                                    QStringLiteral("variants.*.buttons.*.spokenName")},
                                   {QStringLiteral("variants")}};
    return places;
}

const TextPlaces &placesPlaces()
{
    static const TextPlaces places{{QStringLiteral("places.*.name")}, {QStringLiteral("places")}};
    return places;
}

const TextPlaces &quizPlaces()
{
    static const TextPlaces places{{QStringLiteral("questions.*.question"), QStringLiteral("questions.*.answers.*.text"),
                                    QStringLiteral("questions.*.why"), QStringLiteral("questions.*.keywords.*")},
                                   {QStringLiteral("questions")}};
    return places;
}

// Compares pattern and path part by part, p and i moving on together. "help.lines.*" matches
// help.lines.2, but neither help.lines nor anything beneath help.lines.2, because both must end at
// the same step.
bool matches(const QStringList &pattern, qsizetype p, const QStringList &path, qsizetype i)
{
    if (p == pattern.size())
        return i == path.size();
    // Needs at least one part left in the path: "words.**" matches words.a and words.a.b, but not
    // a text standing at words itself. Whatever follows "**" in a pattern is not looked at, so it
    // belongs at the end.
    if (pattern[p] == QLatin1String("**"))
        return i < path.size();
    if (i == path.size() || (pattern[p] != QLatin1String("*") && pattern[p] != path[i]))
        return false;
    return matches(pattern, p + 1, path, i + 1);
}

// A text has a word to translate, or a number written with a decimal or thousands separator
// or a minus sign, which languages write differently ("99,8 %" is "99.8%" in English, "-230"
// is "moins 230" in French); a bare "687" is none.
bool isText(const QString &text)
{
    // Either one space, comma or point between two digits, as in "1 000", or a hyphen or true
    // minus sign (U+2212) at the very start. "10-12" fits neither and is no text.
    static const QRegularExpression separatedNumber(QStringLiteral("\\d[\\s,.]\\d|^[-\\x{2212}]\\s?\\d"));
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }) || text.contains(separatedNumber);
}

QString itemName(const QJsonValue &item, qsizetype index)
{
    // An item that is a plain string gives an empty object here and so falls through to its index,
    // as the lines of a help text do. A named item keeps its key when the list is reordered; one
    // known by its index does not.
    const QJsonObject object = item.toObject();
    for (const char *field : {"name", "id"}) {
        const QString name = object.value(QLatin1String(field)).toString();
        if (!name.isEmpty())
            return name;
    }
    return QString::number(index);
}

// Walks a content file, collecting its texts or replacing each by its translation.
class TextWalk
{
public:
    // A null translate means collecting only. The places and the function are not copied, so both
    // must outlive the walk.
    TextWalk(const TextPlaces &places, QString context, const TextTranslation *translate)
        : m_places(places), m_context(std::move(context)), m_translate(translate)
    {
        for (const QString &pattern : places.patterns)
            m_patterns.append(pattern.split(QLatin1Char('.')));
    }

    QJsonValue walk(const QJsonValue &value)
    {
        if (value.isObject()) {
            // Works on a copy, so the caller's document stays as it was. Each part put on m_path
            // is taken off again after its value, which keeps the path equal to the place of the
            // value in hand.
            QJsonObject object = value.toObject();
            for (auto it = object.begin(); it != object.end(); ++it) {
                m_path.append(it.key());
                it.value() = walk(it.value());
                m_path.removeLast();
            }
            return object;
        }
        if (value.isArray()) {
            QJsonArray array = value.toArray();
            for (qsizetype i = 0; i < array.size(); ++i) {
                // The name is read before the item is walked, so the key holds the Dutch name even
                // when that name is itself translated. In the list "places", the name of the item
                // "Brussel" gets the key "Brussel.name".
                m_path.append(itemName(array.at(i), i));
                array[i] = walk(array.at(i));
                m_path.removeLast();
            }
            return array;
        }
        // Numbers, booleans, nulls and strings without anything to translate go back unchanged.
        // The paths are compared last, only for strings that could be texts.
        if (!value.isString() || !isText(value.toString()) || !isTextPlace())
            return value;
        QStringList keyParts = m_path;
        // controls, lbl01, text becomes "lbl01.text", while help, lines, 2 keeps all its parts.
        // The size test makes sure that a key is never left empty.
        if (keyParts.size() > 1 && m_places.listHeads.contains(keyParts.first()))
            keyParts.removeFirst();
        const TranslatableText text{m_context, keyParts.join(QLatin1Char('.')), value.toString(), QString()};
        m_found.append(text);
        return m_translate ? QJsonValue((*m_translate)(text)) : value;
    }

    QList<TranslatableText> found() const { return m_found; }

private:
    bool isTextPlace() const
    {
        return std::any_of(m_patterns.begin(), m_patterns.end(),
                           [this](const QStringList &pattern) { return matches(pattern, 0, m_path, 0); });
    }

    const TextPlaces &m_places;
    QString m_context;
    const TextTranslation *m_translate;
    QList<QStringList> m_patterns;
    QStringList m_path;
    QList<TranslatableText> m_found;
};

QList<TranslatableText> textsOf(const QJsonObject &document, const TextPlaces &places, const QString &context)
{
    TextWalk walk(places, context, nullptr);
    walk.walk(document);
    return walk.found();
}

QJsonObject translated(const QJsonObject &document, const TextPlaces &places, const QString &context,
                       const TextTranslation &translate)
{
    TextWalk walk(places, context, &translate);
    return walk.walk(document).toObject();
}

// The room a control gives its text, in the design's pixels, so that a translation can be
// written to fit it as the Dutch does.
QString roomOf(const QJsonObject &control)
{
    // The list is x, y, width, height in twips; only the last two count here. Without four entries
    // there is no room to tell and the note stays empty.
    const QJsonArray rect = control.value(QLatin1String("rect")).toArray();
    if (rect.size() != 4)
        return {};
    return QStringLiteral("%1, %2 x %3 pixels")
        .arg(control.value(QLatin1String("type")).toString())
        .arg(qRound(rect.at(2).toDouble() / Units::TwipsPerPixel))
        .arg(qRound(rect.at(3).toDouble() / Units::TwipsPerPixel));
}

// The set's name keeps equal keys of different quizzes apart, since every question file uses the
// same paths.
QString quizContext(const QJsonObject &questions)
{
    return QStringLiteral("quiz/") + questions.value(QLatin1String("set")).toString();
}

} // namespace

namespace DefinitionTexts {

QList<TranslatableText> ofScreen(const QJsonObject &definition)
{
    QList<TranslatableText> texts = textsOf(definition, screenPlaces(), definition.value(QLatin1String("name")).toString());
    QHash<QString, QString> rooms;
    for (const QJsonValue &control : definition.value(QLatin1String("controls")).toArray())
        rooms.insert(control.toObject().value(QLatin1String("name")).toString(), roomOf(control.toObject()));
    // A control's text has the control's name as the first part of its key, so "lbl01.text" finds
    // the room of lbl01. The first part of "help.lines.2" is "help", which finds no room unless a
    // control has that name, and the note is then empty.
    for (TranslatableText &text : texts)
        text.note = rooms.value(text.key.section(QLatin1Char('.'), 0, 0));
    return texts;
}

QJsonObject translatedScreen(const QJsonObject &definition, const TextTranslation &translate)
{
    // The context is the definition's own "name", which no pattern covers, so the translated copy
    // still carries it unchanged.
    return translated(definition, screenPlaces(), definition.value(QLatin1String("name")).toString(), translate);
}

QList<TranslatableText> ofChrome(const QJsonObject &chrome)
{
    return textsOf(chrome, chromePlaces(), QStringLiteral("chrome"));
}

QJsonObject translatedChrome(const QJsonObject &chrome, const TextTranslation &translate)
{
    return translated(chrome, chromePlaces(), QStringLiteral("chrome"), translate);
}

QList<TranslatableText> ofPlaces(const QJsonObject &places)
{
    return textsOf(places, placesPlaces(), QStringLiteral("places"));
}

QJsonObject translatedPlaces(const QJsonObject &places, const TextTranslation &translate)
{
    return translated(places, placesPlaces(), QStringLiteral("places"), translate);
}

QList<TranslatableText> ofQuiz(const QJsonObject &questions)
{
    return textsOf(questions, quizPlaces(), quizContext(questions));
}

QJsonObject translatedQuiz(const QJsonObject &questions, const TextTranslation &translate)
{
    // "set" is not among the quiz's patterns either, so the context is the same for the Dutch and
    // the translated questions.
    return translated(questions, quizPlaces(), quizContext(questions), translate);
}

QList<TranslatableText> ofWordList(const QString &entries)
{
    QList<TranslatableText> texts;
    for (const QString &line : entries.split(QLatin1Char('\n'))) {
        // Trimming also drops the carriage return of a file with Windows line ends. Blank lines
        // and others without a bar are passed over.
        const QString entry = line.trimmed();
        if (!entry.contains(QLatin1Char('|')))
            continue;
        // The key is what stands before the first bar and the text is the whole entry:
        // "maan|satelliet" is found by "maan". Two entries for one word would share a key.
        texts.append({QStringLiteral("wordlist"), entry.section(QLatin1Char('|'), 0, 0), entry,
                      QStringLiteral("word|meaning: translate both, keep the bar")});
    }
    return texts;
}

} // namespace DefinitionTexts
