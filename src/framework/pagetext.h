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
    int row = 0;              // items of one row (a figure's name and value) share it
    QString keyboardText;     // what a screen reader reads instead (keys for a mouse's instruction)
};

namespace PageText {

// The page's text items of a built screen, in reading order; hidden controls and
// decorative pictures are left out.
QList<PageTextItem> of(const Screen &screen);

// The page as a screen reader reads it, in one text: the items in reading order, those of
// one row joined ("Diameter: 120 536 km"), each row ended as a sentence so that a heading
// without a full stop does not run into the next line; " : " is written as ": ". A label's
// instruction for the mouse is read in its form for the keys.
QString readingOf(const QList<PageTextItem> &items);

// A name or a text in the form a screen reader should say: no blank before a colon, " / "
// as "of" ("MUZIEK : aan / uit" is "MUZIEK: aan of uit"), units and symbols in words by the
// spoken-word table when one is set; what is drawn stays as it is.
QString spokenForm(const QString &text);

// The table that turns units and symbols into words ("km" into "kilometer"), as reading
// aloud says them; none: they stay as written.
void setSpokenWords(QString (*words)(const QString &));

// A page's name as a screen reader announces it when the page comes: "SATURNUS,
// 1. Ontstaan en evolutie." (see nameOf).
QString spokenNameOf(const ScreenDefinition &definition);

// A page's name for screen readers: its subject and its defined title line
// ("MARS - 2. Baan en rotatie."), or whichever of the two it has; a page without a title
// line may have a name of its own (the definition's "pageName": "SATURNUS - inleiding").
QString nameOf(const ScreenDefinition &definition);

// How a button that leads to the page names it ("het HOOFDMENU", or else its spoken name).
QString destinationOf(const ScreenDefinition &definition);

// The screen's subject as the window's caption names it ("MARS"), empty for a caption
// without one.
QString subjectOf(const QString &caption);

} // namespace PageText
