/*
 * Sizes itself around a line given in the parent's pixels and draws it in its own.
 */
#include "linewidget.h"

#include <QPainter>

LineWidget::LineWidget(QPoint from, QPoint to, int width, const QColor &color, QWidget *parent)
    : QWidget(parent), m_width(qMax(1, width)), m_color(color)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    // The margin makes room for the pen and its round ends. From 10, 20 to 60, 50 with width 4 the
    // box starts at 6, 16, so the line runs from 4, 4 to 54, 34 inside it.
    const int margin = m_width;
    const QRect box = QRect(from, to).normalized().adjusted(-margin, -margin, margin, margin);
    setGeometry(box);
    m_from = from - box.topLeft();
    m_to = to - box.topLeft();
}

void LineWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_color, m_width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(m_from, m_to);
}
