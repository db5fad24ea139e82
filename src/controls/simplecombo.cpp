/*
 * Joins a typing line and a list so that they act as one control. Typed text moves the list's
 * mark, and a chosen entry flows back into the line; signal blockers on each path stop one from
 * setting off the other.
 */
#include "simplecombo.h"

#include "listbox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

SimpleCombo::SimpleCombo(QWidget *parent) : QWidget(parent), m_line(new QLineEdit(this)), m_list(new ListBox(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_line);
    layout->addWidget(m_list, 1);
    setFocusProxy(m_line);
    m_line->installEventFilter(this);
    connect(m_line, &QLineEdit::textChanged, this, [this](const QString &text) {
        markFirstMatch(text);
        emit textChanged(text);
    });
    connect(m_line, &QLineEdit::returnPressed, this, &SimpleCombo::returnPressed);
    connect(m_list, &ListBox::entryChosen, this, &SimpleCombo::choose);
}

void SimpleCombo::setEntries(const QStringList &entries)
{
    m_list->setEntries(entries);
}

bool SimpleCombo::eventFilter(QObject *watched, QEvent *event)
{
    // The list sees each key press first. True ends the event here; false lets the line edit type
    // it.
    if (watched == m_line && event->type() == QEvent::KeyPress)
        return m_list->navigate(static_cast<QKeyEvent *>(event));
    return QWidget::eventFilter(watched, event);
}

void SimpleCombo::markFirstMatch(const QString &text)
{
    int match = -1;
    if (!text.isEmpty()) {
        const QStringList &entries = m_list->entries();
        for (qsizetype row = 0; row < entries.size(); ++row) {
            if (entries[row].startsWith(text, Qt::CaseInsensitive)) {
                match = int(row);
                break;
            }
        }
    }
    // Marking while typing must not be taken for choosing, so the list's own signals are held
    // back.
    const QSignalBlocker blocker(m_list);
    m_list->setCurrentRow(match, ListBox::PositionAtTop);
}

bool SimpleCombo::chooseMarked()
{
    const int row = m_list->currentRow();
    if (row < 0)
        return false;
    choose(row);
    return true;
}

void SimpleCombo::choose(int row)
{
    {
        // Otherwise textChanged would run markFirstMatch, which could move the mark from the
        // chosen row to an earlier one beginning with the same text.
        const QSignalBlocker blocker(m_line);
        m_line->setText(m_list->entry(row));
    }
    emit entryChosen(row);
}
