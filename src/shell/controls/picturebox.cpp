#include "picturebox.h"

#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_NoSystemBackground);
}

void PictureBox::setPicture(const QImage &picture)
{
    m_picture = picture;
    updateShown();
}

void PictureBox::setStretch(bool stretch)
{
    m_stretch = stretch;
    updateShown();
}

void PictureBox::setBorder(bool border)
{
    m_border = border;
    update();
}

void PictureBox::updateShown()
{
    const bool scale = m_stretch && !m_picture.isNull() && m_picture.size() != size() && !size().isEmpty();
    m_scaled = scale ? m_picture.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : QImage();
    update();
}

void PictureBox::resizeEvent(QResizeEvent *)
{
    if (m_stretch)
        updateShown();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QImage &shown = m_scaled.isNull() ? m_picture : m_scaled;
    if (!shown.isNull())
        painter.drawImage(0, 0, shown);
    if (m_border) {
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
}

void PictureBox::mouseMoveEvent(QMouseEvent *event)
{
    emit pointerMoved(event->position().toPoint());
}
