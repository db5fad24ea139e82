// The quiz's questions and its rounds, without windows: every question file checked against
// the pages it names, the loader's errors, and the draw of a round at each school level.
#include "base/contentstore.h"
#include "quiz/quizquestion.h"
#include "quiz/quizround.h"
#include "quiz/randomsource.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// Chance as a test scripts it: the given numbers in turn, again from the start when used up.
class ScriptedRandom : public RandomSource
{
public:
    // The list must hold at least one number, because below() takes the position modulo its size.
    explicit ScriptedRandom(QList<int> numbers) : m_numbers(std::move(numbers)) {}
    // The running position wraps at the end of the list, and the number found is cut to the bound:
    // with the single number 2, below(3) gives 2 and below(2) gives 0. The scripted numbers must
    // not be negative, or the result would fall below zero.
    int below(int bound) override { return m_numbers.at(m_next++ % m_numbers.size()) % bound; }

private:
    QList<int> m_numbers;
    // Counts every call and is never set back, so one source passed to several objects carries on
    // where the last one stopped.
    qsizetype m_next = 0;
};

// The screens a child of the school level reaches from the menu. The primary level stops at
// every body's introduction (its second way on leads to the topic menu); the quiz screens
// explain nothing themselves and are left out.
QSet<QString> reachable(ContentStore &content, int level)
{
    // A breadth-first walk over the links. The menu counts as seen from the start, so the many
    // ways back to it do not queue it again.
    QSet<QString> seen{QStringLiteral("frmMenu")};
    QStringList next{QStringLiteral("frmMenu")};
    while (!next.isEmpty()) {
        // This reference stays in use while the inner loop asks the store for further screens, so
        // the store has to leave definitions it has handed out in place.
        const ScreenDefinition &screen = content.screen(next.takeFirst());
        for (const LinkDefinition &link : screen.links) {
            if (link.target.isEmpty() || seen.contains(link.target))
                continue;
            // Only this one link is passed over, not its target: a screen behind it still counts
            // when another link leads there.
            if (level == 1 && screen.kind == QLatin1String("introduction") && link.control == QLatin1String("imgVerder2"))
                continue;
            // A quiz screen is neither counted nor queued, so whatever can be reached only through
            // a quiz stays out of the result too.
            if (content.screen(link.target).kind == QLatin1String("quiz"))
                continue;
            // Marked when queued, not when visited. Two pages linking to the same screen would
            // otherwise both queue it, and pages linking to each other would keep the loop going
            // forever.
            seen.insert(link.target);
            next.append(link.target);
        }
    }
    return seen;
}

// What a page says in words: its labels, the descriptions of its pictures and the names of
// its hot spots, in lower case with plain blanks.
QString pageText(const ScreenDefinition &screen)
{
    QStringList texts;
    for (const ControlDefinition &control : screen.controls) {
        // A control without the field yields an empty string, which adds nothing but an empty line
        // to the text.
        texts << control.json.value(QStringLiteral("text")).toString();
        texts << control.json.value(QStringLiteral("description")).toString();
    }
    // The hot spots are an object, not an array; a screen without any yields an empty object and
    // the loop does nothing.
    const QJsonObject hotspots = screen.json.value(QStringLiteral("hotspots")).toObject();
    for (const QJsonValue &spot : hotspots)
        texts << spot.toObject().value(QStringLiteral("name")).toString();
    // The line break between the parts keeps a key word of several words from matching across two
    // labels. U+00A0 and U+202F are the no-break blanks, so a number set as "4 879" with either of
    // them is found by a key word typed with a plain blank.
    return texts.join(QLatin1Char('\n')).toLower().replace(QChar(0x00A0), QLatin1Char(' ')).replace(QChar(0x202F), QLatin1Char(' '));
}

// Wraps the given fields in a file of one question. The set's name fits "proef.json", the name the
// tests hand to the parser, and the fields come without a comma at either end.
QByteArray question(const QString &fields)
{
    return QStringLiteral(R"({"set": "proef", "questions": [{"id": "proef01", %1}]})").arg(fields).toUtf8();
}

// A question's fields without its answers, which each test adds. Several rows below cut or replace
// pieces of this text, so its wording and blanks must match theirs exactly: a replace that finds
// nothing changes nothing, and the row would then test a sound file.
const QString Sound = QStringLiteral(R"("level": 1, "question": "Welke planeet is de vierde?", "why": "Mars is de vierde planeet.", "screen": "frmMars2")");

// Builds the primary questions first, then the secondary ones, numbered through so that no id
// occurs twice. pool(4, 6) gives q0 to q3 at level 1 and q4 to q9 at level 2.
QList<QuizQuestion> pool(int first, int second)
{
    QList<QuizQuestion> questions;
    for (int i = 0; i < first + second; ++i) {
        QuizQuestion question;
        question.id = QStringLiteral("q%1").arg(i);
        question.level = i < first ? 1 : 2;
        question.answers = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")};
        // The right answer moves through the four places, so q5 has its right answer at index 1.
        question.right = i % 4;
        questions.append(question);
    }
    return questions;
}

} // namespace

// The questions are loaded once, before any other slot runs, and afterwards only read. The data
// functions rely on this too, since one of them makes a row for each loaded question.
class TestQuizQuestions : public QObject
{
    Q_OBJECT

    ContentStore m_content;
    QList<QuizQuestion> m_questions;

private slots:
    void initTestCase()
    {
        // A faulty question file ends the run here with the loader's own message; Qt Test runs no
        // test function after a failed initTestCase().
        try {
            m_questions = QuizQuestions::loadAll();
        } catch (const DefinitionError &error) {
            QFAIL(error.what());
        }
    }

    void enoughQuestionsForEveryBody_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<int>("primary");
        QTest::addColumn<int>("secondary");
        for (const char *body : {"zon", "mercurius", "venus", "aarde", "maan", "mars", "jupiter", "saturnus", "uranus", "neptunus", "pluto"})
            QTest::newRow(body) << body << 12 << 12;
        // The sky set needs primary questions only; with a minimum of 0 the secondary check passes
        // for any count.
        QTest::newRow("hemel") << "hemel" << 12 << 0;
    }
    void enoughQuestionsForEveryBody()
    {
        QFETCH(QString, set);
        QFETCH(int, primary);
        QFETCH(int, secondary);
        // Indexed by the level itself, so place 0 stays unused. The loader refuses levels other
        // than 1 and 2, which keeps the index inside the array.
        int counts[3] = {0, 0, 0};
        for (const QuizQuestion &question : std::as_const(m_questions))
            if (question.set == set)
                ++counts[question.level];
        QVERIFY2(counts[1] >= primary, qPrintable(QStringLiteral("%1 primary questions").arg(counts[1])));
        QVERIFY2(counts[2] >= secondary, qPrintable(QStringLiteral("%1 secondary questions").arg(counts[2])));
        if (set == QLatin1String("hemel")) {
            // One explanation holding "ogen" is enough. The search minds case and also finds the
            // letters inside a longer word.
            const bool eyes = std::any_of(m_questions.cbegin(), m_questions.cend(), [](const QuizQuestion &question) {
                return question.set == QLatin1String("hemel") && question.why.contains(QLatin1String("ogen"));
            });
            QVERIFY2(eyes, "the sky's questions ask about looking at the sun safely");
        }
    }

    // Every question, old or new: its answers, its page, and the page's words.
    void everyQuestionIsAnsweredOnItsPage_data()
    {
        QTest::addColumn<int>("index");
        // Guards against a load that silently lost files, which would only mean fewer rows here.
        // The minimums per set add up to 11 x 24 + 12 = 276, so this floor lies just above them.
        QVERIFY(m_questions.size() > 280);
        for (int i = 0; i < m_questions.size(); ++i)
            QTest::newRow(qPrintable(m_questions.at(i).id)) << i;
    }
    void everyQuestionIsAnsweredOnItsPage()
    {
        QFETCH(int, index);
        const QuizQuestion &question = m_questions.at(index);
        // Static, so each walk through the screens is made once, at the first row, and not again
        // for every question.
        static const QSet<QString> primary = reachable(m_content, 1);
        static const QSet<QString> secondary = reachable(m_content, 2);
        // Asked before the reach, since a misspelt page would otherwise be reported as out of
        // reach.
        QVERIFY2(m_content.screenNames().contains(question.screen), qPrintable(question.screen + " is no screen"));
        QVERIFY2((question.level == 1 ? primary : secondary).contains(question.screen),
                 qPrintable(question.screen + " is out of reach at the question's level"));
        // The set drops answers that differ only in case: "Mars", "mars" and "Venus" leave 2
        // entries against 3 answers, and the comparison fails.
        QSet<QString> answers;
        for (const QString &answer : question.answers)
            answers.insert(answer.toLower());
        QCOMPARE(answers.size(), question.answers.size());
        const QString page = pageText(m_content.screen(question.screen));
        // Whole words: "27" is not found in "227,9", nor "maan" in "maand".
        for (const QString &word : question.keywords) {
            // The look-arounds refuse any Unicode letter or digit next to the word, accented ones
            // included. A comma is neither, so "227" does match in "227,9". Escaping makes a point
            // in a key word stand for itself, and the lower case matches that of pageText().
            const QRegularExpression whole(QStringLiteral("(?<![\\p{L}\\p{N}])") + QRegularExpression::escape(word.toLower())
                                           + QStringLiteral("(?![\\p{L}\\p{N}])"));
            QVERIFY2(page.contains(whole), qPrintable(QStringLiteral("\"%1\" is not on %2").arg(word, question.screen)));
        }
        QVERIFY2(question.text.endsWith(QLatin1Char('?')), "a question ends with a question mark");
        QVERIFY2(question.why.endsWith(QLatin1Char('.')), "the explanation is a sentence");
    }

    // The pictures beside the questions: the questions' own and the quiz screens' own.
    void picturesExistAndDecode()
    {
        QStringList pictures;
        for (const QuizQuestion &question : std::as_const(m_questions))
            if (!question.picture.isEmpty())
                pictures << question.picture;
        // Checked before the quiz screens add theirs, so it speaks of the questions' own pictures
        // alone.
        QVERIFY2(!pictures.isEmpty(), "some questions show a picture");
        for (const QString &name : m_content.screenNames()) {
            const ScreenDefinition &screen = m_content.screen(name);
            // A quiz screen that names no picture adds an empty string, which then fails the path
            // check below.
            if (screen.kind == QLatin1String("quiz"))
                pictures << screen.json.value(QStringLiteral("quiz")).toObject().value(QStringLiteral("picture")).toString();
        }
        for (const QString &picture : std::as_const(pictures)) {
            QVERIFY2(picture.startsWith(QLatin1Char('\\')) && !picture.contains(QLatin1Char('/')), qPrintable(picture + " is no asset path"));
            // The leading backslash becomes the slash that joins the path to the folder, which is
            // why the check above insists on it. The copy is needed because replace() changes the
            // string it is called on.
            const QString path = QStringLiteral(KORVALINDE_DIST_DIR) + QString(picture).replace(QLatin1Char('\\'), QLatin1Char('/'));
            QVERIFY2(QFile::exists(path), qPrintable(picture + " is missing"));
            // Reads the whole picture rather than its header, so a file cut off halfway can be
            // noticed as well.
            QVERIFY2(!QImageReader(path).read().isNull(), qPrintable(picture + " does not decode"));
        }
    }

    // Each row holds a file with one fault to be reported and a part of the message it must bring.
    // Some parts begin with the file's name, others only with the question or field.
    void brokenFilesNameFileAndQuestion_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("error");
        // Sound answers for the rows whose fault lies elsewhere, so that no complaint about
        // answers gets in the way.
        const QString three = QStringLiteral(R"("answers": [{"text": "Mars", "right": true}, {"text": "Venus"}, {"text": "Jupiter"}])");
        QTest::newRow("no right answer") << question(Sound + R"(, "answers": [{"text": "Mars"}, {"text": "Venus"}, {"text": "Jupiter"}])")
                                         << "proef.json: questions[0] proef01.answers: must mark exactly one answer right, not 0";
        QTest::newRow("two right answers")
            << question(Sound + R"(, "answers": [{"text": "Mars", "right": true}, {"text": "Venus", "right": true}, {"text": "Jupiter"}])")
            << "questions[0] proef01.answers: must mark exactly one answer right, not 2";
        // "venus" and "Venus " differ in case and in a trailing blank, yet count as the same; the
        // message points to the later of the two, index 2.
        QTest::newRow("the same answer twice")
            << question(Sound + R"(, "answers": [{"text": "Mars", "right": true}, {"text": "venus"}, {"text": "Venus "}])")
            << "questions[0] proef01.answers[2].text: is the same as another answer";
        QTest::newRow("two answers") << question(Sound + R"(, "answers": [{"text": "Mars", "right": true}, {"text": "Venus"}])")
                                     << "proef01.answers: must hold three or four answers";
        QTest::newRow("five answers")
            << question(Sound + R"(, "answers": [{"text": "a", "right": true}, {"text": "b"}, {"text": "c"}, {"text": "d"}, {"text": "e"}])")
            << "proef01.answers: must hold three or four answers";
        // The comma goes out together with the field, so the rest is still valid JSON and the
        // missing field is what gets reported.
        QTest::newRow("no page") << question(QString(Sound).replace(QStringLiteral(R"(, "screen": "frmMars2")"), QString()) + ", " + three)
                                 << "proef01.screen: is missing";
        QTest::newRow("no level") << question(QString(Sound).replace(QStringLiteral(R"("level": 1, )"), QString()) + ", " + three)
                                  << "proef01.level: must be 1 (primary) or 2 (secondary)";
        // replace() changes every "1," it finds; the level is the only place in Sound where that
        // occurs.
        QTest::newRow("level three") << question(QString(Sound).replace(QStringLiteral("1,"), QStringLiteral("3,")) + ", " + three)
                                     << "proef01.level: must be 1 (primary) or 2 (secondary)";
        // A lone blank counts as empty.
        QTest::newRow("no explanation") << question(QString(Sound).replace(QStringLiteral("Mars is de vierde planeet."), QStringLiteral(" ")) + ", " + three)
                                        << "proef01.why: is empty";
        QTest::newRow("unknown field") << question(Sound + ", " + three + R"(, "hint": "rood")")
                                       << "proef01.hint: is no field of a question";
        QTest::newRow("empty key words") << question(Sound + ", " + three + R"(, "keywords": [" "])")
                                         << "proef01.keywords: names no word";
        // Without an id the message can name the question by its position only.
        QTest::newRow("no id") << QByteArray(R"({"set": "proef", "questions": [{"level": 1}]})") << "proef.json: questions[0].id: is missing";
        // This file has no questions either, so the row also fixes the order: the set's name is
        // checked first.
        QTest::newRow("another set's name") << QByteArray(R"({"set": "mars", "questions": []})") << "proef.json: set: must equal the file name";
        QTest::newRow("no questions") << QByteArray(R"({"set": "proef", "questions": []})") << "proef.json: questions: holds no question";
        QTest::newRow("no JSON") << QByteArray(R"({"set": "proef", "questions": [)") << "proef.json: (file): is no JSON";
        QTest::newRow("truncated file") << QByteArray() << "proef.json: (file): is no JSON";
    }
    void brokenFilesNameFileAndQuestion()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, error);
        try {
            QuizQuestions::parse(json, QStringLiteral("proef.json"));
            // Reached only when parse() threw nothing.
            QFAIL("the file was taken");
        } catch (const DefinitionError &problem) {
            QVERIFY2(QString::fromStdString(problem.what()).contains(error), problem.what());
        }
    }

    // Translated, every question takes its translation; one whose translation fails the checks
    // (two answers translated alike) stays Dutch, and the rest of its file is translated.
    void aBrokenTranslationLeavesItsQuestionDutch()
    {
        const QList<QuizQuestion> dutch = QuizQuestions::loadAll();
        const QList<QuizQuestion> translated = QuizQuestions::loadAll(QuizQuestions::Folder, [](const TranslatableText &text) {
            // Gives all answers of mars01 the same text, which breaks the rule that answers
            // differ. The closing point in the prefix limits this to the answers; the question's
            // other texts are translated as usual.
            if (text.context == QLatin1String("quiz/mars") && text.key.startsWith(QLatin1String("mars01.answers.")))
                return QStringLiteral("la même réponse");
            return QStringLiteral("[fr] ") + text.dutch;
        });
        // A failed translation must not drop its question, or the comparison by index below would
        // pair different ones.
        QCOMPARE(translated.size(), dutch.size());
        for (qsizetype i = 0; i < dutch.size(); ++i) {
            QCOMPARE(translated[i].id, dutch[i].id);
            QCOMPARE(translated[i].right, dutch[i].right);
            // Only mars01 must keep its Dutch answers. For all others the "[fr] " in front shows
            // that the translation was really taken.
            if (dutch[i].id == QLatin1String("mars01"))
                QCOMPARE(translated[i].answers, dutch[i].answers);
            else
                QCOMPARE(translated[i].text, "[fr] " + dutch[i].text);
        }
    }

    void soundQuestionReadsAsWritten()
    {
        // The blanks around " Mars " are trimmed, the order of the file is kept, and the right
        // answer is given as its index, here 1.
        const QList<QuizQuestion> questions = QuizQuestions::parse(
            question(Sound + R"(, "answers": [{"text": "Venus"}, {"text": " Mars ", "right": true}, {"text": "De grote zon"}])"),
            QStringLiteral("proef.json"));
        QCOMPARE(questions.size(), 1);
        QCOMPARE(questions[0].right, 1);
        QCOMPARE(questions[0].answers, (QStringList{"Venus", "Mars", "De grote zon"}));
        // Without key words of its own, the right answer is its own key word.
        QCOMPARE(questions[0].keywords, QStringList{"mars"});
        // "De", "van", "de" and "zon" fall away, the comma goes, and the year stays as a word.
        QCOMPARE(QuizQuestions::meaningfulWords(QStringLiteral("De vierde planeet van de zon, sinds 1965")),
                 (QStringList{"vierde", "planeet", "sinds", "1965"}));
    }

    void roundDrawsTenDistinctQuestionsOfTheLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("set"); // empty: every set, as the great quiz mixes them
        for (const char *set : {"mars", "maan", "hemel", ""}) {
            QTest::addRow("%s primary", set) << 1 << set;
            QTest::addRow("%s secondary", set) << 2 << set;
        }
    }
    void roundDrawsTenDistinctQuestionsOfTheLevel()
    {
        QFETCH(int, level);
        QFETCH(QString, set);
        QList<QuizQuestion> questions;
        for (const QuizQuestion &question : std::as_const(m_questions))
            if (set.isEmpty() || question.set == set)
                questions.append(question);
        // Gathered over all twenty rounds, since a single round may by chance hold primary
        // questions only.
        bool secondaryDrawn = false;
        // Fixed seeds make a failure repeatable.
        for (quint32 seed = 1; seed <= 20; ++seed) {
            GeneratorRandomSource random(seed);
            const QuizRound round(questions, level, random);
            QCOMPARE(round.count(), 10);
            QSet<QString> ids;
            for (int i = 0; i < round.count(); ++i) {
                const QuizQuestion &drawn = round.questionAt(i);
                // At level 2 a round may mix both levels; at level 1 this allows primary questions
                // only.
                QVERIFY2(drawn.level <= level, qPrintable(drawn.id + " is above the child's level"));
                secondaryDrawn = secondaryDrawn || drawn.level == 2;
                ids.insert(drawn.id);
            }
            QCOMPARE(ids.size(), 10);
        }
        // The sky set is left out because it is not required to have secondary questions.
        if (level == 2 && set != QLatin1String("hemel"))
            QVERIFY2(secondaryDrawn, "the secondary level also draws the topic pages' questions");
    }

    void sameChanceDrawsTheSameRound()
    {
        // Two sources with the same seed, not one shared: the first round would use up numbers and
        // the second would start further on.
        GeneratorRandomSource first(7), second(7);
        const QuizRound a(m_questions, 2, first), b(m_questions, 2, second);
        for (int i = 0; i < a.count(); ++i)
            QCOMPARE(a.questionAt(i).id, b.questionAt(i).id);
    }

    void smallPoolGivesAShorterRound_data()
    {
        QTest::addColumn<int>("primary");
        QTest::addColumn<int>("secondary");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("count");
        // The columns are primary, secondary, level and expected count: of 3 and 20 questions,
        // level 1 may use only the 3. The next row needs both levels to reach 4 + 6 = 10.
        QTest::newRow("three of the level") << 3 << 20 << 1 << 3;
        QTest::newRow("exactly ten") << 4 << 6 << 2 << 10;
        QTest::newRow("none of the level") << 0 << 5 << 1 << 0;
        QTest::newRow("a strange level asks the primary questions") << 2 << 9 << 0 << 2;
    }
    void smallPoolGivesAShorterRound()
    {
        QFETCH(int, primary);
        QFETCH(int, secondary);
        QFETCH(int, level);
        QFETCH(int, count);
        GeneratorRandomSource random(3);
        QuizRound round(pool(primary, secondary), level, random);
        QCOMPARE(round.count(), count);
        // A round without questions is over from the start.
        QCOMPARE(round.finished(), count == 0);
        QVERIFY2(!round.choose(0), "nothing to answer when the round is over");
    }

    void answersAndScore()
    {
        // Every shuffle step takes the first place it may: the answers come in a known order.
        ScriptedRandom random({0});
        QuizRound round(pool(3, 0), 1, random, 3);
        QCOMPARE(round.count(), 3);
        QCOMPARE(round.answers().size(), 4);
        const QStringList shown = round.answers();
        // Compared as sets, because the round may show the answers in another order than the
        // question holds them.
        QCOMPARE(QSet<QString>(shown.cbegin(), shown.cend()), (QSet<QString>{"a", "b", "c", "d"}));
        // Two different indexes: question().right counts in the question's own order,
        // rightAnswer() in the order shown. Both must lead to the same text.
        const QString rightText = round.question().answers.at(round.question().right);
        QCOMPARE(round.answers().at(round.rightAnswer()), rightText);

        round.next();
        QCOMPARE(round.index(), 0); // an unanswered question stays
        QVERIFY(!round.choose(7));  // outside the answers: nothing happens
        QVERIFY(!round.answered());
        QVERIFY(round.choose(round.rightAnswer()));
        // A second choice changes nothing and returns the result of the first, so a wrong place
        // still gives true here and the score stays 1.
        QVERIFY2(round.choose((round.rightAnswer() + 1) % 4), "the first choice counts");
        QCOMPARE(round.score(), 1);
        round.next();
        // One place on from the right answer, wrapping from 3 to 0, is always a valid but wrong
        // choice.
        QVERIFY(!round.choose((round.rightAnswer() + 1) % 4));
        QCOMPARE(round.chosen(), (round.rightAnswer() + 1) % 4);
        QVERIFY2(!round.choose(round.rightAnswer()), "a wrong first choice stays wrong");
        QCOMPARE(round.score(), 1);
        round.next();
        QVERIFY(round.choose(round.rightAnswer()));
        round.next();
        QVERIFY(round.finished());
        // Right, wrong, right: two points from three questions.
        QCOMPARE(round.score(), 2);
    }

    void praiseVariesFromAnswerToAnswer()
    {
        // A source that always says the same would give the same word every time.
        ScriptedRandom random({2});
        // The source answers 2 modulo the bound every time, so the variety must come from the
        // round remembering its last word.
        QuizRound round(pool(1, 0), 1, random);
        const QStringList words{"Juist!", "Knap!", "Prima!"};
        QString last = round.praise(words);
        for (int i = 0; i < 10; ++i) {
            const QString word = round.praise(words);
            QVERIFY2(word != last, qPrintable(word + " twice in a row"));
            QVERIFY(words.contains(word));
            last = word;
        }
        // With a single word there is nothing to vary, and with none the result is an empty
        // string.
        QCOMPARE(round.praise({"Juist!"}), QStringLiteral("Juist!"));
        QCOMPARE(round.praise({}), QString());
    }
};

// Runs on a QCoreApplication and needs no display. Reading a QImage works that way; a QPixmap
// would need a GUI application.
QTEST_GUILESS_MAIN(TestQuizQuestions)
#include "tst_quizquestions.moc"
