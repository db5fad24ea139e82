#pragma once

#include <QAccessibleWidget>
#include <QHash>

class QListView;

// A list of words as assistive technology sees it: a list whose entries are list items with
// their text, the marked one selected, each placed in the display's pixels, so that a
// magnifier follows the marked word at any scale. The entries' interfaces are made as they
// are asked for and let go when the list changes.
class ListAccessible : public QAccessibleWidget
{
public:
    explicit ListAccessible(QListView *list);
    ~ListAccessible() override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    // The marked entry while the list has the keyboard.
    QAccessibleInterface *focusChild() const override;
    QRect rect() const override;

    QListView *list() const;
    // The place of an entry in the display's pixels; empty when it is scrolled out of view.
    QRect entryRect(int row) const;

private:
    void forgetEntries();

    mutable QHash<int, QAccessible::Id> m_entries;
};
