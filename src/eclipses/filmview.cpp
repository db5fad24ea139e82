/*
 * Keeps the latest valid video frame as an image and paints it scaled and centred on black.
 */
#include "filmview.h"

#include <QPainter>
#include <QVideoFrame>

FilmView::FilmView(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FilmView::showFrame(const QVideoFrame &frame)
{
    if (!frame.isValid())
        return;
    m_picture = frame.toImage();
    if (isVisible())
        update();
}

void FilmView::clear()
{
    m_picture = QImage();
    update();
}

void FilmView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (m_picture.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A 400 by 300 picture in an 800 by 400 view becomes 533 by 400, with black left and right.
    QRect target(QPoint(0, 0), m_picture.size().scaled(size(), Qt::KeepAspectRatio));
    target.moveCenter(rect().center());
    painter.drawImage(target, m_picture);
}
