/*
 * Paints a group's background, a double border and a caption that interrupts the border's top
 * edge. The order matters, as each step covers part of the one before.
 */
#include "framebox.h"

#include <QPainter>

FrameBox::FrameBox(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
}

void FrameBox::setColors(const QColor &text, const QColor &background)
{
    m_text = text;
    m_background = background;
    update();
}

void FrameBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Without a valid background colour nothing is filled, here or behind the caption.
    if (m_background.isValid())
        painter.fillRect(rect(), m_background);
    const int captionHeight = m_caption.isEmpty() ? 0 : fontMetrics().height();
    if (m_border) {
        painter.setPen(QColor(128, 128, 128));
        // The top edge runs through the middle of the caption. With a caption 16 high in a box of
        // 100 it lies at 8, and the height of 91 puts the bottom edge on the last row, 99.
        painter.drawRect(QRect(0, captionHeight / 2, width() - 1, height() - captionHeight / 2 - 1));
        painter.setPen(Qt::white);
        painter.drawRect(QRect(1, captionHeight / 2 + 1, width() - 3, height() - captionHeight / 2 - 3));
    }
    if (!m_caption.isEmpty()) {
        const QRect captionBox(8, 0, fontMetrics().horizontalAdvance(m_caption) + 2, captionHeight);
        if (m_background.isValid())
            painter.fillRect(captionBox, m_background);
        painter.setPen(m_text);
        painter.drawText(captionBox, Qt::AlignLeft | Qt::AlignVCenter, m_caption);
    }
}
