#pragma once

#include <QWidget>

class QLineEdit;
class QListWidget;

// A combo box of the simple style: a typing line with its list always open beneath it.
// Typing marks and scrolls to the first entry that begins with the typed letters.
class SimpleCombo : public QWidget
{
    Q_OBJECT
public:
    explicit SimpleCombo(QWidget *parent = nullptr);

    QLineEdit *typingLine() const { return m_line; }
    QListWidget *list() const { return m_list; }

signals:
    void textChanged(const QString &text);
    void entryChosen(int index);

private:
    void markFirstMatch(const QString &text);

    QLineEdit *m_line;
    QListWidget *m_list;
};
