#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class Screen;
struct ScreenDefinition;

// What a page says, in the order a reader's eye goes over it: the title line first, then
// every shown paragraph and every picture that carries content, by its short description.
// The screen reader's reading order and reading aloud both come from here.
struct PageTextItem
{
    enum class Kind { Title, Paragraph, Picture };

    Kind kind = Kind::Paragraph;
    QString text;             // the label's text, or the picture's description
    QString control;          // the control's name in the definition
    QPointer<QWidget> widget; // the control on the page
};

namespace PageText {

// The page's text items of a built screen, in reading order; hidden controls and
// decorative pictures are left out.
QList<PageTextItem> of(const Screen &screen);

// A page's name for screen readers: its subject and its defined title line
// ("MARS - 2. Baan en rotatie."), or whichever of the two it has.
QString nameOf(const ScreenDefinition &definition);

// The screen's subject as the window's caption names it ("MARS"), empty for a caption
// without one.
QString subjectOf(const QString &caption);

} // namespace PageText
