/*
 * Marks the widget being read aloud: a range of text in a label or a plain text box gets the lit
 * background, and another widget that has a parent gets a frame laid over it. Each change goes
 * through show(), which puts out the old mark where needed and remembers the new widget, so that
 * hide() can undo it later. Both the widget and the frame are held by guarded pointers, because a
 * page may be destroyed while something on it is lit.
 */
#include "readinglight.h"

#include "controls/textlabel.h"

#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>

namespace {

// How far the outline lies around its control, and how thick it is, in pixels.
constexpr int OutlineGap = 2;
constexpr int OutlineWidth = 4;

// A frame in the light's colour, laid over a control; clicks go through it.
class Outline : public QWidget
{
public:
    explicit Outline(QWidget *around) : QWidget(around->parentWidget())
    {
        setObjectName(QStringLiteral("readingOutline"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        // Around the control, or along the page's edges for a picture that fills the page.
        const int margin = OutlineGap + OutlineWidth;
        // With a margin of 6, a control at (10, 10) of 100 by 50 gets a frame at (4, 4) of 112 by
        // 62. The coordinates are the parent's, since the frame is the control's sibling.
        setGeometry(around->geometry().adjusted(-margin, -margin, margin, margin) & parentWidget()->rect());
        raise();
        show();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QPen pen(TextLabel::litBackground(), OutlineWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // A pen paints half its width on either side of the path; without this inset the outer 2
        // pixels would be cut off.
        const qreal half = OutlineWidth / 2.0;
        painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
    }
};

void scrollIntoView(TextLabel *label)
{
    for (QWidget *parent = label->parentWidget(); parent; parent = parent->parentWidget()) {
        auto *area = qobject_cast<QScrollArea *>(parent);
        if (!area || !area->widget())
            continue;
        const QRect lit = label->litRect();
        const QPoint centre = label->mapTo(area->widget(), lit.center());
        // Half the size plus 8 on each side of the centre asks for the whole sentence with a small
        // border.
        area->ensureVisible(centre.x(), centre.y(), lit.width() / 2 + 8, lit.height() / 2 + 8);
        return;
    }
}

void lightText(QPlainTextEdit *box, qsizetype start, qsizetype length)
{
    QList<QTextEdit::ExtraSelection> lit;
    if (length > 0) {
        QTextEdit::ExtraSelection sentence;
        sentence.cursor = QTextCursor(box->document());
        sentence.cursor.setPosition(int(start));
        sentence.cursor.setPosition(int(start + length), QTextCursor::KeepAnchor);
        sentence.format.setBackground(TextLabel::litBackground());
        sentence.format.setForeground(Qt::white);
        lit.append(sentence);
    }
    // This replaces the box's whole list, so an empty one clears the light; the text and the
    // user's own cursor stay untouched.
    box->setExtraSelections(lit);
}

} // namespace

ReadingLight::~ReadingLight()
{
    hide();
}

void ReadingLight::show(QWidget *widget, qsizetype start, qsizetype length)
{
    // The same picture shown again keeps its frame, while a text is cleared first because its
    // range may differ.
    if (widget != m_lit || qobject_cast<TextLabel *>(widget) || qobject_cast<QPlainTextEdit *>(widget))
        hide();
    m_lit = widget;
    if (!widget)
        return;
    if (auto *label = qobject_cast<TextLabel *>(widget)) {
        label->setLitRange(int(start), int(length));
        scrollIntoView(label);
    } else if (auto *box = qobject_cast<QPlainTextEdit *>(widget)) {
        lightText(box, start, length);
    } else if (!m_outline && widget->parentWidget()) {
        m_outline = new Outline(widget);
    }
}

void ReadingLight::hide()
{
    if (auto *label = qobject_cast<TextLabel *>(m_lit.data()))
        label->setLitRange(-1, 0);
    else if (auto *box = qobject_cast<QPlainTextEdit *>(m_lit.data()))
        lightText(box, 0, 0);
    // The frame may already have gone with its parent; the pointer is then null and deleting it
    // does nothing.
    delete m_outline.data();
    m_lit = nullptr;
}

QWidget *ReadingLight::outline() const
{
    return m_outline.data();
}
