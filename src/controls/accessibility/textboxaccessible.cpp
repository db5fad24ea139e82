/*
 * Lets assistive technology read, select and edit the text of a QLineEdit or a QPlainTextEdit
 * through one interface. Nearly every method asks line() first and box() second, and takes the
 * branch of the one that is not null. Reading goes through allText(), whose length also bounds the
 * offsets that come in. Inserting and deleting both end in replaceText(). Places are worked out in
 * the widget's own pixels and converted to the display's at the end.
 */
#include "textboxaccessible.h"

#include "displayrect.h"
#include "spokenform.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>

TextBoxAccessible::TextBoxAccessible(QWidget *box) : QAccessibleWidget(box, QAccessible::EditableText) {}

// Null when the widget is not a line, which is how the other methods tell the two kinds apart.
QLineEdit *TextBoxAccessible::line() const
{
    return qobject_cast<QLineEdit *>(widget());
}

QPlainTextEdit *TextBoxAccessible::box() const
{
    return qobject_cast<QPlainTextEdit *>(widget());
}

QString TextBoxAccessible::allText() const
{
    // A line in any echo mode but Normal gives an empty text, so what was typed is not read out
    // and characterCount() is 0.
    if (QLineEdit *edit = line())
        return edit->echoMode() == QLineEdit::Normal ? edit->text() : QString();
    return box() ? box()->toPlainText() : QString();
}

bool TextBoxAccessible::readOnly() const
{
    return line() ? line()->isReadOnly() : box() && box()->isReadOnly();
}

void *TextBoxAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    // While the box is read-only the editing interface is withheld, so a client finds text it can
    // read but not change.
    if (type == QAccessible::EditableTextInterface && !readOnly())
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State TextBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !readOnly();
    state.readOnly = readOnly();
    state.multiLine = box() != nullptr;
    state.selectableText = true;
    return state;
}

QRect TextBoxAccessible::rect() const
{
    return Accessibility::onDisplay(widget());
}

QString TextBoxAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return allText();
    // "Mijn naam is :" is heard as "Mijn naam is:".
    if (kind == QAccessible::Name)
        return Accessibility::spoken(QAccessibleWidget::text(kind));
    return QAccessibleWidget::text(kind);
}

void TextBoxAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    // There is one selection at most, number 0; any other number gets the empty range 0 to 0.
    if (selectionIndex != 0)
        return;
    if (QLineEdit *edit = line()) {
        // Without a selection selectionStart() is -1, so the zeros set above are left standing.
        if (edit->hasSelectedText()) {
            *startOffset = edit->selectionStart();
            *endOffset = edit->selectionEnd();
        }
    } else if (QPlainTextEdit *edit = box()) {
        *startOffset = edit->textCursor().selectionStart();
        *endOffset = edit->textCursor().selectionEnd();
    }
}

int TextBoxAccessible::selectionCount() const
{
    if (QLineEdit *edit = line())
        return edit->hasSelectedText() ? 1 : 0;
    return box() && box()->textCursor().hasSelection() ? 1 : 0;
}

void TextBoxAccessible::addSelection(int startOffset, int endOffset)
{
    // Only one selection can exist, so adding one replaces the one that is there.
    setSelection(0, startOffset, endOffset);
}

void TextBoxAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    if (QLineEdit *edit = line())
        edit->deselect();
    else if (QPlainTextEdit *edit = box()) {
        // textCursor() hands out a copy; the change shows only after setTextCursor(). Clearing
        // leaves the caret where it was.
        QTextCursor cursor = edit->textCursor();
        cursor.clearSelection();
        edit->setTextCursor(cursor);
    }
}

void TextBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    const int count = characterCount();
    startOffset = qBound(0, startOffset, count);
    endOffset = qBound(0, endOffset, count);
    if (QLineEdit *edit = line()) {
        // The length may be negative: from 5 to 2 gives -3, which selects characters 2 to 5 with
        // the caret at 2.
        edit->setSelection(startOffset, endOffset - startOffset);
    } else if (QPlainTextEdit *edit = box()) {
        QTextCursor cursor = edit->textCursor();
        cursor.setPosition(startOffset);
        // The first position sets the anchor and this one moves only the caret, so here too a
        // range from 5 to 2 leaves the caret at 2.
        cursor.setPosition(endOffset, QTextCursor::KeepAnchor);
        edit->setTextCursor(cursor);
    }
}

int TextBoxAccessible::cursorPosition() const
{
    if (QLineEdit *edit = line())
        return edit->cursorPosition();
    return box() ? box()->textCursor().position() : 0;
}

void TextBoxAccessible::setCursorPosition(int position)
{
    // The count itself is allowed: it is the place after the last character.
    position = qBound(0, position, characterCount());
    if (QLineEdit *edit = line()) {
        edit->setCursorPosition(position);
    } else if (QPlainTextEdit *edit = box()) {
        QTextCursor cursor = edit->textCursor();
        cursor.setPosition(position);
        edit->setTextCursor(cursor);
    }
}

QString TextBoxAccessible::text(int startOffset, int endOffset) const
{
    const QString text = allText();
    startOffset = qBound(0, startOffset, int(text.size()));
    // The end is bounded from the start upwards, so the length is never negative: 8 to 3 in a text
    // of 10 becomes 8 to 8 and gives an empty string.
    endOffset = qBound(startOffset, endOffset, int(text.size()));
    return text.mid(startOffset, endOffset - startOffset);
}

int TextBoxAccessible::characterCount() const
{
    return int(allText().size());
}

QRect TextBoxAccessible::characterRect(int offset) const
{
    // An offset equal to the count stays valid, since a caret at the end of the text needs a place
    // too.
    offset = qBound(0, offset, characterCount());
    if (QLineEdit *edit = line()) {
        // The line's text starts where its caret stands at the first character.
        const QString text = allText();
        const QFontMetrics metrics = edit->fontMetrics();
        const int start = edit->cursorPositionAt(QPoint(0, edit->height() / 2)) == 0
                              ? edit->contentsRect().left() + edit->textMargins().left() + 2
                              : 0;
        const int x = start + metrics.horizontalAdvance(text.left(offset));
        // After the last character there is nothing to measure, so the place is one pixel wide.
        const int width = offset < text.size() ? metrics.horizontalAdvance(text.at(offset)) : 1;
        const int top = (edit->height() - metrics.height()) / 2;
        return Accessibility::onDisplay(edit, QRect(x, top, width, metrics.height()));
    }
    if (QPlainTextEdit *edit = box()) {
        // A cursor of its own on the document, so that measuring does not move the user's caret.
        QTextCursor cursor(edit->document());
        cursor.setPosition(offset);
        QRect caret = edit->cursorRect(cursor);
        if (offset < characterCount()) {
            cursor.setPosition(offset + 1);
            const QRect next = edit->cursorRect(cursor);
            // The character reaches to the caret place after it, but only on the same line. At a
            // line's end the next place lies lower, and the plain caret rectangle is kept.
            if (next.top() == caret.top())
                caret.setRight(next.left());
        }
        // cursorRect() counts from the viewport, not from the box with its frame, so the viewport
        // is the widget to convert from.
        return Accessibility::onDisplay(edit->viewport(), caret);
    }
    return {};
}

int TextBoxAccessible::offsetAtPoint(const QPoint &point) const
{
    // The point comes in the display's pixels.
    if (!rect().contains(point))
        return -1;
    const QPoint local = Accessibility::fromDisplay(widget(), point);
    if (QLineEdit *edit = line())
        return edit->cursorPositionAt(local);
    // cursorForPosition() also expects viewport pixels, so the point is moved from the box to the
    // viewport first.
    if (QPlainTextEdit *edit = box())
        return edit->cursorForPosition(edit->viewport()->mapFrom(edit, local)).position();
    return -1;
}

void TextBoxAccessible::scrollToSubstring(int startIndex, int)
{
    if (QPlainTextEdit *edit = box()) {
        QTextCursor cursor = edit->textCursor();
        cursor.setPosition(qBound(0, startIndex, characterCount()));
        // ensureCursorVisible() scrolls to the box's own caret, so the caret has to be moved to
        // the start of the substring first.
        edit->setTextCursor(cursor);
        edit->ensureCursorVisible();
    }
}

QString TextBoxAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    Q_UNUSED(offset);
    // The whole text counts as one run without attributes, whichever offset was asked for.
    return {};
}

void TextBoxAccessible::deleteText(int startOffset, int endOffset)
{
    // Deleting is replacing the range with nothing.
    replaceText(startOffset, endOffset, QString());
}

void TextBoxAccessible::insertText(int offset, const QString &text)
{
    // An empty range, such as 4 to 4, removes nothing and only inserts.
    replaceText(offset, offset, text);
}

void TextBoxAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    // Asked again here, because a client may hold the editing interface from before the box became
    // read-only.
    if (readOnly())
        return;
    const QString old = allText();
    startOffset = qBound(0, startOffset, int(old.size()));
    endOffset = qBound(startOffset, endOffset, int(old.size()));
    if (QLineEdit *edit = line()) {
        // Through the line's own editing, so that its text-changed signals reach the screen.
        edit->setSelection(startOffset, endOffset - startOffset);
        // insert() replaces the selection made above; with an empty range it inserts at the caret.
        edit->insert(text);
    } else if (QPlainTextEdit *edit = box()) {
        QTextCursor cursor = edit->textCursor();
        cursor.setPosition(startOffset);
        cursor.setPosition(endOffset, QTextCursor::KeepAnchor);
        // The cursor is a copy but edits the document itself, so no setTextCursor() is needed. The
        // selected range is removed before the text goes in.
        cursor.insertText(text);
    }
}
