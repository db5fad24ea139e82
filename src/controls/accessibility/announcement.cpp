#include "announcement.h"

Announcement::Announcement(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(1, 1);
    hide();
}

void Announcement::announce(const QString &text)
{
    // A notification is spoken when it appears: hidden first, then shown with its new text.
    hide();
    m_text = text;
    setAccessibleName(text);
    if (!text.isEmpty())
        show();
}
