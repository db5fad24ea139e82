#include "lensview.h"

#include <QPainter>
#include <QStyle>

LensView::LensView(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    // The toolkit's usual background, not the black of the screen beneath.
    setPalette(style()->standardPalette());
    setAutoFillBackground(true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LensView::setInsideSize(int side)
{
    resize(side + 2 * frameWidth(), side + 2 * frameWidth());
}

void LensView::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    update(contentsRect());
}

void LensView::clear()
{
    if (m_picture.isNull())
        return;
    m_picture = QPixmap();
    update(contentsRect());
}

void LensView::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(contentsRect(), m_picture);
}
