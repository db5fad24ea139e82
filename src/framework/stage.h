#pragma once

#include <QAbstractNativeEventFilter>
#include <QIcon>
#include <QWidget>
#include <chrono>

class Screen;

// The program's one full-screen window. Every maximised screen lies in it as a child that
// covers it, the front one on top. A change of page is then a repaint of the same window:
// no new window for the display to map and no new drawing buffer to fill, which keeps page
// changes quick on large displays. The window hides when no screen in it is shown.
//
// Under an X11 window manager the window fills the work area itself, its frame included, so
// that the title bar and the whole page stay on the screen: a window without a maximise button
// is not maximised by every manager (some only mark it so and keep its size), and a restore
// after the child maximised it comes back to the same. Without a window manager it covers
// the screen. On Wayland, where a program can neither place its windows nor keep a minimise
// button off its title bar, the window is full screen: it has no title bar to lose it by.
class Stage : public QWidget, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    Stage();
    ~Stage() override;

    // Takes the screen in (once), shows it on top and brings the window to the front. A
    // maximised screen covers the window, a smaller one (the splash, on Wayland) is centred.
    void present(Screen *screen);
    // The shown screen on top, if any.
    Screen *front() const;
    // The window carries the front screen's caption, role and name (again, after the front
    // screen's texts changed).
    void followFront();

    // Shows the window, black, and waits until the desktop has given it its size: until it is
    // exposed and, under an X11 window manager, its size has not changed for the settling
    // time; at most the limit.
    // Returns the size it got, in logical pixels.
    QSize showForRoom(std::chrono::milliseconds settling, std::chrono::milliseconds limit);

    // From now on every change of the window's size (a panel that comes, another resolution)
    // fits the scale to it again, where the program chose the scale itself: the page is never
    // cut and fills as much of the window as it can, and every page stays as it was.
    void keepFitted();

    // Makes a window of its own (the splash, the help) belong to this window: the desktop
    // keeps it above this one, places it over it and never lets it get lost behind it.
    void adopt(QWidget *window);

    // Gives the program its name, its desktop entry and its icon, which every window of the
    // program carries; a dock ties the windows to the menu entry by the window class.
    // Needs the application object.
    static void identifyApplication();
    // The program's icon, drawn from the same art as the installed one, at the sizes
    // window managers and docks show.
    static QIcon programIcon();
    // Gives the window the program's icon at its sizes in display pixels, whatever the scale.
    static void carryProgramIcon(QWidget *window);
    // Whether the program runs as a Wayland client (with Qt's Wayland plugin).
    static bool onWayland();

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

signals:
    // The window manager's close button (or Alt+F4) was used on the window.
    void closeRequested();
    // Another screen may have come to the front, or the front one gone.
    void frontChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void hideWhenEmpty();
    QList<Screen *> screens() const;
    void showOnDisplay();
    void fillWorkArea();
    static QList<QImage> iconPictures();
    void place(Screen *screen) const;

    // Set while the window is to fill the work area by itself (under a window manager, and
    // not maximised by the child): a new frame or mapping places it again.
    bool m_fillsWorkArea = false;
    quint32 m_frameExtentsAtom = 0; // the X atom of the frame's extents, once known
    bool m_keepsFitted = false;
};
