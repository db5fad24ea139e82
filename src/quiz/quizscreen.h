#pragma once

#include "framework/readaloudsource.h"
#include "framework/screen.h"
#include "quizround.h"

#include <QPointer>
#include <memory>

class RandomSource;

// The quiz: ten questions of the child's school level, one at a time, three or four answers
// as large buttons (a click, Enter on the button or the keys 1 to 4), a word of praise or the
// sentence that explains the right answer, "Lees het na" to the explaining page and back,
// and at the end the score with a row of stars, "Nog eens" and the way back.
// The definition's "quiz" block names the question sets and holds the texts and colours;
// the controls are found by name. No clock: a child takes all the time it needs.
class QuizScreen : public Screen, public ReadAloudSource
{
    Q_OBJECT
public:
    QuizScreen(const ScreenDefinition &definition, ScreenContext &context);
    ~QuizScreen() override;

    const QuizRound &round() const { return *m_round; }
    // The explaining page opened by "Lees het na", while it is open.
    Screen *explainingPage() const { return m_page; }

    // Where the round's chance comes from; tests set a seeded one before the first round.
    static void setRandomSourceFactory(std::function<std::unique_ptr<RandomSource>()> factory);

    QList<PageTextItem> textToReadAloud() const override;

protected:
    void loadStep() override;
    void clicked(const QString &control) override;
    void keyPressEvent(QKeyEvent *event) override;
    void languageChanged() override;

private:
    void startRound();
    void showQuestion();
    void choose(int shown);
    void showChoice();
    void showResult();
    void readFurther();
    void showPicture(const QImage &picture);
    void colourAnswer(int shown, const QColor &background);
    void setText(const QString &label, const QString &text);
    void focusOn(const QString &name);
    QString setting(const QString &key) const;
    QStringList answerButtons() const;

    QList<QuizQuestion> m_pool;
    std::unique_ptr<RandomSource> m_random;
    std::unique_ptr<QuizRound> m_round;
    QPointer<Screen> m_page;
    QJsonObject m_settings;
    QImage m_ownPicture; // the screen's picture beside questions that have none of their own
    QRect m_pictureArea;
    QHash<QString, QString> m_plainStyles;
};
