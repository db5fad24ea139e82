#pragma once

#include <QColor>
#include <QWidget>

// A rectangle, circle or oval drawn on the screen; it takes no pointer events.
class ShapeWidget : public QWidget
{
    Q_OBJECT
public:
    enum class Shape { Rectangle, Circle, Oval };

    explicit ShapeWidget(QWidget *parent = nullptr);
    void setShape(Shape shape) { m_shape = shape; update(); }
    void setFill(const QColor &fill) { m_fill = fill; update(); } // invalid: no fill
    // A width of 0 or Qt::NoPen draws no outline.
    void setOutline(const QColor &color, int width, Qt::PenStyle style);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Shape m_shape = Shape::Rectangle;
    QColor m_fill;
    QColor m_outline = Qt::black;
    int m_outlineWidth = 1;
    Qt::PenStyle m_outlineStyle = Qt::SolidLine;
};
