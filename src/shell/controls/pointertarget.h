#pragma once

#include <QWidget>

// A control that reports clicks (a press and release of the left button over it) and every
// pointer move over it, as the screens' pictures and labels do.
//
// A clickable target also works from the keyboard: it takes the focus with Tab and
// Shift+Tab, Enter or Space click it, and taking the focus from the keyboard counts as
// pointing at it (pointerMoved at its centre), so that a hot spot shows what pointing
// shows. Screen readers see it as a button, or as a link when it is a line of text.
class PointerTarget : public QWidget
{
    Q_OBJECT
public:
    explicit PointerTarget(QWidget *parent = nullptr);

    void setClickable(bool clickable);
    bool isClickable() const { return m_clickable; }

    // What a screen reader announces: the accessible name, else the tool tip, else the text.
    virtual QString spokenName() const;
    // The visible text, for the labels; pictures have none.
    virtual QString visibleText() const { return {}; }

signals:
    void clicked();
    void pointerMoved(QPoint position);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    bool m_pressed = false;
    bool m_clickable = false;
};
