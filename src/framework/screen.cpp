#include "screen.h"

#include "accessibility.h"
#include "base/assetpath.h"
#include "base/clock.h"
#include "base/contentstore.h"
#include "base/pictureloader.h"
#include "base/units.h"
#include "controlbuilder.h"
#include "controls/accessibility/pagetextview.h"
#include "controls/accessibility/readwithpage.h"
#include "controls/focusframe.h"
#include "controls/picturebox.h"
#include "controls/pointertarget.h"
#include "controls/textlabel.h"
#include "navigator.h"
#include "pagetext.h"
#include "readaloud.h"
#include "readingorder.h"
#include "stage.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QAbstractScrollArea>
#include <QButtonGroup>
#include <QRadioButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QStyleHints>
#include <climits>

namespace {

bool isMaximised(const ScreenDefinition &definition)
{
    return definition.window.type == WindowDefinition::Type::Maximised;
}

// Whether the screen lies in the full-screen window. On Wayland a smaller screen (the splash,
// the glossary's help) does too, centred on its black: a program cannot place a window of its
// own there, some compositors keep every other window under a full-screen one, and a title
// bar the toolkit draws itself offers a minimise button that would lose the window.
bool inStage(const ScreenDefinition &definition)
{
    return isMaximised(definition) || Stage::onWayland();
}

} // namespace

Screen::Screen(const ScreenDefinition &definition, ScreenContext &context)
    : QWidget(inStage(definition) ? &context.navigator.stage() : nullptr), m_context(context), m_definition(&definition),
      m_area(new QWidget(this)), m_language(context.content.language())
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(definition.name);
    setWindowRole(definition.name);
    setWindowTitle(definition.caption);
    // A screen reader names the page ("MARS, 2. Baan en rotatie.") first when the keyboard
    // enters it, before the page's text or the control that has the focus.
    setAccessibleName(PageText::spokenNameOf(definition));
    setMouseTracking(true);
    // Tool tips show even when no window manager has made the screen the active window.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    const bool maximised = definition.window.type == WindowDefinition::Type::Maximised;
    // Around the design area a maximised screen is black; a smaller window is all design area.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, maximised ? QColor(Qt::black) : definition.background);
    setPalette(palette);
    setAutoFillBackground(true);
    palette.setColor(QPalette::Window, definition.background);
    m_area->setObjectName(QStringLiteral("designArea"));
    m_area->setPalette(palette);
    m_area->setAutoFillBackground(true);
    m_area->setMouseTracking(true);
    // A click on the bare screen takes the focus away from the controls; Tab never stops here.
    m_area->setFocusPolicy(Qt::ClickFocus);
    m_area->installEventFilter(this);

    if (inStage(definition)) {
        // A maximised screen lies in the program's one full-screen window, hidden until shown.
        hide();
        if (!maximised)
            setFixedSize(Units::pixels(definition.window.widthTwips), Units::pixels(definition.window.heightTwips));
    } else {
        // A dialog-sized screen (the splash) has no title bar, on Wayland too, where only
        // this flag keeps the toolkit from drawing one.
        Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
        if (definition.window.type != WindowDefinition::Type::Dialog)
            flags |= Qt::WindowTitleHint;
        else
            flags |= Qt::FramelessWindowHint;
        setWindowFlags(flags);
        setFixedSize(Units::pixels(definition.window.widthTwips), Units::pixels(definition.window.heightTwips));
    }

    m_pageText = new PageTextView(m_area);
    m_pageText->setSource([this] { return Accessibility::isListening() ? PageText::readingOf(PageText::of(*this)) : QString(); });
    buildControls();
    m_pageText->lower();
    new FocusFrame(m_area);
    updateFocusOrder();
    placeArea();
}

Screen::~Screen() = default;

void Screen::placeArea()
{
    if (m_definition->window.type != WindowDefinition::Type::Maximised) {
        m_area->setGeometry(rect());
    } else {
        QRect design = Units::designArea();
        // An odd difference leaves the extra pixel on the right and at the bottom.
        design.moveTopLeft(QPoint((width() - design.width()) / 2, (height() - design.height()) / 2));
        m_area->setGeometry(design);
    }
    m_pageText->setGeometry(m_area->rect());
}

void Screen::resizeEvent(QResizeEvent *)
{
    placeArea();
}

void Screen::buildControls()
{
    ControlBuilder builder(*this, m_context);
    for (const ControlDefinition &definition : m_definition->controls) {
        if (definition.type == QLatin1String("timer")) {
            m_timers.insert(definition.name, builder.timer(definition));
            continue;
        }
        QWidget *parent = definition.parent.isEmpty() ? m_area : m_controls.value(definition.parent);
        QWidget *widget = builder.widget(definition, parent);
        widget->setObjectName(definition.name);
        if (definition.json.value(QStringLiteral("style")).toString() == QLatin1String("title"))
            if (auto *title = qobject_cast<PointerTarget *>(widget))
                title->setHeading(true);
        m_controls.insert(definition.name, widget);
        connectControl(definition.name, widget);
        nameAfterTarget(definition.name, widget);
    }
    keepOneStopPerItem();
    // Option buttons form one group per frame (or the screen): with Qt's own grouping the
    // arrow keys would wander from the level's buttons into those of the music frame.
    QHash<QWidget *, QButtonGroup *> optionGroups;
    for (QWidget *control : std::as_const(m_controls)) {
        auto *option = qobject_cast<QRadioButton *>(control);
        if (!option)
            continue;
        QButtonGroup *&group = optionGroups[option->parentWidget()];
        if (!group)
            group = new QButtonGroup(this);
        group->addButton(option);
    }
    // Pointers come from hidden picture controls, so they are set once every control exists.
    for (const ControlDefinition &definition : m_definition->controls) {
        const QString cursor = definition.json.value(QStringLiteral("cursor")).toString();
        if (!cursor.isEmpty())
            m_controls.value(definition.name)->setCursor(builder.cursor(*m_definition->control(cursor)));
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
        if (reactsToClicks(*m_definition->control(name)))
            makeClickable(name);
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        connect(button, &QAbstractButton::clicked, this, [this, name] { clickControl(name); });
        // Enter clicks a button as Space does.
        button->installEventFilter(this);
    } else if (auto *box = qobject_cast<QPlainTextEdit *>(widget)) {
        // Tab leaves a text of several lines instead of typing a tab into it.
        box->setTabChangesFocus(true);
    }
}

void Screen::keepOneStopPerItem()
{
    // A picture that leads where a line of text leads (a menu item's picture beside its
    // words) is the mouse's second way there: a screen reader meets the item once, at its
    // words. Without one, the framed picture stays a stop for the eye.
    if (!Accessibility::isListening())
        return;
    QHash<QString, QStringList> byTarget;
    for (const LinkDefinition &link : m_definition->links)
        if (link.event == LinkDefinition::Event::Click && !link.target.isEmpty())
            byTarget[link.target].append(link.control);
    for (const QStringList &controls : std::as_const(byTarget)) {
        const bool hasWords = std::any_of(controls.cbegin(), controls.cend(), [this](const QString &name) {
            const auto *label = controlAs<TextLabel>(name);
            return label && !label->text().trimmed().isEmpty();
        });
        if (!hasWords)
            continue;
        for (const QString &name : controls)
            if (auto *picture = controlAs<PictureBox>(name))
                picture->setFocusPolicy(Qt::NoFocus);
    }
}

bool Screen::reactsToClicks(const ControlDefinition &definition) const
{
    return definition.json.contains(QStringLiteral("action")) || definition.json.contains(QStringLiteral("tooltip"))
           || !m_definition->linksFrom(definition.name, LinkDefinition::Event::Click).isEmpty();
}

void Screen::nameAfterTarget(const QString &name, QWidget *widget)
{
    // "TERUG : naar het VORIGE SCHERM" or "VERDER : naar het VOLGENDE SCHERM": the tool tip
    // stays as given, but a screen reader hears the page the button really leads to.
    const QString tooltip = widget->toolTip();
    //: How a tool tip says where a button leads, from before the colon to the destination,
    //: blanks included, exactly as the screens' tool tips write it ("TERUG : naar het HOOFDMENU").
    const QString leadsTo = tr(" : naar ");
    const qsizetype towards = tooltip.indexOf(leadsTo);
    const QList<const LinkDefinition *> links = m_definition->linksFrom(name, LinkDefinition::Event::Click);
    if (towards < 0 || links.size() != 1 || links.first()->order == LinkDefinition::Order::Close)
        return;
    try {
        const ScreenDefinition &target = m_context.content.screen(links.first()->target);
        //: What a screen reader hears between a button's word and the page it leads to
        //: ("VERDER naar SATURNUS, inleiding"), blanks included.
        widget->setAccessibleName(tooltip.left(towards) + tr(" naar ") + PageText::destinationOf(target));
    } catch (const DefinitionError &) {
        // The link reports its broken target when it is followed.
    }
}

void Screen::setReturnTo(Screen *screen, const QString &spokenName)
{
    m_returnTo = screen;
    m_returnName = spokenName;
    for (const LinkDefinition &link : m_definition->links)
        if (link.event == LinkDefinition::Event::Click && link.order == LinkDefinition::Order::CloseFirst)
            if (QWidget *widget = control(link.control))
                widget->setAccessibleName(spokenName);
}

void Screen::makeClickable(const QString &name)
{
    auto *target = controlAs<PointerTarget>(name);
    if (!target)
        return;
    target->setClickable(true);
    if (!target->spokenName().isEmpty())
        return;
    // A hot spot without tool tip or text is named after the screen it leads to.
    for (const LinkDefinition *link : m_definition->linksFrom(name, LinkDefinition::Event::Click)) {
        try {
            const QString caption = m_context.content.screen(link->target).caption;
            const QString subject = caption.mid(caption.lastIndexOf(QLatin1String(" - ")) + 3).simplified();
            if (!subject.isEmpty()) {
                target->setAccessibleName(subject);
                return;
            }
        } catch (const DefinitionError &) {
            // The link reports its broken target when it is followed.
        }
    }
}

QString Screen::pageName() const
{
    return PageText::spokenNameOf(*m_definition);
}

PointerTarget *Screen::titleLine() const
{
    for (const PageTextItem &item : PageText::of(*this))
        if (item.kind == PageTextItem::Kind::Title)
            return qobject_cast<PointerTarget *>(item.widget.data());
    return nullptr;
}

void Screen::updateFocusOrder()
{
    // With assistive technology listening, the page's text is one read-only text in reading
    // order, where the keyboard starts; the labels and pictures it reads are not objects of
    // their own, and Tab goes only from control to control, as it does without.
    const bool listening = Accessibility::isListening();
    const QList<PageTextItem> items = PageText::of(*this);
    for (const PageTextItem &item : items)
        if (item.widget)
            ReadWithPage::mark(item.widget, listening);
    m_pageText->setText(listening ? PageText::readingOf(items) : QString());
    m_pageText->setFocusPolicy(listening && !m_pageText->text().isEmpty() ? Qt::TabFocus : Qt::NoFocus);
    QList<QWidget *> focusable;
    QList<QRect> boxes;
    const QList<QWidget *> widgets = m_area->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (widget->isWindow() || widget == m_pageText || !(widget->focusPolicy() & Qt::TabFocus))
            continue;
        focusable.append(widget);
        boxes.append(QRect(widget->mapTo(m_area, QPoint(0, 0)), widget->size()));
    }
    QWidget *previous = m_area;
    // Tab goes on from the page's text or the title line, where the keyboard starts, to the
    // first stop below it (a screen's kind may put the keyboard on the title line itself).
    if (m_pageText->focusPolicy() & Qt::TabFocus) {
        QWidget::setTabOrder(previous, m_pageText);
        previous = m_pageText;
    }
    if (PointerTarget *title = titleLine(); title && !focusable.contains(title)) {
        QWidget::setTabOrder(previous, title);
        previous = title;
    }
    for (int index : ReadingOrder::sort(boxes)) {
        QWidget::setTabOrder(previous, focusable.at(index));
        previous = focusable.at(index);
    }
    // A text box without a tool tip is named by the caption above it or on its left.
    for (QWidget *widget : std::as_const(focusable)) {
        // A name given here before follows the caption, which may have changed (another language).
        const bool namedHere = m_captionNames.contains(widget) && widget->accessibleName() == m_captionNames.value(widget);
        if ((!widget->accessibleName().isEmpty() && !namedHere) || qobject_cast<PointerTarget *>(widget) || qobject_cast<QAbstractButton *>(widget))
            continue;
        const QRect box(widget->mapTo(m_area, QPoint(0, 0)), widget->size());
        const TextLabel *nearest = nullptr;
        int nearestDistance = Units::pixels(1200);
        for (QWidget *control : std::as_const(m_controls)) {
            auto *label = qobject_cast<TextLabel *>(control);
            if (!label || label->text().trimmed().isEmpty() || control->parentWidget() != widget->parentWidget())
                continue;
            const QRect caption = label->geometry();
            const bool above = caption.bottom() <= box.top() + 4 && caption.left() < box.right() && caption.right() > box.left();
            const bool before = caption.right() <= box.left() + 4 && caption.top() < box.bottom() && caption.bottom() > box.top();
            const int distance = above ? box.top() - caption.bottom() : before ? box.left() - caption.right() : INT_MAX;
            if ((above || before) && distance < nearestDistance) {
                nearest = label;
                nearestDistance = distance;
            }
        }
        if (nearest) {
            widget->setAccessibleName(nearest->text().trimmed());
            m_captionNames.insert(widget, widget->accessibleName());
        }
    }
}

void Screen::adoptStrayWidgets()
{
    // A widget that a screen kind made on the window itself goes into the design area,
    // where its place counts from the layout's corner like every control's.
    const QObjectList children = this->children();
    for (QObject *child : children) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || widget == m_area || widget->isWindow())
            continue;
        const bool hidden = widget->testAttribute(Qt::WA_WState_ExplicitShowHide) && widget->testAttribute(Qt::WA_WState_Hidden);
        const QRect place = widget->geometry();
        widget->setParent(m_area);
        widget->setGeometry(place);
        widget->setVisible(!hidden);
    }
    if (auto *frame = m_area->findChild<FocusFrame *>(QString(), Qt::FindDirectChildrenOnly))
        frame->raise();
}

Screen::HandlerScope::~HandlerScope()
{
    if (--m_screen.m_activeHandlers == 0 && m_screen.m_closed)
        m_screen.deleteLater();
}

void Screen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_shownAtMs = m_context.clock.elapsedMs();
}

bool Screen::takesClicks() const
{
    return !m_shownAtMs || m_context.clock.elapsedMs() - *m_shownAtMs >= QGuiApplication::styleHints()->mouseDoubleClickInterval();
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
    for (const ControlDefinition &definition : m_definition->controls)
        if (definition.json.contains(QStringLiteral("file")))
            loadPictureOf(definition.name);
}

void Screen::loadPictureOf(const QString &name)
{
    const ControlDefinition *definition = m_definition->control(name);
    auto *picture = controlAs<PictureBox>(name);
    if (!definition || !picture)
        return;
    const QString file = definition->json.value(QStringLiteral("file")).toString();
    const bool current = definition->json.value(QStringLiteral("root")).toString() == QLatin1String("current");
    const QString path = current ? m_context.paths.inCurrent({file}) : m_context.paths.underProgram({file});
    // A stretched picture larger than its place is decoded at the size it is shown at, in the
    // display's pixels. One that is smaller keeps its own size and is enlarged as it is
    // painted: decoded enlarged, a star field the size of the design area would hold 6.7 MB at
    // a scale of 1.925 instead of 1.8 MB, for as long as its screen lies hidden.
    QSize shown;
    if (picture->stretch()) {
        shown = (QSizeF(picture->size()) * devicePixelRatioF()).toSize();
        if (const QSize own = PictureLoader::size(path); own.isValid() && own.width() <= shown.width() && own.height() <= shown.height())
            shown = QSize();
    }
    picture->setPicture(PictureLoader::load(path, m_context.messages, shown));
}

QImage Screen::loadPicture(const QStringList &pieces, QSize size)
{
    return PictureLoader::load(m_context.paths.underProgram(pieces), m_context.messages, (QSizeF(size) * devicePixelRatioF()).toSize());
}

void Screen::showMusicState()
{
    const std::optional<bool> playing = m_context.music ? std::optional<bool>(m_context.music->isPlaying()) : std::nullopt;
    for (const ControlDefinition &definition : m_definition->controls)
        if (definition.json.value(QStringLiteral("action")).toString() == QLatin1String("music"))
            if (auto *button = controlAs<PointerTarget>(definition.name))
                button->setSwitchedOn(playing);
}

void Screen::present()
{
    adoptStrayWidgets();
    showMusicState();
    updateFocusOrder();
    // The keyboard starts on the page's title line (or the bare screen), where Enter does
    // nothing until Tab has chosen a control, unless the screen's kind gave a control the
    // focus when it loaded. While a screen reader listens it starts on the page's text, which
    // the reader then reads after the page's name.
    if (QWidget *chosen = focusWidget(); !chosen || chosen == this || chosen == m_area) {
        if (m_pageText->focusPolicy() & Qt::TabFocus)
            m_pageText->setFocus(Qt::OtherFocusReason);
        else if (PointerTarget *title = titleLine())
            title->setFocus(Qt::OtherFocusReason);
        else
            m_area->setFocus(Qt::OtherFocusReason);
    }
    if (inStage(*m_definition)) {
        m_context.navigator.stage().present(this);
        hideReadTexts();
        // The window stays active, so the keyboard moves to this screen's focus here.
        if (QWidget *chosen = focusWidget())
            chosen->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A window of its own belongs to the full-screen window, so that the desktop keeps it over
    // the program (and, on Wayland, where a program cannot place its windows, centres it there).
    Stage &stage = m_context.navigator.stage();
    stage.adopt(this);
    // Centred over the program's window where the desktop lets a program place windows.
    if (stage.isVisible())
        move(stage.geometry().center() - rect().center());
    else if (QScreen *display = QGuiApplication::primaryScreen())
        move(display->availableGeometry().center() - rect().center());
    show();
    hideReadTexts();
    raise();
    activateWindow();
}

void Screen::hideReadTexts()
{
    // Showing the page announced its labels as shown; the texts the page's text reads are
    // taken back before the focus comes, or a screen reader would read them as well.
    for (const PageTextItem &item : PageText::of(*this))
        if (QWidget *widget = item.widget.data(); widget && ReadWithPage::isMarked(widget) && !(widget->focusPolicy() & Qt::TabFocus)) {
            QAccessibleEvent event(widget, QAccessible::ObjectHide);
            QAccessible::updateAccessibility(&event);
        }
}

void Screen::closeEvent(QCloseEvent *event)
{
    // The window manager's close button: the navigator decides what closes (see windowClosed).
    event->ignore();
    if (isWindow())
        m_context.navigator.windowClosed(this);
    else
        m_context.navigator.windowClosed();
}

bool Screen::focusNextPrevChild(bool next)
{
    if (isWindow())
        return QWidget::focusNextPrevChild(next);
    // Tab and Shift+Tab go round this screen's own controls; the screens beneath it in the
    // same window are out of reach.
    QWidget *start = QApplication::focusWidget();
    if (!start || !isAncestorOf(start))
        start = m_area;
    // A group of options is one stop, held by its checked option (else by the first one
    // reached): Tab leaves the group, the arrow keys move within it.
    const auto groupOf = [](QWidget *widget) {
        auto *option = qobject_cast<QRadioButton *>(widget);
        return option ? option->group() : nullptr;
    };
    const auto holdsStop = [&](QWidget *widget) {
        QButtonGroup *group = groupOf(widget);
        if (!group)
            return true;
        if (group == groupOf(start))
            return false;
        QAbstractButton *checked = group->checkedButton();
        return !checked || checked == widget || !checked->isVisibleTo(this) || !checked->isEnabled();
    };
    QWidget *candidate = start;
    do {
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (candidate != start && isAncestorOf(candidate) && (candidate->focusPolicy() & Qt::TabFocus)
            && candidate->isVisibleTo(this) && candidate->isEnabled() && holdsStop(candidate)) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    } while (candidate != start);
    return false;
}

void Screen::clicked(const QString &control)
{
    const ControlDefinition *definition = m_definition->control(control);
    const QString action = definition ? definition->json.value(QStringLiteral("action")).toString() : QString();
    if (action == QLatin1String("music")) {
        if (m_context.music)
            m_context.music->toggle();
        showMusicState();
        return;
    }
    if (action == QLatin1String("read")) {
        if (m_context.reader)
            m_context.reader->toggle(*this);
        return;
    }
    if (action == QLatin1String("glossary")) {
        m_context.navigator.showGlossary();
        return;
    }
    if (action == QLatin1String("help")) {
        help();
        if (m_definition->linksFrom(control, LinkDefinition::Event::Click).isEmpty())
            return;
    }
    followLinks(control, LinkDefinition::Event::Click);
}

void Screen::pointerMoved(const QString &, QPoint) {}

void Screen::timerTicked(const QString &timer)
{
    if (m_definition->linksFrom(timer, LinkDefinition::Event::Timer).isEmpty())
        return;
    m_timers.value(timer)->setEnabled(false);
    followLinks(timer, LinkDefinition::Event::Timer);
}

bool Screen::followLinks(const QString &control, LinkDefinition::Event event)
{
    const QList<const LinkDefinition *> links = m_definition->linksFrom(control, event);
    if (m_returnTo && event == LinkDefinition::Event::Click && !links.isEmpty()
        && links.first()->order == LinkDefinition::Order::CloseFirst) {
        Screen *back = m_returnTo;
        m_context.navigator.close(this);
        m_context.navigator.show(back);
        return true;
    }
    for (const LinkDefinition *link : links)
        m_context.navigator.follow(this, *link);
    return !links.isEmpty();
}

QString Screen::controlAt(QPoint position) const
{
    for (auto it = m_definition->controls.crbegin(); it != m_definition->controls.crend(); ++it) {
        const QWidget *widget = m_controls.value(it->name);
        if (widget && it->parent.isEmpty() && !widget->isHidden() && widget->geometry().contains(position))
            return it->name;
    }
    return {};
}

QPoint Screen::screenPosition(const QString &control, QPoint position) const
{
    const QWidget *widget = m_controls.value(control);
    return widget ? widget->mapTo(m_area, position) : position;
}

void Screen::mouseMoveEvent(QMouseEvent *event)
{
    // Places count from the design area's corner, also for moves over the black around it.
    movePointerOver(QString(), event->position().toPoint() - m_area->pos());
}

bool Screen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_area && event->type() == QEvent::MouseMove) {
        movePointerOver(QString(), static_cast<QMouseEvent *>(event)->position().toPoint());
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        auto *button = qobject_cast<QAbstractButton *>(watched);
        if (button && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !key->isAutoRepeat()) {
            button->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
