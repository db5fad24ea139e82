#include "globecanvas.h"

#include "controls/focusframe.h"

#include <QKeyEvent>
#include <QPainter>
#include <cmath>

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
    // Software OpenGL draws every pixel of the picture: on a large display the globe is drawn
    // at a capped resolution and enlarged smoothly while it is painted, which keeps it turning
    // smoothly without a full core.
    const qreal layoutPixels = std::max(1, width() * height());
    const qreal ratio = std::min(devicePixelRatioF(), std::sqrt(MostPicturePixels / layoutPixels));
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    // The picture's memory is used again for every frame.
    if (m_picture.size() != pixels) {
        m_picture = QImage(pixels, QImage::Format_RGB32);
        m_globeBox = QRect();
    }
    m_picture.setDevicePixelRatio(ratio);
    if (!m_renderer.render(m_scene, m_picture)) {
        m_picture = QImage();
        m_globeBox = QRect();
        update();
        return;
    }
    if (m_globeBox.isEmpty())
        findGlobe();
    // The globe turns in its place: only its box changes from frame to frame.
    update(m_globeBox.isEmpty() ? rect() : m_globeBox);
}

void GlobeCanvas::findGlobe()
{
    // The globe keeps its place and size while it turns and tilts: the box around everything
    // that is not black in one picture holds it in every picture.
    QRect lit;
    for (int y = 0; y < m_picture.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(m_picture.constScanLine(y));
        for (int x = 0; x < m_picture.width(); ++x)
            if (qGray(row[x]) > 8)
                lit |= QRect(x, y, 1, 1);
    }
    if (lit.isEmpty())
        return;
    const qreal ratio = m_picture.devicePixelRatio();
    constexpr int Margin = 2;
    m_globeBox = QRectF(lit.x() / ratio, lit.y() / ratio, lit.width() / ratio, lit.height() / ratio)
                     .toAlignedRect()
                     .adjusted(-Margin, -Margin, Margin, Margin)
                     .intersected(rect());
    // The focus frame of the screen goes around the globe from now on.
    for (QWidget *widget = parentWidget(); widget; widget = widget->parentWidget())
        if (auto *frame = widget->findChild<FocusFrame *>(QString(), Qt::FindDirectChildrenOnly)) {
            frame->refresh();
            break;
        }
}

void GlobeCanvas::resizeEvent(QResizeEvent *)
{
    m_globeBox = QRect();
}

void GlobeCanvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_picture.isNull()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    if (!qFuzzyCompare(m_picture.devicePixelRatio(), devicePixelRatioF()))
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(rect()), m_picture);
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
