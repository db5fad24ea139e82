#pragma once

#include "base/language.h"
#include "base/screendefinition.h"
#include "screencontext.h"

#include <QHash>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <optional>

class ClockTimer;
class PointerTarget;
class PageTextView;

// A screen: a page built from its definition, in the program's full-screen window (the
// stage) or, for a smaller window, in a window of its own. The base class gives every
// screen its window, controls, chrome row and links; a screen kind adds its behaviour by
// overriding the load step and the event handlers, finding its controls by name.
class Screen : public QWidget
{
    Q_OBJECT
public:
    Screen(const ScreenDefinition &definition, ScreenContext &context);
    ~Screen() override;

    const QString &screenName() const { return m_definition->name; }
    const ScreenDefinition &definition() const { return *m_definition; }

    // Runs the load step; the navigator calls it once, right after construction.
    void load();
    // Makes the window visible as its definition says and brings it to the front.
    void present();
    // Stops the timers and hides the screen; it is destroyed as soon as none of its own
    // handlers is running any more (a handler may close its own screen, or a modal message
    // box may let a timer close it while the handler waits).
    void closeAndDispose();
    bool isClosed() const { return m_closed; }

    // The design area: the layout's extent, centred in the window with black around it.
    // Controls lie in it at their layout places; a screen kind puts widgets of its own here.
    QWidget *area() const { return m_area; }

    // Lets the control take the keyboard focus and be clicked with Enter or Space: for
    // controls that a screen kind makes react to clicks beyond those of the definitions.
    void makeClickable(const QString &name);
    // Puts every control that takes the focus into reading order for Tab and Shift+Tab.
    void updateFocusOrder();
    // The page as a screen reader names it: its subject and its title line ("MARS, 2. Baan en rotatie."),
    // as the window is named while the page is in front.
    QString pageName() const;
    // The page's title line, where the keyboard starts; none on pages without one.
    PointerTarget *titleLine() const;
    // The page's whole text for screen readers, where the keyboard starts while one listens.
    PageTextView *pageText() const { return m_pageText; }

    QWidget *control(const QString &name) const { return m_controls.value(name); }
    template<typename T>
    T *controlAs(const QString &name) const { return qobject_cast<T *>(control(name)); }
    ClockTimer *timer(const QString &name) const { return m_timers.value(name); }

    // False for a double-click's time after the screen was shown: a press then is the
    // second half of a double-click meant for the screen before.
    bool takesClicks() const;

    // Opened aside from another screen (the quiz's "Lees het na"): the page's ways onward
    // (its links that close it) lead back to that screen, which is shown again as it was;
    // screen readers call them by the spoken name given.
    void setReturnTo(Screen *screen, const QString &spokenName);

    // Takes the definition of the run's language and shows its texts (on a change of language).
    void applyLanguage();

    // Simulated input, as a click or a pointer move on a control would give it.
    void clickControl(const QString &name);
    void movePointerOver(const QString &name, QPoint position = {});

protected:
    // The screen's own start-up: by default, load every picture control that names a file.
    virtual void loadStep();
    // A click on a control: by default the chrome actions and the control's links.
    virtual void clicked(const QString &control);
    // A pointer move over a control, or over the bare screen when control is empty.
    virtual void pointerMoved(const QString &control, QPoint position);
    // A tick of a timer control: by default follows the timer's links, once.
    virtual void timerTicked(const QString &timer);
    // The help button of the chrome row.
    virtual void help() {}
    // The screen's own clean-up when it closes, before its window goes.
    virtual void closing() {}
    // The run's language has changed and the controls show the texts of the new definition:
    // a kind redoes here the texts it wrote itself (counters' units, a question, a report).
    virtual void languageChanged() {}
    // The caption the window shows for the definition's caption (the menu's scrolls).
    virtual QString shownCaption(const QString &caption) const { return caption; }

    // Follows every link of the control for that event; false when it has none.
    bool followLinks(const QString &control, LinkDefinition::Event event);
    // Loads the picture of a picture control from its definition's file.
    void loadPictureOf(const QString &control);
    // The topmost shown control at a position of the screen, also one that lets the pointer
    // through to the control beneath (the chrome panel, a line); empty over the bare screen.
    QString controlAt(QPoint position) const;
    // Where a pointer move over a control (or over the bare screen, control empty) took place, in the design area.
    QPoint screenPosition(const QString &control, QPoint position) const;
    // Reads a picture under the program's folder; a missing file gives a message. A size
    // (in the layout's pixels) decodes it at that size in the display's pixels.
    QImage loadPicture(const QStringList &pieces, QSize size = {});

    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

    ScreenContext &m_context;

private:
    // Counts the screen's handlers on the call stack while it lives.
    class HandlerScope
    {
    public:
        explicit HandlerScope(Screen &screen) : m_screen(screen) { ++m_screen.m_activeHandlers; }
        ~HandlerScope();

    private:
        Screen &m_screen;
    };

    void buildControls();
    void connectControl(const QString &name, QWidget *widget);
    bool reactsToClicks(const ControlDefinition &definition) const;
    void nameAfterTarget(const QString &name, QWidget *widget);
    void keepOneStopPerItem();
    // The music buttons tell screen readers whether the music plays.
    void showMusicState();
    void placeArea();
    void adoptStrayWidgets();
    void hideReadTexts();
    void applyTexts(const ScreenDefinition &before);
    void reloadLocalisedPictures(const ScreenDefinition &before, Language language);

    const ScreenDefinition *m_definition; // in the language of the run, kept by the content store
    QWidget *m_area;
    PageTextView *m_pageText = nullptr;
    QHash<QString, QWidget *> m_controls;
    QHash<QString, ClockTimer *> m_timers;
    bool m_loaded = false;
    bool m_closed = false;
    int m_activeHandlers = 0;
    std::optional<qint64> m_shownAtMs; // on the run's clock
    QPointer<Screen> m_returnTo;
    QString m_returnName;
    QHash<QWidget *, QString> m_captionNames; // the names updateFocusOrder gave after a caption
    Language m_language = Language::Dutch; // of the texts shown
};
