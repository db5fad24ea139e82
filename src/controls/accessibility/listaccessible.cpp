/*
 * Presents a list view to assistive technology, making an interface for an entry only when child
 * is asked for it. Qt's registry holds the entries and m_entries keeps their ids by row, so a row
 * gives the same interface until the model is reset or rows come or go. Then forgetEntries deletes
 * them all, as the row numbers may have shifted. An entry keeps just its row and a pointer to the
 * list, and reads its text, state and place afresh, so the entries must be gone before the list
 * is.
 */
#include "listaccessible.h"

#include "displayrect.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <utility>
#include <QListView>

namespace {

// One entry of the list.
class EntryAccessible : public QAccessibleInterface
{
public:
    EntryAccessible(ListAccessible *list, int row) : m_list(list), m_row(row) {}

    // Text and state ask this before they touch the model, so a row beyond the end gives an empty
    // name and a blank state.
    bool isValid() const override { return m_list->list() && m_row < m_list->childCount(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_list->window(); }
    QAccessibleInterface *parent() const override { return m_list; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return m_list->entryRect(m_row); }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name || !isValid())
            return {};
        return m_list->list()->model()->index(m_row, 0).data(Qt::DisplayRole).toString();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        QListView *view = m_list->list();
        const QModelIndex index = view->model()->index(m_row, 0);
        state.selectable = true;
        state.focusable = true;
        state.selected = view->selectionModel() && view->selectionModel()->isSelected(index);
        state.focused = view->hasFocus() && view->currentIndex() == index;
        // An entry scrolled out of view has an empty rectangle; one cut by the edge still counts
        // as visible.
        state.invisible = rect().isEmpty();
        state.offscreen = state.invisible;
        return state;
    }

    int row() const { return m_row; }

private:
    ListAccessible *m_list;
    int m_row;
};

} // namespace

ListAccessible::ListAccessible(QListView *list) : QAccessibleWidget(list, QAccessible::List)
{
    // Entries come and go with the list's contents; their interfaces go with them.
    if (QAbstractItemModel *model = list->model()) {
        QObject::connect(model, &QAbstractItemModel::modelReset, list, [this] { forgetEntries(); });
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, list, [this] { forgetEntries(); });
        QObject::connect(model, &QAbstractItemModel::rowsInserted, list, [this] { forgetEntries(); });
    }
}

ListAccessible::~ListAccessible()
{
    forgetEntries();
}

void ListAccessible::forgetEntries()
{
    // The table is emptied first, so that nothing that runs during the deletions can find the id
    // of an entry that is going.
    const QHash<int, QAccessible::Id> entries = std::exchange(m_entries, {});
    for (QAccessible::Id id : entries)
        QAccessible::deleteAccessibleInterface(id);
}

QListView *ListAccessible::list() const
{
    return static_cast<QListView *>(widget());
}

int ListAccessible::childCount() const
{
    return list() && list()->model() ? list()->model()->rowCount() : 0;
}

QAccessibleInterface *ListAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // An absent row gives 0, which the registry does not hand out as an id, so 0 means that the
    // entry has still to be made.
    if (const QAccessible::Id id = m_entries.value(index))
        return QAccessible::accessibleInterface(id);
    auto *entry = new EntryAccessible(const_cast<ListAccessible *>(this), index);
    m_entries.insert(index, QAccessible::registerAccessibleInterface(entry));
    return entry;
}

int ListAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // The cast checks nothing itself, so the parent and the role have to show first that this is
    // one of the entries made in child.
    if (child && child->parent() == this && child->role() == QAccessible::ListItem)
        return static_cast<const EntryAccessible *>(child)->row();
    return -1;
}

QAccessibleInterface *ListAccessible::childAt(int x, int y) const
{
    if (!rect().contains(x, y))
        return nullptr;
    // The point comes in the display's pixels, while indexAt expects the viewport's coordinates.
    // Empty space below the last entry gives no valid index, and so null.
    const QModelIndex index = list()->indexAt(Accessibility::fromDisplay(list()->viewport(), QPoint(x, y)));
    return index.isValid() ? child(index.row()) : nullptr;
}

QAccessibleInterface *ListAccessible::focusChild() const
{
    const QModelIndex current = list() ? list()->currentIndex() : QModelIndex();
    return list() && list()->hasFocus() && current.isValid() ? child(current.row()) : nullptr;
}

QRect ListAccessible::rect() const
{
    return Accessibility::onDisplay(widget());
}

QRect ListAccessible::entryRect(int row) const
{
    QListView *view = list();
    if (!view || !view->model())
        return {};
    // The part outside the viewport is cut off: an entry 20 high that starts at 90 in a viewport
    // 100 high keeps a height of 10. Nothing left means an empty rectangle, which the entry's
    // state reads as invisible.
    const QRect local = view->visualRect(view->model()->index(row, 0)).intersected(view->viewport()->rect());
    if (local.isEmpty())
        return {};
    return Accessibility::onDisplay(view->viewport(), local);
}
