#pragma once

#include <QImage>
#include "pointertarget.h"
#include <functional>

// A picture control: shows a picture stretched to its box or at its design size from the
// top-left corner, drawn with the display's own pixels, optionally with a thin border. Without a picture it is transparent
// and still takes the pointer (a hot spot or a switch-off area).
class PictureBox : public PointerTarget
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    // A picture made when it is first needed and let go again while the box is hidden,
    // so that many animation frames keep only their compressed bytes in memory.
    // opaque says whether the picture hides everything beneath its box.
    void setPictureSource(std::function<QImage()> source, bool opaque);
    void clearPicture() { setPicture(QImage()); }
    bool hasPicture() const { return m_source || !m_picture.isNull(); }
    QImage picture() const;

    void setStretch(bool stretch);
    bool stretch() const { return m_stretch; }
    void setBorder(bool border);
    // Turns the picture about the centre of its box, clockwise on the screen, in degrees.
    void setRotation(qreal degrees);
    qreal rotation() const { return m_rotation; }

    // The size a picture is shown at when it is not stretched: its pixels at its own pixel
    // ratio, so that a picture made at twice its size keeps its design size.
    static QSize designSize(const QImage &picture);


protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void updateShown();
    const QImage &shown() const;

    std::function<QImage()> m_source;
    bool m_sourceOpaque = false;
    mutable QImage m_picture;
    mutable QImage m_scaled; // a picture larger than its place, scaled down once, not at every paint
    bool m_stretch = true;
    bool m_border = false;
    qreal m_rotation = 0;
};
