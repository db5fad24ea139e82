#pragma once

#include <QWidget>
#include <optional>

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

    // What a screen reader announces: the accessible name, else the tool tip, else the text,
    // else the picture's description.
    virtual QString spokenName() const;

    // A page's title line, which screen readers list as a heading.
    void setHeading(bool heading);
    bool isHeading() const { return m_heading; }
    // A picture that carries no content (a frame, a background): screen readers skip it.
    void setDecorative(bool decorative) { m_decorative = decorative; }
    bool isDecorative() const { return m_decorative; }
    // A button that switches something on and off (the music) tells screen readers which it is.
    void setSwitchedOn(std::optional<bool> on);
    std::optional<bool> switchedOn() const { return m_switchedOn; }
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
    bool m_heading = false;
    bool m_decorative = false;
    std::optional<bool> m_switchedOn;
};
