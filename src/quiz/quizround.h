#pragma once

#include "quizquestion.h"

#include <QList>
#include <QStringList>

class RandomSource;

// One round of the quiz, without windows: the questions drawn for the child's school level,
// none twice, each with its answers in an order of the round's own, and the score.
// The primary level draws the questions of level 1; the secondary level those of both levels.
class QuizRound
{
public:
    static constexpr int DefaultLength = 10;

    QuizRound(const QList<QuizQuestion> &pool, int schoolLevel, RandomSource &random, int length = DefaultLength);

    int count() const { return int(m_drawn.size()); }
    // The question being asked, from 0; count() when the round is over.
    int index() const { return m_index; }
    bool finished() const { return m_index >= count(); }
    const QuizQuestion &question() const { return m_drawn.at(m_index).question; }
    const QuizQuestion &questionAt(int index) const { return m_drawn.at(index).question; }
    // The current question's answers in the order they are shown (key 1 is the first).
    QStringList answers() const;
    // Where the right answer is shown, from 0.
    int rightAnswer() const;

    // The child chooses the answer shown at that place: true when it is right. The first
    // choice counts; later ones, and choices outside the answers, change nothing and return
    // whether the first was right.
    bool choose(int shown);
    bool answered() const { return m_chosen >= 0; }
    int chosen() const { return m_chosen; }
    // On to the next question, once this one is answered.
    void next();

    int score() const { return m_score; }

    // The drawn questions as the pool gives them (the same questions in another language),
    // found by their ids; the order, the answers' order and the score stay.
    void retell(const QList<QuizQuestion> &pool);

    // A word of praise from the list, not the same as last time when the list allows.
    QString praise(const QStringList &words);

private:
    struct Drawn
    {
        QuizQuestion question;
        QList<int> order; // order[shown] is the index in question.answers
    };

    RandomSource &m_random;
    QList<Drawn> m_drawn;
    int m_index = 0;
    int m_chosen = -1;
    int m_score = 0;
    int m_lastPraise = -1;
};
