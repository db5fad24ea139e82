#pragma once

#include <QWidget>

class Screen;

// The program's one full-screen window. Every maximised screen lies in it as a child that
// covers it, the front one on top. A change of page is then a repaint of the same window:
// no new window for the display to map and no new drawing buffer to fill, which keeps page
// changes quick on large displays. The window hides when no screen in it is shown.
class Stage : public QWidget
{
    Q_OBJECT
public:
    Stage();

    // Takes the screen in (once), shows it on top and brings the window to the front.
    void present(Screen *screen);
    // The shown screen on top, if any.
    Screen *front() const;

signals:
    // The window manager's close button (or Alt+F4) was used on the window.
    void closeRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void followFront();
    void hideWhenEmpty();
    QList<Screen *> screens() const;
};
