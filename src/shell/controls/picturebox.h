#pragma once

#include <QImage>
#include <QWidget>

// A picture control: shows a picture stretched to its box or at its own size from the
// top-left corner, optionally with a thin border. Without a picture it is transparent
// and still takes the pointer (a hot spot or a switch-off area).
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    void clearPicture() { setPicture(QImage()); }
    bool hasPicture() const { return !m_picture.isNull(); }
    QImage picture() const { return m_picture; }

    void setStretch(bool stretch);
    bool stretch() const { return m_stretch; }
    void setBorder(bool border);

signals:
    void clicked();
    void pointerMoved(QPoint position);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void updateShown();

    QImage m_picture;
    QImage m_scaled; // a stretched picture scaled once to the box, not at every paint
    bool m_stretch = true;
    bool m_border = false;
    bool m_pressed = false;
};
