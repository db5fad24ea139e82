#pragma once

#include <QWidget>

// A control that reports clicks (a press and release of the left button over it) and every
// pointer move over it, as the screens' pictures and labels do.
class PointerTarget : public QWidget
{
    Q_OBJECT
public:
    explicit PointerTarget(QWidget *parent = nullptr);

signals:
    void clicked();
    void pointerMoved(QPoint position);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};
