#pragma once

#include "controls/focusarea.h"

#include <QWidget>

// The whole text of a page, in its reading order, as one read-only text for screen readers:
// it takes the keyboard when a page comes, so that a screen reader says the page's name and
// then reads the page once in that order, and its Say All reads the same text. It lies under
// the page's controls, draws nothing, lets the pointer through and shows no focus frame.
class PageTextView : public QWidget, public FocusArea
{
    Q_OBJECT
public:
    explicit PageTextView(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return m_text; }

    int cursorPosition() const { return m_cursor; }
    void setCursorPosition(int position);

    QRect focusArea() const override { return {}; }

private:
    QString m_text;
    int m_cursor = 0;
};
