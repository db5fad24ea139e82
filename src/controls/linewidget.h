#pragma once

#include <QColor>
#include <QWidget>

// A straight line between two points of the screen; it takes no pointer events.
class LineWidget : public QWidget
{
    Q_OBJECT
public:
    // from and to are in the parent's pixels.
    LineWidget(QPoint from, QPoint to, int width, const QColor &color, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint m_from;
    QPoint m_to;
    int m_width;
    QColor m_color;
};
