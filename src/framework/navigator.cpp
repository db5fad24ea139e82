#include "navigator.h"

#include "base/contentstore.h"
#include "base/messages.h"
#include "screen.h"
#include "screencontext.h"
#include "stage.h"

#include <algorithm>
#include <malloc.h>

Navigator::Navigator(QObject *parent) : QObject(parent) {}

// Every screen made in this run goes with it, also one closed but not yet deleted: a
// screen refers to the run's definitions and services, which are about to go.
Navigator::~Navigator()
{
    for (const QPointer<Screen> &screen : std::as_const(m_created)) {
        if (!screen)
            continue;
        disconnect(screen, nullptr, this, nullptr);
        delete screen.data();
    }
}

Stage &Navigator::stage()
{
    if (!m_stage) {
        m_stage = std::make_unique<Stage>();
        connect(m_stage.get(), &Stage::closeRequested, this, [this] { windowClosed(); });
    }
    return *m_stage;
}

void Navigator::windowClosed(Screen *screen)
{
    ++m_busy;
    if (screen) {
        // A screen in a window of its own closes the way its own button closes it (the help
        // window leads back to the glossary), or simply closes when it has no such button.
        const QList<LinkDefinition> &links = screen->definition().links;
        const auto closing = std::find_if(links.cbegin(), links.cend(), [](const LinkDefinition &link) {
            return link.event == LinkDefinition::Event::Click
                   && (link.order == LinkDefinition::Order::CloseFirst || link.order == LinkDefinition::Order::Close);
        });
        if (closing != links.cend())
            follow(screen, *closing);
        else
            close(screen);
        // Nothing may be left loaded but out of sight: then, as for the full-screen window,
        // the program says goodbye.
        if (visibleScreens().isEmpty())
            showFarewell();
    } else {
        // The full-screen window: the page the child closed goes once the farewell is up, so
        // that it does not lead on beneath it (the intro would open the menu and its tune
        // over the farewell). The menu and the glossary keep their state, as their own doors do.
        Screen *left = m_stage ? m_stage->front() : nullptr;
        showFarewell();
        if (left && left != m_stage->front() && !m_shared.values().contains(left))
            close(left);
    }
    --m_busy;
    endWhenNothingIsLoaded();
}

void Navigator::releaseFreedMemory()
{
    // Back at a single screen (the menu, mostly) a chain of pages has ended: the memory its
    // pictures held goes back to the system instead of staying with the program. Not at
    // every page: the next page would only have to take it back, page by page.
    // Counted without touching the screen being destroyed, which is no longer a Screen.
    const auto loaded = std::count_if(m_loaded.cbegin(), m_loaded.cend(), [](const QPointer<Screen> &screen) {
        return !screen.isNull();
    });
    if (loaded <= 1)
        malloc_trim(0);
}

void Navigator::showFarewell()
{
    for (const QString &name : m_context->content.screenNames())
        if (m_context->content.screen(name).kind == QLatin1String("farewell")) {
            showShared(name);
            return;
        }
}

void Navigator::reportUnopenable(const DefinitionError &error)
{
    m_context->messages.show(Messages::Icon::Error, QString(),
                             Messages::joinLines({tr("Dit scherm kan niet geopend worden:"),
                                                  QString::fromStdString(error.what())}));
}

Screen *Navigator::create(const QString &name)
{
    Screen *screen = nullptr;
    try {
        screen = m_context->makeScreen(m_context->content.screen(name), *m_context);
    } catch (const DefinitionError &error) {
        reportUnopenable(error);
        return nullptr;
    }
    m_created.removeAll(nullptr);
    m_created.append(screen);
    connect(screen, &QObject::destroyed, this, &Navigator::releaseFreedMemory);
    m_loaded.append(screen);
    screen->load();
    return screen;
}

Screen *Navigator::sharedInstance(const QString &name)
{
    if (Screen *screen = loadedSharedInstance(name))
        return screen;
    ++m_busy;
    Screen *screen = create(name);
    if (screen)
        m_shared.insert(name, screen);
    --m_busy;
    return screen;
}

Screen *Navigator::loadedSharedInstance(const QString &name) const
{
    return m_shared.value(name).data();
}

Screen *Navigator::openFresh(const QString &name)
{
    return open(name, LinkDefinition::Instance::Fresh);
}

Screen *Navigator::showShared(const QString &name)
{
    return open(name, LinkDefinition::Instance::Shared);
}

Screen *Navigator::open(const QString &name, LinkDefinition::Instance instance)
{
    ++m_busy;
    Screen *screen = instance == LinkDefinition::Instance::Fresh ? create(name) : sharedInstance(name);
    // A screen may already have led on from its own load step.
    if (screen && !screen->isClosed())
        show(screen);
    --m_busy;
    return screen;
}

void Navigator::show(Screen *screen)
{
    m_loaded.removeAll(screen);
    m_loaded.append(screen);
    screen->present();
    emit screenShown(screen);
}

void Navigator::hide(Screen *screen)
{
    screen->hide();
}

void Navigator::close(Screen *screen)
{
    if (!screen || !m_loaded.contains(screen))
        return;
    m_loaded.removeAll(screen);
    for (auto it = m_shared.begin(); it != m_shared.end(); ++it)
        if (it.value() == screen) {
            m_shared.erase(it);
            break;
        }
    screen->closeAndDispose();
    endWhenNothingIsLoaded();
}

void Navigator::closeAll()
{
    ++m_busy;
    const QList<QPointer<Screen>> screens = m_loaded;
    for (const QPointer<Screen> &screen : screens)
        close(screen);
    --m_busy;
    endWhenNothingIsLoaded();
}

void Navigator::follow(Screen *source, const LinkDefinition &link)
{
    ++m_busy;
    using Order = LinkDefinition::Order;
    switch (link.order) {
    case Order::Close:
        close(source);
        break;
    case Order::CloseFirst:
        // A screen that cannot be opened leaves the child where it was.
        if (canOpen(link.target)) {
            close(source);
            open(link.target, link.instance);
        }
        break;
    case Order::OpenFirst:
        // A screen that fails to open leaves the child where it was.
        if (open(link.target, link.instance))
            close(source);
        break;
    case Order::HideAfter:
        if (open(link.target, link.instance))
            hide(source);
        break;
    }
    --m_busy;
    endWhenNothingIsLoaded();
}

bool Navigator::canOpen(const QString &name)
{
    if (loadedSharedInstance(name))
        return true;
    try {
        m_context->content.screen(name);
        return true;
    } catch (const DefinitionError &error) {
        reportUnopenable(error);
        return false;
    }
}

void Navigator::showGlossary()
{
    showShared(QStringLiteral("frmWoordenlijst"));
}

QList<Screen *> Navigator::loadedScreens() const
{
    QList<Screen *> screens;
    for (const QPointer<Screen> &screen : m_loaded)
        if (screen)
            screens.append(screen);
    return screens;
}

QList<Screen *> Navigator::visibleScreens() const
{
    QList<Screen *> screens;
    for (Screen *screen : loadedScreens())
        if (screen->isVisible())
            screens.append(screen);
    return screens;
}

void Navigator::endWhenNothingIsLoaded()
{
    if (m_busy == 0 && loadedScreens().isEmpty())
        emit lastScreenClosed();
}
