#include "textlabel.h"

#include <QPainter>

TextLabel::TextLabel(QWidget *parent) : PointerTarget(parent) {}

void TextLabel::setText(const QString &text)
{
    m_text = text;
    fitToText();
    update();
}

void TextLabel::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    update();
}

void TextLabel::setBackground(const QColor &background)
{
    m_background = background;
    update();
}

void TextLabel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void TextLabel::setWordWrap(bool wrap)
{
    m_wrap = wrap;
    fitToText();
    update();
}

void TextLabel::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    fitToText();
}

void TextLabel::setBorder(bool border)
{
    m_border = border;
    update();
}

void TextLabel::setTextFont(const QFont &font)
{
    setFont(font);
    fitToText();
    update();
}

int TextLabel::flags() const
{
    return int(m_alignment) | Qt::AlignTop | (m_wrap ? Qt::TextWordWrap : 0);
}

int TextLabel::requiredHeight() const
{
    return fontMetrics().boundingRect(QRect(0, 0, width(), 1 << 20), flags(), m_text).height();
}

int TextLabel::requiredWidth() const
{
    return fontMetrics().horizontalAdvance(m_text);
}

void TextLabel::fitToText()
{
    if (!m_autoSize)
        return;
    const int oneLine = requiredWidth() + 2;
    const int newWidth = !m_wrap || oneLine <= width() ? oneLine : width();
    resize(newWidth, fontMetrics().boundingRect(QRect(0, 0, newWidth, 1 << 20), flags(), m_text).height());
}

void TextLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_background.isValid())
        painter.fillRect(rect(), m_background);
    if (m_border) {
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    painter.setPen(m_color);
    painter.setFont(font());
    painter.drawText(rect(), flags(), m_text);
}



