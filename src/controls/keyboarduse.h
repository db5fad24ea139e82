#pragma once

#include <QObject>

// Whether the child is using the keyboard to move around, for the whole program: true from
// a Tab, Shift+Tab or arrow key on, false again after a mouse or touch press. The focus
// frames are drawn only while it is true, as the desktop's own programs draw their focus
// rings, so that a child who only clicks never sees one.
class KeyboardUse : public QObject
{
    Q_OBJECT
public:
    // The program's one instance, watching every key and press of the application.
    static KeyboardUse &instance();

    bool active() const { return m_active; }

signals:
    void activeChanged(bool active);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit KeyboardUse(QObject *parent);
    void setActive(bool active);

    bool m_active = false;
};
