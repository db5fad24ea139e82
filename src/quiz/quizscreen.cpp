/*
 * Puts a QuizRound on a page of named controls and takes the child's clicks and keys back to it.
 * The constructor checks the definition and gathers the pool of questions, loadStep measures the
 * picture's place and starts the first round, and from then on showQuestion, showChoice and
 * showResult draw the page from the state of the round. Clicks and number keys meet in choose.
 * Because the drawing reads its state from m_round and its texts from m_settings, languageChanged
 * can replace both texts and questions and draw the same moment again.
 */
#include "quizscreen.h"

#include "base/contentstore.h"
#include "controls/picturebox.h"
#include "controls/textlabel.h"
#include "framework/navigator.h"
#include "framework/sharedstate.h"
#include "randomsource.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QKeyEvent>

namespace {

const QString Progress = QStringLiteral("lblVoortgang");
const QString Question = QStringLiteral("lblVraag");
const QString Picture = QStringLiteral("imgVraag");
const QString Feedback = QStringLiteral("lblUitleg");
const QString ReadFurther = QStringLiteral("cmdLeesNa");
const QString Next = QStringLiteral("cmdVolgende");
const QString Result = QStringLiteral("lblResultaat");
const QString Again = QStringLiteral("cmdNogEens");
const QString Back = QStringLiteral("cmdTerug");
// The order matters: loadStep takes place 1 for the secondary level and place 0 otherwise.
const QStringList ChromeBack = {QStringLiteral("imgVerder"), QStringLiteral("imgVerder2")};

QString answerButton(int shown) { return QStringLiteral("cmdAntwoord%1").arg(shown + 1); }
// Two digits with a leading zero: index 0 gives imgSter01 and index 9 gives imgSter10.
QString star(int index) { return QStringLiteral("imgSter%1").arg(index + 1, 2, 10, QLatin1Char('0')); }

// The factory lives inside the function, so it is made at the first call and does not depend on
// the order in which static objects are set up.
std::function<std::unique_ptr<RandomSource>()> &randomFactory()
{
    static std::function<std::unique_ptr<RandomSource>()> factory = [] { return std::make_unique<GeneratorRandomSource>(); };
    return factory;
}

} // namespace

// An empty factory brings back the system's generator. A screen asks the factory once, in its
// constructor, so a change here reaches only screens made afterwards.
void QuizScreen::setRandomSourceFactory(std::function<std::unique_ptr<RandomSource>()> factory)
{
    randomFactory() = factory ? std::move(factory) : [] { return std::unique_ptr<RandomSource>(new GeneratorRandomSource()); };
}

QuizScreen::QuizScreen(const ScreenDefinition &definition, ScreenContext &context)
    : Screen(definition, context), m_random(randomFactory()())
{
    const DefinitionFields fields = definition.fields();
    if (!fields.has(QStringLiteral("quiz")))
        fields.fail(QStringLiteral("quiz"), QStringLiteral("is missing"));
    const DefinitionFields quiz = fields.child(QStringLiteral("quiz"));
    m_settings = quiz.object();
    for (const QString &key : {"progress", "answer", "wrong", "result", "nobody", "returnName"})
        quiz.requiredString(key);
    quiz.colour(QStringLiteral("rightColour"));
    quiz.colour(QStringLiteral("wrongColour"));
    quiz.colour(QStringLiteral("answeredText"));

    QStringList sets;
    for (const QJsonValue &set : quiz.array(QStringLiteral("sets")))
        sets.append(set.toString());
    if (sets.isEmpty())
        quiz.fail(QStringLiteral("sets"), QStringLiteral("names no question set"));
    // The question files are checked when they are read; a broken one names its file and question.
    const QList<QuizQuestion> all = QuizQuestions::loadAll(QuizQuestions::Folder, m_context.content.translation(QStringLiteral("quiz")));
    for (const QString &set : std::as_const(sets)) {
        // The size before the loop lets each set be checked by itself: a pool that holds 12
        // questions after the first set and still 12 after the second means that the second name
        // matched nothing.
        const qsizetype before = m_pool.size();
        for (const QuizQuestion &question : all)
            if (question.set == set)
                m_pool.append(question);
        if (m_pool.size() == before)
            quiz.fail(QStringLiteral("sets"), QStringLiteral("names no question file: ") + set);
    }
    // A question has up to four answers, each on a button of its own.
    if (answerButtons().size() < 4)
        fields.fail(QStringLiteral("controls"), QStringLiteral("the quiz needs the buttons cmdAntwoord1 to cmdAntwoord4"));
    // The styles are kept before an answer is coloured. colourAnswer builds on them and
    // showQuestion puts them back.
    for (const QString &name : answerButtons())
        m_plainStyles.insert(name, control(name)->styleSheet());
    // Later code uses these three labels without a null check, so a missing one has to be caught
    // here.
    for (const QString &name : {Question, Feedback, Result})
        if (!controlAs<TextLabel>(name))
            fields.fail(QStringLiteral("controls"), QStringLiteral("has no label ") + name);
    // The feedback and the result take the focus, so that a screen reader reads them out.
    controlAs<TextLabel>(Feedback)->setFocusPolicy(Qt::ClickFocus);
    controlAs<TextLabel>(Result)->setFocusPolicy(Qt::ClickFocus);
}

QuizScreen::~QuizScreen() = default;

QString QuizScreen::setting(const QString &key) const { return m_settings.value(key).toString(); }

QStringList QuizScreen::answerButtons() const
{
    QStringList names;
    for (int i = 0; control(answerButton(i)); ++i)
        names.append(answerButton(i));
    return names;
}

// startRound comes last, because it draws the first question and needs m_pictureArea and
// m_ownPicture. The area must be read before that too, since showPicture changes the geometry of
// the box.
void QuizScreen::loadStep()
{
    Screen::loadStep();
    if (QWidget *box = control(Picture))
        m_pictureArea = box->geometry();
    if (const QString own = setting(QStringLiteral("picture")); !own.isEmpty())
        m_ownPicture = loadPicture({own});
    // Back to where the child came from: the introduction at the primary level, the topic
    // menu at the secondary level (where the screen has a second way back).
    const bool secondary = SharedState(m_context.navigator).schoolLevel() == 2 && control(ChromeBack.at(1));
    // The button made visible here is also the one that cmdTerug presses at the end of the round.
    if (QWidget *button = control(ChromeBack.at(secondary ? 1 : 0))) {
        button->setVisible(true);
        button->setEnabled(true);
    }
    startRound();
}

// Serves both the first round and "Nog eens". The school level is read anew for each round, while
// m_random goes on from where the last round left it, so a seeded source does not start over. The
// round keeps a reference to that source, which must therefore live as long as the round does.
void QuizScreen::startRound()
{
    const int length = m_settings.value(QStringLiteral("length")).toInt(QuizRound::DefaultLength);
    m_round = std::make_unique<QuizRound>(m_pool, SharedState(m_context.navigator).schoolLevel(), *m_random, length);
    for (QString name : {Result, Again, Back})
        if (QWidget *widget = control(name))
            widget->hide();
    // The stars are numbered without a gap: the first missing name ends the row.
    for (int i = 0; control(star(i)); ++i)
        control(star(i))->hide();
    showQuestion();
}

// The accessible name follows the text, so that a screen reader does not read out the words of an
// earlier question.
void QuizScreen::setText(const QString &label, const QString &text)
{
    if (auto *widget = controlAs<TextLabel>(label)) {
        widget->setText(text);
        widget->setAccessibleName(text);
    }
}

// isVisibleTo asks whether the control would show once the screen itself does, so it also holds
// while the screen is still hidden.
void QuizScreen::focusOn(const QString &name)
{
    if (QWidget *widget = control(name); widget && widget->isVisibleTo(this))
        widget->setFocus(Qt::OtherFocusReason);
}

// Draws the current question as not yet answered, whatever the page showed before. A finished
// round goes to the result, and so does a round without questions, where index and count are both
// 0.
void QuizScreen::showQuestion()
{
    if (m_round->finished()) {
        showResult();
        return;
    }
    const QuizQuestion &question = m_round->question();
    // The index counts from 0 and the child from 1: index 2 in a round of ten fills in 3 and 10.
    setText(Progress, setting(QStringLiteral("progress")).arg(m_round->index() + 1).arg(m_round->count()));
    setText(Question, question.text);
    controlAs<TextLabel>(Question)->show();
    showPicture(question.picture.isEmpty() ? m_ownPicture : loadPicture({question.picture}));
    const QStringList answers = m_round->answers();
    const QStringList buttons = answerButtons();
    for (int i = 0; i < buttons.size(); ++i) {
        auto *button = controlAs<QAbstractButton>(buttons.at(i));
        // The buttons are used again for the next question, so the colours of the last choice have
        // to go. With three answers the fourth button is hidden.
        button->setStyleSheet(m_plainStyles.value(buttons.at(i)));
        button->setVisible(i < answers.size());
        button->setEnabled(true);
        if (i < answers.size()) {
            // The number is part of the name, so that a screen reader says which key chooses it.
            button->setText(setting(QStringLiteral("answer")).arg(i + 1).arg(answers.at(i)));
            button->setAccessibleName(button->text());
        }
    }
    controlAs<TextLabel>(Feedback)->hide();
    control(ReadFurther)->hide();
    control(Next)->hide();
    updateFocusOrder();
    focusOn(Question);
}

// A null picture hides the box, which is how showResult clears it.
void QuizScreen::showPicture(const QImage &picture)
{
    auto *box = controlAs<PictureBox>(Picture);
    if (!box)
        return;
    box->setVisible(!picture.isNull());
    if (picture.isNull())
        return;
    // A round body stays round: the picture keeps its shape, as large as its place allows,
    // centred at the top of it.
    const QSize size = PictureBox::designSize(picture).scaled(m_pictureArea.size(), Qt::KeepAspectRatio);
    // The place is worked out from m_pictureArea, not from the box, which may still have the size
    // of the last picture. In an area of 300 by 200 a square picture becomes 200 by 200 and moves
    // (300 - 200) / 2 = 50 to the right.
    box->setGeometry(QRect(m_pictureArea.topLeft() + QPoint((m_pictureArea.width() - size.width()) / 2, 0), size));
    box->setPicture(picture);
}

void QuizScreen::colourAnswer(int shown, const QColor &background)
{
    auto *button = controlAs<QAbstractButton>(answerButton(shown));
    // The colours are added to the plain style, not to the present one, so a second call replaces
    // the first colour instead of adding to it.
    button->setStyleSheet(m_plainStyles.value(answerButton(shown))
                          + QStringLiteral(" background-color: %1; color: %2;")
                                .arg(background.name(), DefinitionFields(m_settings, definition().file, QStringLiteral("quiz"))
                                                            .colour(QStringLiteral("answeredText"))
                                                            .name()));
}

void QuizScreen::choose(int shown)
{
    // finished comes first, because answers needs a current question. The answered check keeps a
    // second click from drawing another word of praise, and the last one drops key 4 when there
    // are three answers.
    if (m_round->finished() || m_round->answered() || shown < 0 || shown >= m_round->answers().size())
        return;
    m_round->choose(shown);
    showChoice();
}

// Reads the choice from the round and changes no score, so languageChanged may call it again for
// the same answer. It expects an answered question.
void QuizScreen::showChoice()
{
    const bool right = m_round->chosen() == m_round->rightAnswer();
    const DefinitionFields quiz(m_settings, definition().file, QStringLiteral("quiz"));
    // The right answer is coloured in both cases; a wrong choice gets its own colour beside it.
    colourAnswer(m_round->rightAnswer(), quiz.colour(QStringLiteral("rightColour")));
    if (!right)
        colourAnswer(m_round->chosen(), quiz.colour(QStringLiteral("wrongColour")));
    QStringList praise;
    for (const QJsonValue &word : m_settings.value(QStringLiteral("praise")).toArray())
        praise.append(word.toString());
    setText(Feedback, right ? m_round->praise(praise)
                            : setting(QStringLiteral("wrong")) + QLatin1Char(' ') + m_round->question().why);
    controlAs<TextLabel>(Feedback)->show();
    control(ReadFurther)->setVisible(!right);
    control(Next)->show();
    // The controls shown above must be visible before the focus order is updated, and the links
    // below come after it so that they are not overwritten.
    updateFocusOrder();
    // From what the choice brought, Tab goes on to "Lees het na" and "volgende" before the chrome row.
    QWidget::setTabOrder(control(Feedback), right ? control(Next) : control(ReadFurther));
    if (!right)
        QWidget::setTabOrder(control(ReadFurther), control(Next));
    focusOn(Feedback);
}

void QuizScreen::languageChanged()
{
    // The round goes on where it was, in the new language: its questions, and the page as it stood.
    m_settings = definition().json.value(QStringLiteral("quiz")).toObject();
    // The questions of all sets are read again, but the pool takes over only those whose id it
    // already holds, so its size and order stay. The pool is renewed as well as the round, so that
    // "Nog eens" also asks in the new language.
    const QList<QuizQuestion> told = QuizQuestions::loadAll(QuizQuestions::Folder, m_context.content.translation(QStringLiteral("quiz")));
    for (QuizQuestion &question : m_pool)
        for (const QuizQuestion &translated : told)
            if (translated.id == question.id)
                question = translated;
    m_round->retell(m_pool);
    if (m_round->finished()) {
        showResult();
        return;
    }
    // showQuestion wipes the choice from the page, so showChoice has to follow it. After a right
    // answer this draws a new word of praise.
    showQuestion();
    if (m_round->answered())
        showChoice();
}

void QuizScreen::showResult()
{
    for (const QString &name : answerButtons() + QStringList{Question, Feedback, ReadFurther, Next, Progress})
        if (QWidget *widget = control(name))
            widget->hide();
    QString name = SharedState(m_context.navigator).field(QStringLiteral("txtNaam")).simplified();
    // A name of nothing but spaces is empty after simplified, and gets the "nobody" text too.
    if (name.isEmpty())
        name = setting(QStringLiteral("nobody"));
    setText(Result, setting(QStringLiteral("result")).arg(name).arg(m_round->score()).arg(m_round->count()));
    control(Result)->show();
    showPicture(QImage());
    const QString emptyStar = setting(QStringLiteral("emptyStar"));
    for (int i = 0; control(star(i)); ++i) {
        auto *picture = controlAs<PictureBox>(star(i));
        picture->setVisible(i < m_round->count());
        // With 7 right out of 10, stars 0 to 6 get the image from their definition, 7 to 9 the
        // empty star, and further ones are hidden. The definition is asked again because an
        // earlier round may have left an empty star in that place.
        const QString image = i < m_round->score() ? definition().control(star(i))->json.value(QStringLiteral("image")).toString()
                                                   : emptyStar;
        picture->setPicture(m_context.content.picture(image, picture->size(), picture->devicePixelRatioF()));
    }
    for (QString button : {Again, Back})
        if (QWidget *widget = control(button))
            widget->show();
    updateFocusOrder();
    focusOn(Result);
}

// The round is not touched, so the child comes back to the same answered question. This screen
// hides only once the page is there; if it does not open, the quiz stays in view.
void QuizScreen::readFurther()
{
    Screen *page = m_context.navigator.openFresh(m_round->question().screen);
    if (!page)
        return;
    m_page = page;
    page->setReturnTo(this, setting(QStringLiteral("returnName")));
    m_context.navigator.hide(this);
}

void QuizScreen::clicked(const QString &name)
{
    if (name.startsWith(QLatin1String("cmdAntwoord"))) {
        // "cmdAntwoord" has 11 letters, so cmdAntwoord3 leaves "3" and chooses place 2. A rest
        // that is not a number becomes 0 and then -1, which choose turns away.
        choose(name.mid(11).toInt() - 1);
        return;
    }
    if (name == Next) {
        m_round->next();
        showQuestion();
        return;
    }
    if (name == ReadFurther) {
        readFurther();
        return;
    }
    if (name == Again) {
        startRound();
        return;
    }
    if (name == Back) {
        // Presses the visible way back in the chrome row, so both buttons lead to the same place.
        for (const QString &button : ChromeBack)
            if (QWidget *widget = control(button); widget && widget->isVisibleTo(this)) {
                clickControl(button);
                return;
            }
        return;
    }
    Screen::clicked(name);
}

void QuizScreen::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // Repeats of a held key do not count, or a key held down could answer the next question as
    // well. After the round the digits go to the base class.
    if (key >= Qt::Key_1 && key <= Qt::Key_4 && !event->isAutoRepeat() && !m_round->finished()) {
        choose(key - Qt::Key_1);
        event->accept();
        return;
    }
    Screen::keyPressEvent(event);
}

QList<PageTextItem> QuizScreen::textToReadAloud() const
{
    // The result comes first, because a finished round has no current question to ask for.
    if (m_round->finished())
        return {{PageTextItem::Kind::Title, controlAs<TextLabel>(Result)->text(), Result, control(Result)}};
    QList<PageTextItem> items{{PageTextItem::Kind::Title, m_round->question().text, Question, control(Question)}};
    const QStringList answers = m_round->answers();
    // The text comes from the buttons, so the number that chooses an answer is read out with it.
    for (int i = 0; i < answers.size(); ++i)
        items.append({PageTextItem::Kind::Paragraph, controlAs<QAbstractButton>(answerButton(i))->text(), answerButton(i),
                      control(answerButton(i))});
    if (m_round->answered())
        items.append({PageTextItem::Kind::Paragraph, controlAs<TextLabel>(Feedback)->text(), Feedback, control(Feedback)});
    return items;
}
