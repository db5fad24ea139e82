#pragma once

#include <QListView>
#include <QStringList>

class QStringListModel;

// A list box of text entries. It is a view over one string list, so that tens of thousands
// of entries fill and scroll at once; a very long entry is shown cut short, whole in data.
class ListBox : public QListView
{
    Q_OBJECT
public:
    explicit ListBox(QWidget *parent = nullptr);

    void setEntries(const QStringList &entries);
    const QStringList &entries() const { return m_entries; }
    int count() const { return int(m_entries.size()); }
    QString entry(int row) const { return m_entries.value(row); }

    // -1 when no entry is marked.
    int currentRow() const;
    // Marks the entry (none for -1) and scrolls it into view.
    void setCurrentRow(int row, ScrollHint hint = EnsureVisible);

    // Lets the list handle a navigation key (arrows, page keys, home, end) as if it had
    // the keyboard focus; true when it was one.
    bool navigate(QKeyEvent *event);

signals:
    // An entry was chosen with the mouse or with a navigation key.
    void entryChosen(int row);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // Tells screen readers of the marked entry only while the list has the keyboard: the
    // hidden list of meanings, and the word list while the child types, mark entries too.
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    QStringList m_entries;
    QStringListModel *m_model;
};
