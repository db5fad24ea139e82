#include "screen.h"

#include "assetpath.h"
#include "clock.h"
#include "controlbuilder.h"
#include "controls/picturebox.h"
#include "controls/pointertarget.h"
#include "navigator.h"
#include "pictureloader.h"
#include "units.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

Screen::Screen(const ScreenDefinition &definition, ScreenContext &context)
    : QWidget(nullptr), m_context(context), m_definition(definition)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(definition.name);
    setWindowRole(definition.name);
    setWindowTitle(definition.caption);
    setMouseTracking(true);
    // Tool tips show even when no window manager has made the screen the active window.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, definition.background);
    setPalette(palette);
    setAutoFillBackground(true);

    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    if (definition.window.type != WindowDefinition::Type::Dialog)
        flags |= Qt::WindowTitleHint;
    setWindowFlags(flags);
    if (definition.window.type != WindowDefinition::Type::Maximised)
        setFixedSize(Units::pixels(definition.window.widthTwips), Units::pixels(definition.window.heightTwips));

    buildControls();
}

Screen::~Screen() = default;

void Screen::buildControls()
{
    ControlBuilder builder(*this, m_context);
    for (const ControlDefinition &definition : m_definition.controls) {
        if (definition.type == QLatin1String("timer")) {
            m_timers.insert(definition.name, builder.timer(definition));
            continue;
        }
        QWidget *parent = definition.parent.isEmpty() ? this : m_controls.value(definition.parent);
        QWidget *widget = builder.widget(definition, parent);
        widget->setObjectName(definition.name);
        m_controls.insert(definition.name, widget);
        connectControl(definition.name, widget);
    }
    // Pointers come from hidden picture controls, so they are set once every control exists.
    for (const ControlDefinition &definition : m_definition.controls) {
        const QString cursor = definition.json.value(QStringLiteral("cursor")).toString();
        if (!cursor.isEmpty())
            m_controls.value(definition.name)->setCursor(builder.cursor(*m_definition.control(cursor)));
    }
    for (auto it = m_timers.cbegin(); it != m_timers.cend(); ++it) {
        const QString name = it.key();
        connect(it.value(), &ClockTimer::tick, this, [this, name] {
            if (m_closed)
                return;
            const HandlerScope scope(*this);
            timerTicked(name);
        });
    }
}

void Screen::connectControl(const QString &name, QWidget *widget)
{
    if (auto *target = qobject_cast<PointerTarget *>(widget)) {
        connect(target, &PointerTarget::clicked, this, [this, name] { clickControl(name); });
        connect(target, &PointerTarget::pointerMoved, this, [this, name](QPoint p) { movePointerOver(name, p); });
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        connect(button, &QAbstractButton::clicked, this, [this, name] { clickControl(name); });
    }
}

Screen::HandlerScope::~HandlerScope()
{
    if (--m_screen.m_activeHandlers == 0 && m_screen.m_closed)
        m_screen.deleteLater();
}

void Screen::clickControl(const QString &name)
{
    if (m_closed)
        return;
    const HandlerScope scope(*this);
    clicked(name);
}

void Screen::movePointerOver(const QString &name, QPoint position)
{
    if (m_closed)
        return;
    const HandlerScope scope(*this);
    pointerMoved(name, position);
}

void Screen::closeAndDispose()
{
    if (m_closed)
        return;
    m_closed = true;
    for (ClockTimer *timer : std::as_const(m_timers))
        timer->setEnabled(false);
    closing();
    hide();
    if (m_activeHandlers == 0)
        deleteLater();
}

void Screen::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    const HandlerScope scope(*this);
    loadStep();
}

void Screen::loadStep()
{
    for (const ControlDefinition &definition : m_definition.controls)
        if (definition.json.contains(QStringLiteral("file")))
            loadPictureOf(definition.name);
}

void Screen::loadPictureOf(const QString &name)
{
    const ControlDefinition *definition = m_definition.control(name);
    auto *picture = controlAs<PictureBox>(name);
    if (!definition || !picture)
        return;
    const QString file = definition->json.value(QStringLiteral("file")).toString();
    const bool current = definition->json.value(QStringLiteral("root")).toString() == QLatin1String("current");
    const QString path = current ? AssetPaths::underCurrent({file}) : m_context.paths.underProgram({file});
    picture->setPicture(PictureLoader::load(path, m_context.messages, picture->stretch() ? picture->size() : QSize()));
}

QImage Screen::loadPicture(const QStringList &pieces, QSize size)
{
    return PictureLoader::load(m_context.paths.underProgram(pieces), m_context.messages, size);
}

void Screen::present()
{
    if (m_definition.window.type == WindowDefinition::Type::Maximised) {
        // Without a window manager showMaximized() keeps the window small: set the size first.
        if (QScreen *display = QGuiApplication::primaryScreen())
            setGeometry(display->availableGeometry());
        showMaximized();
    } else {
        if (m_definition.window.type == WindowDefinition::Type::Dialog)
            if (QScreen *display = QGuiApplication::primaryScreen())
                move(display->availableGeometry().center() - rect().center());
        show();
    }
    raise();
    activateWindow();
}

void Screen::clicked(const QString &control)
{
    const ControlDefinition *definition = m_definition.control(control);
    const QString action = definition ? definition->json.value(QStringLiteral("action")).toString() : QString();
    if (action == QLatin1String("music")) {
        if (m_context.music)
            m_context.music->toggle();
        return;
    }
    if (action == QLatin1String("glossary")) {
        m_context.navigator.showGlossary();
        return;
    }
    if (action == QLatin1String("help")) {
        help();
        if (m_definition.linksFrom(control, LinkDefinition::Event::Click).isEmpty())
            return;
    }
    followLinks(control, LinkDefinition::Event::Click);
}

void Screen::pointerMoved(const QString &, QPoint) {}

void Screen::timerTicked(const QString &timer)
{
    if (m_definition.linksFrom(timer, LinkDefinition::Event::Timer).isEmpty())
        return;
    m_timers.value(timer)->setEnabled(false);
    followLinks(timer, LinkDefinition::Event::Timer);
}

bool Screen::followLinks(const QString &control, LinkDefinition::Event event)
{
    const QList<const LinkDefinition *> links = m_definition.linksFrom(control, event);
    for (const LinkDefinition *link : links)
        m_context.navigator.follow(this, *link);
    return !links.isEmpty();
}

QString Screen::controlAt(QPoint position) const
{
    for (auto it = m_definition.controls.crbegin(); it != m_definition.controls.crend(); ++it) {
        const QWidget *widget = m_controls.value(it->name);
        if (widget && it->parent.isEmpty() && !widget->isHidden() && widget->geometry().contains(position))
            return it->name;
    }
    return {};
}

QPoint Screen::screenPosition(const QString &control, QPoint position) const
{
    const QWidget *widget = m_controls.value(control);
    return widget ? widget->mapTo(this, position) : position;
}

void Screen::mouseMoveEvent(QMouseEvent *event)
{
    movePointerOver(QString(), event->position().toPoint());
}
