#pragma once

#include <QAccessibleWidget>

class PageTextView;

// A page's text as assistive technology sees it: a read-only text with a caret, the whole
// page as one line so that a screen reader reads all of it when the page comes, sentences
// and words by Qt's text boundaries, placed over the design area in the display's pixels.
class PageTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit PageTextAccessible(PageTextView *view);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QRect rect() const override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString text(QAccessible::Text kind) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    PageTextView *view() const;
};
