/*
 * Paints one shape from stored settings, each change asking for a repaint. The box is worked out
 * afresh at every paint, so resizing needs no extra step.
 */
#include "shapewidget.h"

#include <QPainter>

ShapeWidget::ShapeWidget(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void ShapeWidget::setOutline(const QColor &color, int width, Qt::PenStyle style)
{
    m_outline = color;
    m_outlineWidth = width;
    // A pen of width 0 would still draw a hairline in Qt, hence NoPen.
    m_outlineStyle = width > 0 ? style : Qt::NoPen;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, m_shape != Shape::Rectangle);
    QPen pen(m_outline, m_outlineWidth, m_outlineStyle);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(m_fill.isValid() ? QBrush(m_fill) : Qt::NoBrush);
    // The outline lies inside the box.
    const qreal inset = m_outlineStyle == Qt::NoPen ? 0 : m_outlineWidth / 2.0;
    // A pen straddles its path: at width 4 a 100 by 60 box shrinks to 96 by 56, and a circle in it
    // is 56 across, centred.
    QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    if (m_shape == Shape::Circle) {
        const qreal side = qMin(box.width(), box.height());
        box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    }
    if (m_shape == Shape::Rectangle)
        painter.drawRect(box);
    else
        painter.drawEllipse(box);
}
