#pragma once

#include <QPoint>
#include <QRect>

// What the magnifier's lens does, without a window: it remembers whether it is to show the
// enlargement and where the pointer was at the last tick, and says at each tick of its
// timer whether to paint the lens, blank it, or leave it as it is.
class MagnifierLens
{
public:
    // The lens is this many layout pixels wide and high.
    static constexpr int Side = 150;

    enum class Action { None, Paint, Blank };

    explicit MagnifierLens(float magnification = 2.5f) : m_magnification(magnification) {}

    // The pointer moved over the photo: the lens is to show the enlargement.
    void pointerOverPhoto() { m_showing = true; }
    // The pointer moved over a switch-off area: the lens is to stay empty.
    void pointerOverSwitchOff() { m_showing = false; }
    bool isShowing() const { return m_showing; }

    // A tick of the lens timer with the pointer where it is now. Nothing happens while the
    // pointer rests; after a move the lens is painted from sourceRect() or blanked.
    Action tick(QPoint pointer);
    QPoint lastPosition() const { return m_lastPosition; }

    // The square around the pointer that the lens enlarges: Side / magnification wide,
    // centred on the pointer, each figure rounded to the nearest whole, halves to even.
    QRect sourceRect(QPoint pointer) const;

    static int roundHalfToEven(double value);

private:
    float m_magnification;
    QPoint m_lastPosition{0, 0};
    bool m_showing = false;
};
