#include "simplecombo.h"

#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

SimpleCombo::SimpleCombo(QWidget *parent)
    : QWidget(parent), m_line(new QLineEdit(this)), m_list(new QListWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_line);
    layout->addWidget(m_list, 1);
    setFocusProxy(m_line);
    connect(m_line, &QLineEdit::textChanged, this, [this](const QString &text) {
        markFirstMatch(text);
        emit textChanged(text);
    });
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && m_list->hasFocus())
            emit entryChosen(row);
    });
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { emit entryChosen(m_list->row(item)); });
}

void SimpleCombo::markFirstMatch(const QString &text)
{
    if (text.isEmpty())
        return;
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->item(row)->text().startsWith(text, Qt::CaseInsensitive)) {
            const QSignalBlocker blocker(m_list);
            m_list->setCurrentRow(row);
            m_list->scrollToItem(m_list->item(row), QAbstractItemView::PositionAtTop);
            return;
        }
    }
}
