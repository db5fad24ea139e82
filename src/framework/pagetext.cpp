#include "pagetext.h"

#include "controls/textlabel.h"
#include "readingorder.h"
#include "screen.h"

#include <algorithm>

QList<PageTextItem> PageText::of(const Screen &screen)
{
    QList<PageTextItem> items;
    QList<QRect> boxes;
    const ScreenDefinition &definition = screen.definition();
    for (const ControlDefinition &control : definition.controls) {
        QWidget *widget = screen.control(control.name);
        if (!widget || !widget->isVisibleTo(screen.area()))
            continue;
        PageTextItem item;
        item.control = control.name;
        item.widget = widget;
        if (auto *label = qobject_cast<TextLabel *>(widget)) {
            item.text = label->text().simplified();
            item.kind = control.json.value(QStringLiteral("style")).toString() == QLatin1String("title") ? PageTextItem::Kind::Title
                                                                                                      : PageTextItem::Kind::Paragraph;
        } else if (control.type == QLatin1String("picture") || control.type == QLatin1String("canvas3d")) {
            item.text = control.json.value(QStringLiteral("description")).toString().simplified();
            item.kind = PageTextItem::Kind::Picture;
        }
        if (item.text.isEmpty())
            continue;
        items.append(item);
        boxes.append(QRect(widget->mapTo(screen.area(), QPoint(0, 0)), widget->size()));
    }
    QList<PageTextItem> ordered;
    for (int index : ReadingOrder::sort(boxes))
        ordered.append(items.at(index));
    // The title line is read first wherever it stands.
    std::stable_partition(ordered.begin(), ordered.end(), [](const PageTextItem &item) { return item.kind == PageTextItem::Kind::Title; });
    return ordered;
}

QString PageText::subjectOf(const QString &caption)
{
    const qsizetype dash = caption.lastIndexOf(QLatin1String(" - "));
    return dash < 0 ? QString() : caption.mid(dash + 3).simplified();
}

QString PageText::nameOf(const ScreenDefinition &definition)
{
    const QString subject = subjectOf(definition.caption);
    QString title;
    for (const ControlDefinition &control : definition.controls)
        if (control.type == QLatin1String("label") && control.json.value(QStringLiteral("style")).toString() == QLatin1String("title")) {
            title = control.json.value(QStringLiteral("text")).toString().simplified();
            break;
        }
    if (!subject.isEmpty() && !title.isEmpty())
        return subject + QStringLiteral(" - ") + title;
    if (!title.isEmpty())
        return title;
    return subject.isEmpty() ? definition.caption.simplified() : subject;
}
