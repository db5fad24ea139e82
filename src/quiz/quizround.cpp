/*
 * Draws a list of questions from the pool and walks through it. The constructor shuffles the
 * fitting questions, cuts them to length and gives each drawn one its own order of answers; after
 * that m_index, m_chosen and m_score tell where the round stands. A question goes through choose
 * and then next. The calls that read the current question need a round that is not finished,
 * because they index m_drawn with m_index.
 */
#include "quizround.h"

#include "randomsource.h"

namespace {

// A uniform shuffle (Fisher and Yates) with the round's own source of chance.
template<typename T>
void shuffle(QList<T> &items, RandomSource &random)
{
    for (qsizetype i = items.size() - 1; i > 0; --i)
        items.swapItemsAt(i, random.below(int(i + 1)));
}

} // namespace

QuizRound::QuizRound(const QList<QuizQuestion> &pool, int schoolLevel, RandomSource &random, int length)
    : m_random(random)
{
    // A level outside the two (a strange text in the menu's box) asks the primary questions.
    const int level = schoolLevel == 2 ? 2 : 1;
    QList<QuizQuestion> fitting;
    for (const QuizQuestion &question : pool)
        if (question.level <= level)
            fitting.append(question);
    shuffle(fitting, m_random);
    // A pool of 6 with length 10 gives a round of 6; a negative length counts as 0, and that round
    // is finished at once.
    fitting.resize(std::min<qsizetype>(fitting.size(), std::max(length, 0)));
    for (const QuizQuestion &question : std::as_const(fitting)) {
        Drawn drawn{question, {}};
        for (int i = 0; i < question.answers.size(); ++i)
            drawn.order.append(i);
        shuffle(drawn.order, m_random);
        m_drawn.append(drawn);
    }
}

QStringList QuizRound::answers() const
{
    QStringList shown;
    const Drawn &drawn = m_drawn.at(m_index);
    for (int i : drawn.order)
        shown.append(drawn.question.answers.at(i));
    return shown;
}

int QuizRound::rightAnswer() const
{
    const Drawn &drawn = m_drawn.at(m_index);
    // With order {2, 0, 1} and right 0, the right answer is shown at place 1.
    return int(drawn.order.indexOf(drawn.question.right));
}

bool QuizRound::choose(int shown)
{
    if (finished())
        return false;
    if (!answered() && shown >= 0 && shown < m_drawn.at(m_index).order.size()) {
        m_chosen = shown;
        if (shown == rightAnswer())
            ++m_score;
    }
    return answered() && m_chosen == rightAnswer();
}

void QuizRound::next()
{
    if (finished() || !answered())
        return;
    ++m_index;
    m_chosen = -1;
}

void QuizRound::retell(const QList<QuizQuestion> &pool)
{
    // The number of answers must match, because order keeps the indexes it was drawn with.
    for (Drawn &drawn : m_drawn)
        for (const QuizQuestion &question : pool)
            if (question.id == drawn.question.id && question.answers.size() == drawn.question.answers.size())
                drawn.question = question;
}

QString QuizRound::praise(const QStringList &words)
{
    if (words.isEmpty())
        return {};
    int pick = m_random.below(int(words.size()));
    // A step of 1 to size - 1 beyond the last pick cannot come round to it again: with 4 words and
    // pick 2 the result is 3, 0 or 1.
    if (words.size() > 1 && pick == m_lastPraise)
        pick = (pick + 1 + m_random.below(int(words.size()) - 1)) % int(words.size());
    m_lastPraise = pick;
    return words.at(pick);
}
