#pragma once

#include <QColor>
#include "pointertarget.h"

// A text label drawn straight onto whatever lies beneath it (transparent unless it has a
// background colour), wrapped within its box.
class TextLabel : public PointerTarget
{
    Q_OBJECT
public:
    explicit TextLabel(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return m_text; }
    QString visibleText() const override { return m_text; }
    void setColor(const QColor &color);
    QColor color() const { return m_color; }
    void setBackground(const QColor &background); // invalid colour: transparent
    void setAlignment(Qt::Alignment alignment);
    void setWordWrap(bool wrap);
    bool wordWrap() const { return m_wrap; }
    // Sizes the label to its text, keeping its top-left corner.
    void setAutoSize(bool autoSize);
    bool autoSize() const { return m_autoSize; }
    void setBorder(bool border);
    // Rings every letter with a dark or light halo, whichever sets the text colour apart
    // more, so that the text reads over any picture.
    void setHalo(bool halo);
    bool halo() const { return m_halo; }
    QColor haloColor() const;
    void setTextFont(const QFont &font);

    // Lights up the characters [start, start + length) of the text, the sentence being
    // read aloud; a negative start lights nothing.
    void setLitRange(int start, int length);
    int litStart() const { return m_litStart; }
    int litLength() const { return m_litLength; }
    // The background behind the lit sentence, and the text colour drawn on it: the
    // label's own colour where it stands out at least 4.5:1, white otherwise.
    static QColor litBackground();
    QColor litTextColor() const;
    // Where the lit sentence lies in the label (empty when nothing is lit).
    QRect litRect() const;

    // The height the text needs at the label's width.
    int requiredHeight() const;
    // The width of the text on one line.
    int requiredWidth() const;


protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int flags() const;
    QList<QRectF> litRects() const;
    int margin() const;
    QRect textRect() const;
    void fitToText();

    QString m_text;
    QColor m_color = Qt::black;
    QColor m_background;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    bool m_wrap = true;
    bool m_autoSize = false;
    bool m_border = false;
    bool m_halo = false;
    int m_litStart = -1;
    int m_litLength = 0;
};
