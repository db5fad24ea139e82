/*
 * Shows a list of strings with one entry marked and reports the user's choices, by click or by
 * moving key, as entryChosen. Setting the row from code does not send that signal. Long entries
 * are shortened only in what the model gives for display. Keys pass through navigate() first, and
 * what it does not take goes to QListView.
 */
#include "listbox.h"

#include <QKeyEvent>
#include <QStringListModel>

namespace {

// Shows at most this many characters of an entry: the whole of a 20 MB line cannot be
// laid out in a list row.
constexpr qsizetype LongestShown = 400;

class ShortenedModel : public QStringListModel
{
public:
    using QStringListModel::QStringListModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        QVariant value = QStringListModel::data(index, role);
        // Other roles still give the whole entry. A displayed one has at most 401 characters: 400
        // and the ellipsis.
        if (role == Qt::DisplayRole) {
            const QString text = value.toString();
            if (text.size() > LongestShown)
                return QString(text.first(LongestShown) + QChar(0x2026));
        }
        return value;
    }
};

bool isNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

} // namespace

ListBox::ListBox(QWidget *parent) : QListView(parent), m_model(new ShortenedModel(this))
{
    setModel(m_model);
    // One size serves for all rows, so the view need not measure every entry of a long list.
    setUniformItemSizes(true);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) { emit entryChosen(index.row()); });
}

void ListBox::setEntries(const QStringList &entries)
{
    m_entries = entries;
    // This resets the model, which also drops the current entry, so currentRow() is -1 until a row
    // is set again.
    m_model->setStringList(entries);
}

int ListBox::currentRow() const
{
    const QModelIndex index = currentIndex();
    return index.isValid() ? index.row() : -1;
}

void ListBox::setCurrentRow(int row, ScrollHint hint)
{
    // A row outside the list, such as -1, takes away the mark.
    if (row < 0 || row >= count()) {
        clearSelection();
        setCurrentIndex(QModelIndex());
        return;
    }
    const QModelIndex index = m_model->index(row);
    setCurrentIndex(index);
    scrollTo(index, hint);
}

bool ListBox::navigate(QKeyEvent *event)
{
    // False tells the caller that the key is still to be handled.
    if (!isNavigationKey(event->key()) || count() == 0)
        return false;
    const int before = currentRow();
    // From nothing marked, End marks the last entry and every other key the first.
    if (before < 0)
        setCurrentRow(event->key() == Qt::Key_End ? count() - 1 : 0);
    else
        QListView::keyPressEvent(event);
    // At the first or last entry a key may leave the row as it is; then nothing is reported,
    // though the key still counts as handled.
    if (currentRow() != before)
        emit entryChosen(currentRow());
    return true;
}

void ListBox::keyPressEvent(QKeyEvent *event)
{
    if (!navigate(event))
        QListView::keyPressEvent(event);
}

void ListBox::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // QListView's own handler also announces the entry to assistive technology as focused. A list
    // that is hidden or lacks the keyboard skips that and runs only the base view's handling.
    if (hasFocus() && isVisible()) {
        QListView::currentChanged(current, previous);
        return;
    }
    QAbstractItemView::currentChanged(current, previous);
}
