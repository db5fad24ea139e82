/*
 * Keeps a frame around whichever control inside the area has the keyboard focus. A focus change
 * picks the target through follow(), and place() then decides whether and where the frame shows.
 * Changes of keyboard use and the target's own moves, resizes, shows and hides lead back to
 * place().
 */
#include "focusframe.h"

#include "focusarea.h"
#include "keyboarduse.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

FocusFrame::FocusFrame(QWidget *area) : QWidget(area), m_area(area)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        // Focus outside the area, or on the area itself, leaves no target and so hides the frame.
        follow(now && now != m_area && now != this && m_area->isAncestorOf(now) ? now : nullptr);
    });
    connect(&KeyboardUse::instance(), &KeyboardUse::activeChanged, this, [this] { place(); });
}

void FocusFrame::follow(QWidget *widget)
{
    if (m_target == widget)
        return;
    // The old target's filter must go first, or its moves would still reach this frame.
    if (m_target)
        m_target->removeEventFilter(this);
    m_target = widget;
    if (m_target)
        m_target->installEventFilter(this);
    place();
}

void FocusFrame::place()
{
    if (!m_target || !m_target->isVisible() || !KeyboardUse::instance().active()) {
        hide();
        return;
    }
    QRect own = m_target->rect();
    // A control may narrow the frame to a part of itself; an empty part, as PageTextView gives,
    // means no frame.
    if (const auto *shaped = dynamic_cast<const FocusArea *>(m_target.data()))
        own = shaped->focusArea();
    if (own.isEmpty()) {
        hide();
        return;
    }
    const QRect box = own.translated(m_target->mapTo(m_area, QPoint(0, 0)));
    // A control at 10, 10 of 100 by 30 gets a frame at 6, 6 of 108 by 38.
    setGeometry(box.adjusted(-Margin, -Margin, Margin, Margin));
    raise();
    show();
    update();
}

bool FocusFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_target) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            place();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half the pen's width of 2.5, so the dark ring covers 0 to 2.5 pixels from the edge and is
    // not cut off.
    const QRectF outer = QRectF(rect()).adjusted(1.25, 1.25, -1.25, -1.25);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 40, 160), 2.5));
    painter.drawRoundedRect(outer, 4, 4);
    painter.setPen(QPen(QColor(255, 255, 255), 2.0));
    // This line runs 3.5 pixels in and is 2 wide, so it covers 2.5 to 4.5 and touches the dark
    // ring without a gap.
    painter.drawRoundedRect(outer.adjusted(2.25, 2.25, -2.25, -2.25), 3, 3);
}
