#pragma once

#include "base/screendefinition.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <memory>

class Screen;
class Stage;
struct ScreenContext;

// Opens, shows, hides and closes screens, and carries out their links. It owns the shared
// instance of every screen kind, keeps count of the loaded screens, and says when the
// last one has closed: a hidden screen is still loaded and keeps the program alive.
class Navigator : public QObject
{
    Q_OBJECT
public:
    explicit Navigator(QObject *parent = nullptr);
    ~Navigator() override;
    void setContext(ScreenContext &context) { m_context = &context; }

    // The shared instance, loaded (and its load step run) when it is not loaded yet; not shown.
    Screen *sharedInstance(const QString &name);
    // The shared instance when it is loaded, otherwise nothing.
    Screen *loadedSharedInstance(const QString &name) const;
    // Loads a new instance and shows it.
    Screen *openFresh(const QString &name);
    // Shows the shared instance, loading it first when needed.
    Screen *showShared(const QString &name);

    void show(Screen *screen);
    void hide(Screen *screen);
    void close(Screen *screen);
    // Closes every loaded screen.
    void closeAll();

    // Carries out a link from the source screen.
    void follow(Screen *source, const LinkDefinition &link);
    // Shows the glossary over the current screen, which stays open beneath it.
    void showGlossary();
    // The window manager closed a window. The full-screen window: the program says goodbye
    // with its farewell screen. A screen in a window of its own (screen given): that screen
    // closes, and the program says goodbye only when nothing would be left on the display.
    void windowClosed(Screen *screen = nullptr);

    // The one full-screen window that holds every maximised screen.
    Stage &stage();

    QList<Screen *> loadedScreens() const;
    // The loaded screens that are visible, the front one last.
    QList<Screen *> visibleScreens() const;

signals:
    void screenShown(Screen *screen);
    void lastScreenClosed();

private:
    Screen *create(const QString &name);
    void showFarewell();
    void releaseFreedMemory();
    bool canOpen(const QString &name);
    void reportUnopenable(const DefinitionError &error);
    Screen *open(const QString &name, LinkDefinition::Instance instance);
    void endWhenNothingIsLoaded();

    ScreenContext *m_context = nullptr;
    std::unique_ptr<Stage> m_stage;
    QHash<QString, QPointer<Screen>> m_shared;
    QList<QPointer<Screen>> m_loaded; // in the order they were shown last
    QList<QPointer<Screen>> m_created; // every screen of the run not yet deleted
    int m_busy = 0;
};
