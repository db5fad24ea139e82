#include "picturebox.h"

#include <QPainter>
#include <cmath>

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

void PictureBox::setRotation(qreal degrees)
{
    if (m_rotation == degrees)
        return;
    m_rotation = degrees;
    updateShown();
}

void PictureBox::updateShown()
{
    m_scaled = QImage();
    // An opaque picture that fills the box hides whatever lies beneath, which then need not be painted.
    // A turned picture leaves the corners of its box uncovered, and so does any picture at a
    // fractional scale: a box's edge then falls inside a display pixel that the picture leaves
    // unpainted, where whatever the page before showed there would stay.
    const qreal ratio = devicePixelRatioF();
    const bool opaque = m_rotation == 0 && qFuzzyCompare(ratio, std::round(ratio))
        && (m_source ? m_sourceOpaque
                     : !m_picture.isNull() && (m_stretch || designSize(m_picture) == size()) && !m_picture.hasAlphaChannel());
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    update();
}

QSize PictureBox::designSize(const QImage &picture)
{
    return picture.deviceIndependentSize().toSize();
}

const QImage &PictureBox::shown() const
{
    picture();
    // Drawn at the box's size when stretched, else at the picture's design size; in either
    // case with the display's own pixels. A picture with more pixels than that is scaled down
    // smoothly once; one with fewer is filtered while it is painted (see paintEvent).
    const QSize logical = m_stretch ? size() : designSize(m_picture);
    if (m_picture.isNull() || logical.isEmpty())
        return m_picture;
    const qreal ratio = devicePixelRatioF();
    const QSize device = (QSizeF(logical) * ratio).toSize();
    if (m_picture.size() == device) {
        if (!qFuzzyCompare(m_picture.devicePixelRatio(), ratio))
            m_picture.setDevicePixelRatio(ratio);
        return m_picture;
    }
    if (m_picture.width() < device.width() || m_picture.height() < device.height())
        return m_picture;
    if (m_scaled.isNull() || !qFuzzyCompare(m_scaled.devicePixelRatio(), ratio)) {
        m_scaled = m_picture.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_scaled.setDevicePixelRatio(ratio);
    }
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
    // A picture button that cannot be used now is shown faded.
    if (!isEnabled())
        painter.setOpacity(0.35);
    const QImage &picture = shown();
    const QSize place = m_stretch ? size() : designSize(picture);
    if (m_rotation != 0) {
        const QPointF centre = QRectF(QPointF(0, 0), QSizeF(place)).center();
        painter.translate(centre);
        painter.rotate(m_rotation);
        painter.translate(-centre);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    }
    if (picture.isNull() || picture.deviceIndependentSize().toSize() == place) {
        painter.drawImage(QPointF(0, 0), picture);
    } else {
        // A picture smaller than its place on the display is enlarged while it is painted,
        // with smooth filtering: quicker than scaling a copy, and no copy is kept (an
        // animation's frames on a large display would each keep a display-sized one).
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(place)), picture);
    }
    if (m_border) {
        painter.resetTransform();
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}



