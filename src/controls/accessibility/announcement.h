#pragma once

#include <QWidget>

// A short message for screen readers that nothing on the screen draws, such as a caption
// painted into a film. Each message reaches the accessibility bus as a notification that
// appears, which screen readers speak at once, whatever has the keyboard; the keyboard stays
// where it is. The widget itself draws nothing and takes no input.
class Announcement : public QWidget
{
    Q_OBJECT
public:
    explicit Announcement(QWidget *parent = nullptr);

    // Tells the message (once for each call); an empty text only takes the last one back.
    void announce(const QString &text);
    QString text() const { return m_text; }

private:
    QString m_text;
};
