#pragma once

#include <QColor>
#include <QWidget>

// A framed group of controls with an optional caption on its top edge.
class FrameBox : public QWidget
{
    Q_OBJECT
public:
    explicit FrameBox(QWidget *parent = nullptr);
    void setCaption(const QString &caption) { m_caption = caption; update(); }
    QString caption() const { return m_caption; }
    void setColors(const QColor &text, const QColor &background);
    void setBorder(bool border) { m_border = border; update(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
    QColor m_text = Qt::black;
    QColor m_background;
    bool m_border = true;
};
