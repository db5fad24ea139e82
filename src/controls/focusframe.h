#pragma once

#include <QPointer>
#include <QWidget>

// The frame around the control that has the keyboard focus, in one screen's design area.
// Two rings, a light one inside a dark one, so that it stands out on the black screens as
// well as on the pale yellow chrome panel and on photos. It lies above every control and
// lets the pointer through. It is drawn only once the keyboard is in use (see KeyboardUse);
// the control keeps its focus either way, so a screen reader hears it at once.
class FocusFrame : public QWidget
{
    Q_OBJECT
public:
    explicit FocusFrame(QWidget *area);

    // The control the frame is drawn around, or nothing.
    QWidget *target() const { return m_target; }
    // Places the frame again, for a control whose focus area has changed.
    void refresh() { place(); }

    static constexpr int Margin = 4;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void follow(QWidget *widget);
    void place();

    QWidget *m_area;
    QPointer<QWidget> m_target;
};
