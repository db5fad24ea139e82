#pragma once

#include <QStringList>
#include <QWidget>

class ListBox;
class QLineEdit;

// A combo box of the simple style: a typing line with its list always open beneath it.
// Typing marks and scrolls to the first entry that begins with the typed letters; the
// arrow and page keys in the typing line move through the list. Choosing an entry, with
// the mouse or a key, puts it in the typing line without counting as a text change.
class SimpleCombo : public QWidget
{
    Q_OBJECT
public:
    explicit SimpleCombo(QWidget *parent = nullptr);

    QLineEdit *typingLine() const { return m_line; }
    ListBox *list() const { return m_list; }
    void setEntries(const QStringList &entries);
    // Chooses the entry that typing has marked, as a click on it would; false when none is.
    bool chooseMarked();

signals:
    // The typing line's text changed, by typing or by the program.
    void textChanged(const QString &text);
    void entryChosen(int index);
    // Enter in the typing line.
    void returnPressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void markFirstMatch(const QString &text);
    void choose(int row);

    QLineEdit *m_line;
    ListBox *m_list;
};
