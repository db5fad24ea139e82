/*
 * Turns the controls of a screen definition into widgets, timers and pointers. For a widget, the
 * control's type selects a maker that sets what is particular to that type, and widget() then
 * applies what the types share, such as place, spoken name, enabled state and visibility. Pictures
 * and label styles come from the context's content store, and rectangles and points pass through
 * Units to become pixels. The shared steps run after the maker and in a fixed order, because some
 * of them override earlier ones.
 */
#include "controlbuilder.h"

#include "base/clock.h"
#include "base/contentstore.h"
#include "base/units.h"
#include "controls/commandbutton.h"
#include "controls/framebox.h"
#include "controls/linewidget.h"
#include "controls/listbox.h"
#include "controls/picturebox.h"
#include "controls/shapewidget.h"
#include "controls/simplecombo.h"
#include "controls/textlabel.h"
#include "readaloud.h"
#include "screencontext.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// A missing font block arrives as an empty object, so each field falls back by itself: the size to
// defaultSize, and bold, underline and italic to false.
QFont fontOf(const QJsonObject &font, double defaultSize = 8.25)
{
    return Units::arial(font.value(QStringLiteral("size")).toDouble(defaultSize), font.value(QStringLiteral("bold")).toBool(),
                        font.value(QStringLiteral("underline")).toBool(), font.value(QStringLiteral("italic")).toBool());
}

// Gives the horizontal part only; a caller that needs a vertical position has to add it.
Qt::Alignment alignmentOf(const DefinitionFields &fields)
{
    const QString align = fields.choice(QStringLiteral("align"), {"left", "center", "right"}, QStringLiteral("left"));
    return align == QLatin1String("center") ? Qt::AlignHCenter : align == QLatin1String("right") ? Qt::AlignRight : Qt::AlignLeft;
}

// Colours and font of the ordinary input controls, through a style sheet so that every style honours them.
void styleInput(QWidget *widget, const DefinitionFields &fields)
{
    widget->setFont(fontOf(fields.object().value(QStringLiteral("font")).toObject()));
    // The rules carry no selector, so they hold for the widget and its child widgets alike. A red
    // text colour gives "color: #ff0000;", and since name() writes no alpha, a transparent colour
    // becomes opaque here.
    QStringList rules;
    if (fields.has(QStringLiteral("color")))
        rules << QStringLiteral("color: %1;").arg(fields.colour(QStringLiteral("color")).name());
    if (fields.has(QStringLiteral("background")))
        rules << QStringLiteral("background-color: %1;").arg(fields.colour(QStringLiteral("background")).name());
    // With neither colour given no sheet is set, and the control keeps the ordinary drawing of its
    // style.
    if (!rules.isEmpty())
        widget->setStyleSheet(rules.join(QLatin1Char(' ')));
}

} // namespace

QWidget *ControlBuilder::widget(const ControlDefinition &control, QWidget *parent)
{
    const QString &type = control.type;
    // A type that matches none of the names gets the empty place holder, not an error.
    QWidget *widget = type == QLatin1String("label")     ? label(control, parent)
                      : type == QLatin1String("picture") ? picture(control, parent)
                      : type == QLatin1String("shape")   ? shape(control, parent)
                      : type == QLatin1String("line")    ? line(control, parent)
                      : type == QLatin1String("textbox") ? textBox(control, parent)
                      : type == QLatin1String("command") ? command(control, parent)
                      : type == QLatin1String("option")  ? option(control, parent)
                      : type == QLatin1String("frame")   ? frame(control, parent)
                      : type == QLatin1String("combo")   ? combo(control, parent)
                      : type == QLatin1String("list")    ? list(control, parent)
                                                         : placeHolder(parent);
    const DefinitionFields fields = control.fields();
    // A line takes its place from its two end points. A label already has its rectangle from its
    // maker, and setting it again here could undo a size that autosize has fitted to the text.
    if (type != QLatin1String("line") && type != QLatin1String("label"))
        widget->setGeometry(Units::pixels(control.rect));
    const QString tooltip = fields.string(QStringLiteral("tooltip"));
    // The tool tip doubles as the accessible name until a spokenName, applied after it, replaces
    // it.
    if (!tooltip.isEmpty()) {
        widget->setToolTip(tooltip);
        widget->setAccessibleName(tooltip);
    }
    // Where a tool tip does not say where the control leads, screen readers hear this instead.
    if (const QString spoken = fields.string(QStringLiteral("spokenName")); !spoken.isEmpty())
        widget->setAccessibleName(spoken);
    // What a picture shows, for screen readers; a decorative one is not announced.
    widget->setAccessibleDescription(fields.string(QStringLiteral("description")));
    // Only pointer targets take the decorative flag; on other widgets the field has no effect.
    if (auto *target = qobject_cast<PointerTarget *>(widget))
        target->setDecorative(fields.flag(QStringLiteral("decorative"), false));
    widget->setEnabled(fields.flag(QStringLiteral("enabled"), true));
    // This has to follow the enabled field: with no reader in the context a read button ends up
    // disabled even if the definition enables it.
    if (fields.string(QStringLiteral("action")) == QLatin1String("read")) {
        if (m_context.reader)
            m_context.reader->prepareButton(widget);
        else
            widget->setEnabled(false);
    }
    // The explicit call matters both ways: a child made under a parent already on show stays
    // hidden until it is shown, and one hidden here stays hidden when its parent appears later.
    widget->setVisible(fields.flag(QStringLiteral("visible"), true));
    // Puts the widget above the siblings that exist so far, so controls built in the order A, B, C
    // are stacked with C on top.
    widget->raise();
    return widget;
}

QWidget *ControlBuilder::label(const ControlDefinition &control, QWidget *parent)
{
    // The style comes from the content store and not straight from the control's own fields, so
    // the path is put together by hand: for lbl01 it is "controls.lbl01".
    const DefinitionFields style(m_context.content.textStyle(control), control.file, QStringLiteral("controls.") + control.name);
    auto *label = new TextLabel(parent);
    label->setGeometry(Units::pixels(control.rect));
    // Labels without a font size get 15.75, where the other controls that use fontOf() get 8.25.
    label->setTextFont(fontOf(style.object().value(QStringLiteral("font")).toObject(), 15.75));
    label->setColor(style.colour(QStringLiteral("color"), Qt::black));
    label->setBackground(style.colour(QStringLiteral("background")));
    label->setAlignment(alignmentOf(style));
    label->setWordWrap(style.flag(QStringLiteral("wrap"), true));
    label->setBorder(style.flag(QStringLiteral("border"), false));
    label->setHalo(style.flag(QStringLiteral("halo"), false));
    label->setText(style.string(QStringLiteral("text")));
    // Comes last, when the font, the wrapping, the border and the text that decide the fitted size
    // are all in place.
    label->setAutoSize(style.flag(QStringLiteral("autosize"), false));
    return label;
}

QWidget *ControlBuilder::picture(const ControlDefinition &control, QWidget *parent)
{
    const DefinitionFields fields = control.fields();
    auto *picture = new PictureBox(parent);
    // The size is needed before widget() sets the full geometry, because the picture is requested
    // from the store at exactly this size.
    picture->resize(Units::pixels(control.rect).size());
    picture->setStretch(fields.flag(QStringLiteral("stretch"), true));
    picture->setBorder(fields.flag(QStringLiteral("border"), false));
    fields.choice(QStringLiteral("root"), {"program", "current"}, QStringLiteral("program"));
    const QString image = fields.string(QStringLiteral("image"));
    // A picture control may name no image and then starts empty; a name for which the store has no
    // picture is reported against the image field.
    if (!image.isEmpty()) {
        const QImage art = m_context.content.picture(image, picture->size(), picture->devicePixelRatioF());
        if (art.isNull())
            fields.fail(QStringLiteral("image"), QStringLiteral("names no picture of the definitions"));
        picture->setPicture(art);
    }
    return picture;
}

QWidget *ControlBuilder::shape(const ControlDefinition &control, QWidget *parent)
{
    const DefinitionFields fields = control.fields();
    auto *shape = new ShapeWidget(parent);
    const QString kind = fields.choice(QStringLiteral("shape"), {"rectangle", "circle", "oval"}, QStringLiteral("rectangle"));
    shape->setShape(kind == QLatin1String("circle") ? ShapeWidget::Shape::Circle
                    : kind == QLatin1String("oval") ? ShapeWidget::Shape::Oval
                                                    : ShapeWidget::Shape::Rectangle);
    shape->setFill(fields.colour(QStringLiteral("fill")));
    // Colour and width are read for style "none" too, but NoPen then draws no outline.
    const QString style = fields.choice(QStringLiteral("borderStyle"), {"solid", "dotted", "none"}, QStringLiteral("solid"));
    shape->setOutline(fields.colour(QStringLiteral("borderColor"), Qt::black), fields.integer(QStringLiteral("borderWidth"), 1),
                      style == QLatin1String("dotted") ? Qt::DotLine : style == QLatin1String("none") ? Qt::NoPen : Qt::SolidLine);
    return shape;
}

QWidget *ControlBuilder::line(const ControlDefinition &control, QWidget *parent)
{
    // The two ends are converted to pixels separately, and the control's rectangle plays no part.
    const DefinitionFields fields = control.fields();
    return new LineWidget(Units::pixels(fields.point(QStringLiteral("from"))), Units::pixels(fields.point(QStringLiteral("to"))),
                          fields.integer(QStringLiteral("width"), 1), fields.colour(QStringLiteral("color"), Qt::black), parent);
}

QWidget *ControlBuilder::textBox(const ControlDefinition &control, QWidget *parent)
{
    const DefinitionFields fields = control.fields();
    const QString text = fields.string(QStringLiteral("text"));
    // One control type yields two unrelated widget classes, so code that looks the box up must
    // expect a QPlainTextEdit when multiline is set and a QLineEdit otherwise. Alignment is read
    // only for the single line, the scroll bar only for the multiline box.
    if (fields.flag(QStringLiteral("multiline"), false)) {
        auto *box = new QPlainTextEdit(parent);
        // Works on a copy because text is const; "a\r\nb" becomes "a\nb", two lines with one break
        // between them.
        box->setPlainText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
        box->setReadOnly(fields.flag(QStringLiteral("readonly"), false));
        // The bar is either always or never there, so the width at which the lines wrap does not
        // change as the text grows.
        const bool scroll = fields.choice(QStringLiteral("scrollbar"), {"none", "vertical"}, QStringLiteral("none")) == QLatin1String("vertical");
        box->setVerticalScrollBarPolicy(scroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        // The lines wrap at the box's width, so a sideways scroll bar has nothing to show.
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        styleInput(box, fields);
        return box;
    }
    auto *box = new QLineEdit(text, parent);
    box->setReadOnly(fields.flag(QStringLiteral("readonly"), false));
    // setAlignment() replaces the whole alignment, so without the vertical flag the text would
    // lose its place in the middle of the box.
    box->setAlignment(alignmentOf(fields) | Qt::AlignVCenter);
    styleInput(box, fields);
    return box;
}

QWidget *ControlBuilder::command(const ControlDefinition &control, QWidget *parent)
{
    const DefinitionFields fields = control.fields();
    auto *button = new CommandButton(fields.string(QStringLiteral("text")), parent);
    styleInput(button, fields);
    return button;
}

QWidget *ControlBuilder::option(const ControlDefinition &control, QWidget *parent)
{
    const DefinitionFields fields = control.fields();
    auto *button = new QRadioButton(fields.string(QStringLiteral("text")), parent);
    // Qt keeps radio buttons with the same parent exclusive, so the parent decides which options
    // form a group. If two of them are marked as checked, the one built last stays checked.
    button->setChecked(fields.flag(QStringLiteral("checked"), false));
    styleInput(button, fields);
    return button;
}

QWidget *ControlBuilder::frame(const ControlDefinition &control, QWidget *parent)
{
    const DefinitionFields fields = control.fields();
    auto *frame = new FrameBox(parent);
    frame->setFont(fontOf(fields.object().value(QStringLiteral("font")).toObject()));
    frame->setCaption(fields.string(QStringLiteral("text")));
    // The colours go to the frame itself and not through styleInput(), whose sheet would also
    // reach any widgets placed inside the frame.
    frame->setColors(fields.colour(QStringLiteral("color"), Qt::black), fields.colour(QStringLiteral("background")));
    frame->setBorder(fields.flag(QStringLiteral("border"), true));
    return frame;
}

QWidget *ControlBuilder::combo(const ControlDefinition &control, QWidget *parent)
{
    const DefinitionFields fields = control.fields();
    auto *combo = new SimpleCombo(parent);
    fields.choice(QStringLiteral("root"), {"program", "current"}, QStringLiteral("program"));
    // Only the typing line is filled; no entries are added here.
    combo->typingLine()->setText(fields.string(QStringLiteral("text")));
    styleInput(combo, fields);
    return combo;
}

QWidget *ControlBuilder::list(const ControlDefinition &control, QWidget *parent)
{
    auto *list = new ListBox(parent);
    // Sets font and colours only; the list gets no entries here.
    styleInput(list, control.fields());
    return list;
}

QWidget *ControlBuilder::placeHolder(QWidget *parent)
{
    // The place of a globe or a film: its screen kind puts the real widget there.
    auto *widget = new QWidget(parent);
    // Clicks and moves pass through to whatever lies beneath. As unknown types also end here,
    // their area does not block the mouse either.
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    return widget;
}

ClockTimer *ControlBuilder::timer(const ControlDefinition &control)
{
    const DefinitionFields fields = control.fields();
    ClockTimer *timer = m_context.clock.createTimer(&m_screen);
    timer->setObjectName(control.name);
    timer->setInterval(fields.integer(QStringLiteral("interval"), 0));
    // Enabled last, so that a timer that runs from the start already has its interval. A
    // definition that leaves the field out gets a running timer.
    timer->setEnabled(fields.flag(QStringLiteral("enabled"), true));
    return timer;
}

// No window is at hand here, so the ratio is the application's, which Qt takes from the display
// with the highest one.
QCursor ControlBuilder::cursor(const ControlDefinition &pointerPicture)
{
    const DefinitionFields fields = pointerPicture.fields();
    // The pointer is drawn in the display's own pixels, at the layout's 32 x 32 scaled like
    // everything else. The window system takes its picture and hot spot pixel for pixel, so
    // both are given in display pixels.
    const qreal ratio = qGuiApp->devicePixelRatio();
    QImage image = m_context.content.picture(fields.string(QStringLiteral("image")), QSize(32, 32), ratio);
    if (image.isNull())
        fields.fail(QStringLiteral("image"), QStringLiteral("a pointer needs a picture"));
    // At ratio 2 the pointer is 64 x 64 pixels. Marked as ratio 1 it counts as 64 x 64, in the
    // same units as the hot spot below, and not as 32 x 32 at double density.
    image.setDevicePixelRatio(1.0);
    // The middle of the 32 x 32 layout square, unless the definition names another point.
    QPoint hotSpot(16, 16);
    if (fields.has(QStringLiteral("hotspot")))
        hotSpot = fields.point(QStringLiteral("hotspot"));
    // The definition gives the point in layout pixels. At ratio 1.5 the default (16, 16) becomes
    // (24, 24), and (5, 5) becomes (7.5, 7.5), rounded to (8, 8).
    hotSpot = (QPointF(hotSpot) * ratio).toPoint();
    return QCursor(QPixmap::fromImage(image), hotSpot.x(), hotSpot.y());
}
