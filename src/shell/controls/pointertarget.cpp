#include "pointertarget.h"

#include <QMouseEvent>

PointerTarget::PointerTarget(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_NoSystemBackground);
}

void PointerTarget::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void PointerTarget::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
}

void PointerTarget::mouseMoveEvent(QMouseEvent *event)
{
    emit pointerMoved(event->position().toPoint());
}
