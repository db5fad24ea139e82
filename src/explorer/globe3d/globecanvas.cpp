#include "globecanvas.h"

#include <QKeyEvent>
#include <QPainter>

GlobeCanvas::GlobeCanvas(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool GlobeCanvas::startWindowed()
{
    return m_renderer.start();
}

void GlobeCanvas::updateScene()
{
    m_scene.step();
    if (!m_renderer.isStarted())
        return;
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    // The picture's memory is used again for every frame.
    if (m_picture.size() != pixels)
        m_picture = QImage(pixels, QImage::Format_RGB32);
    m_picture.setDevicePixelRatio(ratio);
    if (!m_renderer.render(m_scene, m_picture))
        m_picture = QImage();
    update();
}

void GlobeCanvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_picture.isNull())
        painter.fillRect(rect(), Qt::black);
    else
        painter.drawImage(QPointF(0, 0), m_picture);
}

int GlobeCanvas::keyCodeOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    default:
        return qtKey & 0xFFFF;
    }
}

void GlobeCanvas::keyPressEvent(QKeyEvent *event)
{
    const int code = keyCodeOf(event->key());
    if (code >= 37 && code <= 40) {
        emit keyEvent(code);
        event->accept();
        return;
    }
    // Other keys keep their usual meaning (Tab moves the focus on).
    QWidget::keyPressEvent(event);
    emit keyEvent(code);
}
