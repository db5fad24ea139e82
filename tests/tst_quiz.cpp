// The quiz screen: a right and a wrong answer, "Lees het na" and back to the same question,
// the score at the end with and without a name, the keys 1 to 4 and Tab, the names screen
// readers get, and reading the question and its answers aloud.
#include "base/contentstore.h"
#include "base/units.h"
#include "controls/picturebox.h"
#include "controls/textlabel.h"
#include "framework/sharedstate.h"
#include "quiz/quizscreen.h"
#include "quiz/randomsource.h"
#include "speech/pagereader.h"
#include "support/fakespeechengine.h"
#include "support/testmain.h"
#include "support/testruntime.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QFile>
#include <QTemporaryDir>

namespace {

// A run with the menu hidden behind, the school level and the name set, the fake speech
// engine, and quiz rounds drawn from a seeded source.
struct Quiz
{
    explicit Quiz(int level, const QString &name = {}, const QString &screen = QStringLiteral("frmQuizMars"),
                  const QString &programFolder = {})
        : run(programFolder.isEmpty() ? folder.path() : programFolder)
    {
        QuizScreen::setRandomSourceFactory([] { return std::make_unique<GeneratorRandomSource>(11); });
        auto fake = std::make_unique<FakeSpeechEngine>();
        engine = fake.get();
        run.runtime.setSpeechEngine(std::move(fake));
        Screen *menu = run.navigator().showShared(QStringLiteral("frmMenu"));
        SharedState state(run.navigator());
        state.setField(QStringLiteral("txtOnderwijs"), QString::number(level));
        state.setField(QStringLiteral("txtNaam"), name);
        menu->hide();
        quiz = qobject_cast<QuizScreen *>(run.navigator().openFresh(screen));
    }
    ~Quiz() { QuizScreen::setRandomSourceFactory({}); }

    const QuizRound &round() const { return quiz->round(); }
    QAbstractButton *answer(int shown) const { return quiz->controlAs<QAbstractButton>(QStringLiteral("cmdAntwoord%1").arg(shown + 1)); }
    int wrongAnswer() const { return (round().rightAnswer() + 1) % int(round().answers().size()); }
    QString text(const char *label) const { return quiz->controlAs<TextLabel>(label)->text(); }
    bool shows(const char *control) const { return quiz->control(control)->isVisibleTo(quiz); }
    QJsonObject settings() const { return quiz->definition().json.value(QStringLiteral("quiz")).toObject(); }
    QString colour(const char *key) const { return QColor(settings().value(key).toString()).name(); }
    void answerAll(int right)
    {
        while (!round().finished()) {
            answer(round().index() < right ? round().rightAnswer() : wrongAnswer())->click();
            quiz->clickControl(QStringLiteral("cmdVolgende"));
        }
    }

    QTemporaryDir folder;
    TestRuntime run;
    FakeSpeechEngine *engine = nullptr;
    QuizScreen *quiz = nullptr;
};

} // namespace

class TestQuiz : public QObject
{
    Q_OBJECT

private slots:
    void rightAnswerTurnsGreenWithPraise()
    {
        Quiz q(2);
        QVERIFY2(q.quiz, qPrintable(q.run.messageLog()));
        QCOMPARE(q.round().count(), 10);
        QCOMPARE(q.text("lblVraag"), q.round().question().text);
        QCOMPARE(q.text("lblVoortgang"), QStringLiteral("Vraag 1 van 10"));
        QVERIFY2(!q.shows("cmdVolgende") && !q.shows("lblUitleg"), "nothing but the question and its answers before a choice");
        const int right = q.round().rightAnswer();
        q.answer(right)->click();
        QVERIFY(q.answer(right)->styleSheet().contains(q.colour("rightColour")));
        for (int i = 0; i < q.round().answers().size(); ++i)
            if (i != right)
                QVERIFY2(!q.answer(i)->styleSheet().contains(q.colour("wrongColour")), "only a wrong choice turns red");
        const QJsonArray praise = q.settings().value("praise").toArray();
        QVERIFY2(praise.contains(q.text("lblUitleg")), qPrintable(q.text("lblUitleg")));
        QVERIFY(q.shows("lblUitleg") && q.shows("cmdVolgende"));
        QVERIFY2(!q.shows("cmdLeesNa"), "a right answer needs no reading");
        QCOMPARE(q.round().score(), 1);
        // A second click changes nothing: the first choice counts.
        q.answer(q.wrongAnswer())->click();
        QVERIFY(!q.answer(q.wrongAnswer())->styleSheet().contains(q.colour("wrongColour")));
        QCOMPARE(q.round().score(), 1);
        q.quiz->clickControl("cmdVolgende");
        QCOMPARE(q.round().index(), 1);
        QCOMPARE(q.text("lblVoortgang"), QStringLiteral("Vraag 2 van 10"));
        QVERIFY2(!q.answer(right)->styleSheet().contains(q.colour("rightColour")), "the next question starts uncoloured");
    }

    void wrongAnswerExplainsAndLeadsToThePageAndBack()
    {
        Quiz q(2);
        const QuizQuestion question = q.round().question();
        const int right = q.round().rightAnswer();
        const int wrong = q.wrongAnswer();
        q.answer(wrong)->click();
        QVERIFY(q.answer(wrong)->styleSheet().contains(q.colour("wrongColour")));
        QVERIFY(q.answer(right)->styleSheet().contains(q.colour("rightColour")));
        QCOMPARE(q.text("lblUitleg"), q.settings().value("wrong").toString() + " " + question.why);
        QVERIFY(q.shows("cmdLeesNa"));

        q.quiz->clickControl("cmdLeesNa");
        Screen *page = q.run.front();
        QVERIFY(page);
        QCOMPARE(page->screenName(), question.screen);
        QVERIFY2(!q.quiz->isVisible(), "the quiz waits behind the page");
        // The page's own way on leads back to the quiz, at the same question, as it was left.
        const QString onward = page->control("imgVerder2") && page->control("imgVerder2")->isVisible() ? "imgVerder2" : "imgVerder";
        QCOMPARE(page->control(onward)->accessibleName(), q.settings().value("returnName").toString());
        page->clickControl(onward);
        TestRuntime::settle();
        QCOMPARE(q.run.front(), q.quiz);
        QCOMPARE(q.round().question().id, question.id);
        QVERIFY(q.answer(wrong)->styleSheet().contains(q.colour("wrongColour")));
        QVERIFY(q.shows("cmdVolgende"));
        QVERIFY2(!q.run.navigator().loadedScreens().contains(page), "the page has closed");
        QCOMPARE(q.round().score(), 0);
    }

    void endScoreWithTheName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("result");
        QTest::newRow("typed name") << "Ans" << 8 << "Goed gedaan, Ans! Je had 8 van de 10 vragen juist.";
        QTest::newRow("no name") << "" << 3 << "Goed gedaan, vriendje! Je had 3 van de 10 vragen juist.";
        QTest::newRow("blanks only") << "   " << 10 << "Goed gedaan, vriendje! Je had 10 van de 10 vragen juist.";
        QTest::newRow("name with blanks") << " Lotte  Peeters " << 0 << "Goed gedaan, Lotte Peeters! Je had 0 van de 10 vragen juist.";
    }
    void endScoreWithTheName()
    {
        QFETCH(QString, name);
        QFETCH(int, right);
        QFETCH(QString, result);
        Quiz q(1, name);
        q.answerAll(right);
        QCOMPARE(q.text("lblResultaat"), result);
        QVERIFY(q.shows("lblResultaat") && q.shows("cmdNogEens") && q.shows("cmdTerug"));
        QVERIFY2(!q.shows("lblVraag") && !q.shows("cmdAntwoord1"), "the last question is gone");
        // A row of stars: the earned ones full, the others empty.
        ContentStore &content = q.run.runtime.content();
        for (int i = 0; i < 10; ++i) {
            auto *star = q.quiz->controlAs<PictureBox>(QStringLiteral("imgSter%1").arg(i + 1, 2, 10, QLatin1Char('0')));
            QVERIFY(star->isVisibleTo(q.quiz));
            const QString image = i < right ? QStringLiteral("quiz/ster.svg") : q.settings().value("emptyStar").toString();
            QCOMPARE(star->picture(), content.picture(image, star->size(), star->devicePixelRatioF()));
        }
        // "Nog eens" draws a new round from the start.
        q.quiz->clickControl("cmdNogEens");
        QCOMPARE(q.round().index(), 0);
        QCOMPARE(q.round().score(), 0);
        QVERIFY(q.shows("lblVraag") && !q.shows("lblResultaat") && !q.shows("imgSter01"));
        // Back to where the child came from: the primary level's introduction.
        q.answerAll(0);
        q.quiz->clickControl("cmdTerug");
        TestRuntime::settle();
        QCOMPARE(q.run.frontName(), QStringLiteral("frmMars2"));
    }

    void greatQuizMixesEverySetAndReturnsToTheMenu()
    {
        Quiz q(2, {}, QStringLiteral("frmQuiz"));
        QVERIFY2(q.quiz, qPrintable(q.run.messageLog()));
        QSet<QString> sets;
        for (int i = 0; i < q.round().count(); ++i)
            sets.insert(q.round().questionAt(i).set);
        QVERIFY2(sets.size() > 3, "one round asks about many bodies");
        q.answerAll(5);
        q.quiz->clickControl("cmdTerug");
        TestRuntime::settle();
        QCOMPARE(q.run.frontName(), QStringLiteral("frmMenu"));
    }

    void keysOneToFourChoose_data()
    {
        QTest::addColumn<int>("key");
        for (int key = 1; key <= 4; ++key)
            QTest::addRow("key %d", key) << key;
    }
    void keysOneToFourChoose()
    {
        QFETCH(int, key);
        Quiz q(2);
        QVERIFY(QTest::qWaitForWindowActive(q.quiz));
        // Find a question with four answers for key 4; the keys beyond the answers do nothing.
        while (key == 4 && q.round().answers().size() < 4) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
            q.quiz->clickControl("cmdVolgende");
            QVERIFY2(!q.round().finished(), "a round has a question with four answers");
        }
        const int before = q.round().index();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(Qt::Key_0 + key));
        QCOMPARE(q.round().chosen(), key - 1);
        QCOMPARE(q.round().index(), before);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(Qt::Key_0 + (key % 3) + 1));
        QCOMPARE(q.round().chosen(), key - 1);
    }

    void tabGoesFromTheQuestionToTheAnswersAndEnterChooses_data()
    {
        QTest::addColumn<bool>("right");
        QTest::newRow("right answer") << true;
        QTest::newRow("wrong answer") << false;
    }
    void tabGoesFromTheQuestionToTheAnswersAndEnterChooses()
    {
        QFETCH(bool, right);
        Quiz q(2);
        QVERIFY(QTest::qWaitForWindowActive(q.quiz));
        QCOMPARE(QApplication::focusWidget(), q.quiz->control("lblVraag"));
        for (int i = 0; i < q.round().answers().size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), q.answer(i));
        }
        const int choice = right ? q.round().rightAnswer() : q.wrongAnswer();
        q.answer(choice)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(q.round().chosen(), choice);
        // The keyboard goes to what the choice brought, which a screen reader reads out.
        QCOMPARE(QApplication::focusWidget(), q.quiz->control("lblUitleg"));
        // Then Tab goes to "Lees het na" (after a wrong choice) and "volgende", before the chrome row.
        if (!right) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), q.quiz->control("cmdLeesNa"));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *next = QApplication::focusWidget();
        QCOMPARE(next, q.quiz->control("cmdVolgende"));
        QTest::keyClick(next, Qt::Key_Return);
        QCOMPARE(q.round().index(), 1);
        QCOMPARE(QApplication::focusWidget(), q.quiz->control("lblVraag"));
    }

    void screenReadersHearTheQuestionTheNumberedAnswersAndTheResult()
    {
        Quiz q(1, QStringLiteral("Ans"));
        QVERIFY(QTest::qWaitForWindowActive(q.quiz));
        const auto name = [](QWidget *widget) { return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name); };
        QCOMPARE(name(q.quiz->control("lblVraag")), q.round().question().text);
        const QStringList answers = q.round().answers();
        for (int i = 0; i < answers.size(); ++i)
            QCOMPARE(name(q.answer(i)), QStringLiteral("%1 %2").arg(i + 1).arg(answers[i]));
        q.answerAll(8);
        QCOMPARE(QApplication::focusWidget(), q.quiz->control("lblResultaat"));
        QCOMPARE(name(q.quiz->control("lblResultaat")), QStringLiteral("Goed gedaan, Ans! Je had 8 van de 10 vragen juist."));
    }

    void readAloudReadsTheQuestionAndItsAnswers()
    {
        Quiz q(2);
        q.quiz->clickControl("imgVoorlezen");
        PageReader &reader = q.run.runtime.reader();
        QVERIFY(reader.isReading());
        const QStringList sentences = reader.sentences();
        const QString all = sentences.join(QLatin1Char(' '));
        QVERIFY2(all.startsWith(q.round().question().text), qPrintable(all));
        qsizetype at = q.round().question().text.size();
        const QStringList answers = q.round().answers();
        for (const QString &answer : answers) {
            const qsizetype found = all.indexOf(answer, at);
            QVERIFY2(found > at, qPrintable(answer + " is read after what comes before it: " + all));
            at = found + answer.size();
        }
        QCOMPARE(q.engine->spoken.first(), reader.spokenText(0));
        q.quiz->clickControl("imgVoorlezen");
        QVERIFY(!reader.isReading());
        // After a wrong choice, the explanation is read too.
        q.answer(q.wrongAnswer())->click();
        q.quiz->clickControl("imgVoorlezen");
        QVERIFY2(reader.sentences().join(' ').contains(q.round().question().why), qPrintable(reader.sentences().join(' ')));
    }

    void pictureKeepsItsShape()
    {
        if (!QFile::exists(QStringLiteral(KORVALINDE_DIST_DIR "/Beeld4/saturnus04.jpg")))
            QSKIP("the pictures have not been made (build the assets first)");
        Quiz q(2, {}, QStringLiteral("frmQuizSaturnus"), QStringLiteral(KORVALINDE_DIST_DIR));
        auto *box = q.quiz->controlAs<PictureBox>("imgVraag");
        QVERIFY2(box->isVisibleTo(q.quiz) && box->hasPicture(), "Saturn stands beside its questions");
        const QSize picture = PictureBox::designSize(box->picture());
        const double shown = double(box->width()) / box->height(), own = double(picture.width()) / picture.height();
        QVERIFY2(qAbs(shown - own) < 0.02, qPrintable(QStringLiteral("shown %1, the picture's own %2").arg(shown).arg(own)));
        const QRect place = Units::pixels(q.quiz->definition().control("imgVraag")->rect);
        QVERIFY2(place.contains(box->geometry()) && box->width() == place.width(), "as wide as its place allows, and within it");
    }

    // Every question, its explanation and its answers fit the quiz screen's boxes.
    void everyQuestionFitsTheScreen()
    {
        Quiz q(2);
        auto *question = q.quiz->controlAs<TextLabel>("lblVraag");
        auto *feedback = q.quiz->controlAs<TextLabel>("lblUitleg");
        const QString wrong = q.settings().value("wrong").toString() + " ";
        for (const QuizQuestion &item : QuizQuestions::loadAll()) {
            question->setText(item.text);
            QVERIFY2(question->requiredHeight() <= question->height(), qPrintable(item.id + ": the question runs out of its box"));
            feedback->setText(wrong + item.why);
            QVERIFY2(feedback->requiredHeight() <= feedback->height(), qPrintable(item.id + ": the explanation runs out of its box"));
            QAbstractButton *button = q.answer(0);
            for (int i = 0; i < item.answers.size(); ++i) {
                const QString caption = QStringLiteral("%1.  %2").arg(i + 1).arg(item.answers[i]);
                const QRect needed = button->fontMetrics().boundingRect(QRect(0, 0, button->width() - 16, 10000),
                                                                        Qt::AlignCenter | Qt::TextWordWrap, caption);
                QVERIFY2(needed.height() <= button->height() - 8, qPrintable(item.id + ": an answer runs out of its button"));
            }
        }
    }
};

KORVALINDE_OFFSCREEN_TEST_MAIN(TestQuiz)
#include "tst_quiz.moc"
