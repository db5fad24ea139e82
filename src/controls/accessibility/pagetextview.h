#pragma once

#include "controls/focusarea.h"

#include <QWidget>
#include <functional>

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
    // Where the text comes from; it is read again each time the view takes the focus, so
    // that counters running on the page are read as they stand.
    void setSource(std::function<QString()> source) { m_source = std::move(source); }
    QString text() const { return m_text; }

    int cursorPosition() const { return m_cursor; }
    void setCursorPosition(int position);

    QRect focusArea() const override { return {}; }

protected:
    void focusInEvent(QFocusEvent *event) override;

private:
    std::function<QString()> m_source;
    QString m_text;
    int m_cursor = 0;
};
