/*
 * Gathers the texts a built screen shows, joins them into what a screen reader says, and works out
 * page names from screen definitions. The function of() reads the widgets, orders them by their
 * boxes and numbers their rows; readingOf() relies on that order and those numbers to place its
 * full stops. Spoken results pass through spokenForm(), which applies the one word table shared by
 * the whole program, while nameOf() and subjectOf() return names without those substitutions.
 */
#include "pagetext.h"

#include "controls/textlabel.h"
#include "readingorder.h"
#include "screen.h"

#include <QCoreApplication>
#include <algorithm>

QList<PageTextItem> PageText::of(const Screen &screen)
{
    QList<PageTextItem> items;
    QList<QRect> boxes;
    const ScreenDefinition &definition = screen.definition();
    for (const ControlDefinition &control : definition.controls) {
        QWidget *widget = screen.control(control.name);
        // Visibility is asked relative to the design area, so a page that is itself still hidden
        // yields its items; a control hidden on its own or inside a hidden parent drops out.
        if (!widget || !widget->isVisibleTo(screen.area()))
            continue;
        PageTextItem item;
        item.control = control.name;
        item.widget = widget;
        if (auto *label = qobject_cast<TextLabel *>(widget)) {
            item.text = label->text().simplified();
            item.keyboardText = control.json.value(QStringLiteral("keyboardText")).toString().simplified();
            item.kind = control.json.value(QStringLiteral("style")).toString() == QLatin1String("title") ? PageTextItem::Kind::Title
                                                                                                      : PageTextItem::Kind::Paragraph;
        } else if (control.type == QLatin1String("picture") || control.type == QLatin1String("canvas3d")) {
            item.text = control.json.value(QStringLiteral("description")).toString().simplified();
            item.kind = PageTextItem::Kind::Picture;
        }
        if (item.text.isEmpty())
            continue;
        items.append(item);
        // Boxes and items grow together, so an index into one fits the other. Mapping to the
        // design area makes controls inside a frame comparable with those outside it.
        boxes.append(QRect(widget->mapTo(screen.area(), QPoint(0, 0)), widget->size()));
    }
    QList<PageTextItem> ordered;
    const QList<QList<int>> rows = ReadingOrder::rows(boxes);
    for (int row = 0; row < rows.size(); ++row)
        for (int index : rows.at(row)) {
            ordered.append(items.at(index));
            ordered.last().row = row;
        }
    // The title line is read first wherever it stands.
    std::stable_partition(ordered.begin(), ordered.end(), [](const PageTextItem &item) { return item.kind == PageTextItem::Kind::Title; });
    return ordered;
}

QString PageText::readingOf(const QList<PageTextItem> &items)
{
    QString reading;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const PageTextItem &item = items.at(i);
        reading += spokenForm(item.keyboardText.isEmpty() ? item.text : item.keyboardText);
        // A title ends its sentence whatever its row: it was moved to the front but kept its row
        // number, so the item now after it may have the same one. Two items of row 3, "Diameter:"
        // and "120 536 km", give "Diameter: 120 536 km." with one stop.
        const bool rowEnds = i + 1 == items.size() || items.at(i + 1).row != item.row || item.kind == PageTextItem::Kind::Title;
        if (rowEnds && !reading.isEmpty() && !QStringLiteral(".!?:;").contains(reading.back()))
            reading += QLatin1Char('.');
        if (i + 1 < items.size())
            reading += QLatin1Char(' ');
    }
    return reading;
}

namespace {
QString (*s_spokenWords)(const QString &) = nullptr;
}

void PageText::setSpokenWords(QString (*words)(const QString &))
{
    s_spokenWords = words;
}

QString PageText::spokenForm(const QString &text)
{
    // White space shrinks to single blanks first, so the patterns below also match around a line
    // break.
    QString spoken = text.simplified();
    spoken.replace(QLatin1String(" :"), QLatin1String(":"));
    //: The word read for a slash between two choices ("aan / uit" is read "aan of uit").
    spoken.replace(QLatin1String(" / "), QLatin1Char(' ') + QCoreApplication::translate("PageText", "of") + QLatin1Char(' '));
    return s_spokenWords ? s_spokenWords(spoken).simplified() : spoken;
}

QString PageText::spokenNameOf(const ScreenDefinition &definition)
{
    QString name = nameOf(definition);
    // "SATURNUS - 1. Ontstaan": the dash is a pause, not a word.
    name.replace(QLatin1String(" - "), QLatin1String(", "));
    return spokenForm(name);
}

QString PageText::subjectOf(const QString &caption)
{
    const qsizetype dash = caption.lastIndexOf(QLatin1String(" - "));
    // The last dash counts: "A - B - MARS" gives "MARS", skipping the three characters of the
    // separator.
    return dash < 0 ? QString() : caption.mid(dash + 3).simplified();
}

QString PageText::nameOf(const ScreenDefinition &definition)
{
    const QString subject = subjectOf(definition.caption);
    QString title;
    // Only the first title label counts, and its text comes from the definition, so a page can be
    // named before its screen is built.
    for (const ControlDefinition &control : definition.controls)
        if (control.type == QLatin1String("label") && control.json.value(QStringLiteral("style")).toString() == QLatin1String("title")) {
            title = control.json.value(QStringLiteral("text")).toString().simplified();
            break;
        }
    // A page without a title line has a name of its own ("SATURNUS - inleiding").
    if (const QString own = definition.json.value(QStringLiteral("pageName")).toString().simplified(); title.isEmpty() && !own.isEmpty())
        return own;
    if (!subject.isEmpty() && !title.isEmpty())
        return subject + QStringLiteral(" - ") + title;
    if (!title.isEmpty())
        return title;
    return subject.isEmpty() ? definition.caption.simplified() : subject;
}

QString PageText::destinationOf(const ScreenDefinition &definition)
{
    const QString destination = definition.json.value(QStringLiteral("destinationName")).toString().simplified();
    // A destination name keeps its dashes, whereas the page name used in its absence has them
    // turned into commas.
    return destination.isEmpty() ? spokenNameOf(definition) : spokenForm(destination);
}
