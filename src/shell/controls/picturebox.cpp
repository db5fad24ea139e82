#include "picturebox.h"

#include <QPainter>

PictureBox::PictureBox(QWidget *parent) : PointerTarget(parent) {}

void PictureBox::setPicture(const QImage &picture)
{
    m_source = nullptr;
    m_picture = picture;
    updateShown();
}

void PictureBox::setPictureSource(std::function<QImage()> source, bool opaque)
{
    m_source = std::move(source);
    m_sourceOpaque = opaque;
    m_picture = QImage();
    updateShown();
}

QImage PictureBox::picture() const
{
    if (m_picture.isNull() && m_source)
        m_picture = m_source();
    return m_picture;
}

void PictureBox::hideEvent(QHideEvent *)
{
    if (m_source) {
        m_picture = QImage();
        m_scaled = QImage();
    }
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
    m_scaled = QImage();
    // An opaque picture that fills the box hides whatever lies beneath, which then need not be painted.
    const bool opaque = m_source ? m_sourceOpaque
                                 : !m_picture.isNull() && (m_stretch || m_picture.size() == size()) && !m_picture.hasAlphaChannel();
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    update();
}

const QImage &PictureBox::shown() const
{
    const QImage full = picture();
    if (full.isNull() || !m_stretch || full.size() == size() || size().isEmpty())
        return m_picture;
    if (m_scaled.isNull())
        m_scaled = full.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return m_scaled;
}

void PictureBox::resizeEvent(QResizeEvent *)
{
    if (m_stretch)
        updateShown();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QImage &picture = shown();
    if (!picture.isNull())
        painter.drawImage(0, 0, picture);
    if (m_border) {
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}



