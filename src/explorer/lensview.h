#pragma once

#include <QFrame>
#include <QPixmap>

// The magnifier's lens box: a framed box that shows a captured square stretched over its
// whole inside, or nothing (its plain background).
class LensView : public QFrame
{
    Q_OBJECT
public:
    explicit LensView(QWidget *parent = nullptr);

    // Makes the inside of the box side x side layout pixels, the frame around it.
    void setInsideSize(int side);
    void setPicture(const QPixmap &picture);
    void clear();
    bool isBlank() const { return m_picture.isNull(); }
    const QPixmap &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
};
