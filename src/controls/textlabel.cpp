/*
 * Measures and paints a text with one shared set of flags and one text box, so that the size
 * worked out and the text drawn agree. Setters that affect the size refit the label when it sizes
 * itself; the others only repaint. The lit range is turned into rectangles by laying the text out
 * a second time, and painting goes from the bottom up: background, light, border, halo, text, and
 * last the lit text again if it needs another colour.
 */
#include "textlabel.h"

#include <QPainter>
#include <QTextLayout>
#include <QtMath>

namespace {
// The halo's width in logical pixels: wide enough to cover a busy picture beside the
// strokes of a bold letter, narrow enough to keep the letters' shapes.
constexpr qreal HaloRadius = 3;

// Relative luminance of a colour, as contrast ratios are measured.
qreal luminance(const QColor &colour)
{
    // Undoes the sRGB curve, as the weights below apply to linear light.
    const auto linear = [](qreal c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}
} // namespace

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

void TextLabel::setHalo(bool halo)
{
    m_halo = halo;
    fitToText();
    update();
}

// The limit is where both contrasts are equal: (L + 0.05) / 0.05 against black and 1.05 / (L +
// 0.05) against white meet at L of about 0.179.
QColor TextLabel::haloColor() const
{
    // Above this luminance black sets a colour apart more than white does.
    return luminance(m_color) > 0.179 ? QColor(Qt::black) : QColor(Qt::white);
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

int TextLabel::margin() const
{
    // Room at the left and right for the halo, which would otherwise be cut off at the label's
    // edge; 3 pixels with a halo.
    return m_halo ? qCeil(HaloRadius) : 0;
}

QRect TextLabel::textRect() const
{
    return rect().adjusted(margin(), 0, -margin(), 0);
}

int TextLabel::requiredHeight() const
{
    // The height of 1 << 20 is just a limit that text won't reach, so only the width shapes the
    // result.
    return fontMetrics().boundingRect(QRect(0, 0, textRect().width(), 1 << 20), flags(), m_text).height();
}

int TextLabel::requiredWidth() const
{
    return fontMetrics().horizontalAdvance(m_text) + 2 * margin();
}

void TextLabel::fitToText()
{
    if (!m_autoSize)
        return;
    // A text 120 wide with a halo needs 120 + 6 + 2 = 128. A wrapping label 200 wide shrinks to
    // 128, while one 100 wide stays at 100 and grows in height. Wrapping labels therefore never
    // get wider here.
    const int oneLine = requiredWidth() + 2;
    const int newWidth = !m_wrap || oneLine <= width() ? oneLine : width();
    resize(newWidth, fontMetrics().boundingRect(QRect(0, 0, newWidth - 2 * margin(), 1 << 20), flags(), m_text).height());
}

void TextLabel::setLitRange(int start, int length)
{
    // All ways of lighting nothing become the same pair, so that going from one to another is seen
    // as no change and isn't repainted.
    if (start < 0 || length <= 0) {
        start = -1;
        length = 0;
    }
    if (start == m_litStart && length == m_litLength)
        return;
    m_litStart = start;
    m_litLength = length;
    update();
}

QColor TextLabel::litBackground()
{
    // A deep blue: it stands out from the black page and keeps yellow and grey text readable.
    return QColor(0x20, 0x38, 0x80);
}

QColor TextLabel::litTextColor() const
{
    const qreal background = luminance(litBackground());
    const qreal text = luminance(m_color);
    // The lighter colour goes on top, so the ratio is at least 1. Black text reaches only about
    // 1.9:1 on this blue and is drawn white, at about 10.8:1.
    const qreal contrast = (qMax(text, background) + 0.05) / (qMin(text, background) + 0.05);
    return contrast >= 4.5 ? m_color : QColor(Qt::white);
}

QList<QRectF> TextLabel::litRects() const
{
    QList<QRectF> rects;
    // setText leaves the lit range alone, so the start may lie beyond a shorter new text.
    if (m_litStart < 0 || m_litStart >= m_text.size())
        return rects;
    // The same line breaks as drawText makes: the text laid out at the box's width.
    QString text = m_text;
    // QTextLayout breaks lines at this separator, not at a newline. One character replaces one, so
    // positions in m_text still hold.
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, font());
    QTextOption option;
    option.setWrapMode(m_wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    const QRect box = textRect();
    const QFontMetricsF metrics(font());
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides how much text the line takes, so it must be set before the next line
        // is created.
        line.setLineWidth(box.width());
        line.setPosition(QPointF(0, y));
        y += metrics.height();
    }
    layout.endLayout();
    const int end = qMin<int>(m_litStart + m_litLength, int(text.size()));
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        // The part of the range on this line. With lines of 20 characters, the range from 10 to 30
        // gives 10 to 20 on the first and 20 to 30 on the second.
        const int from = qMax(m_litStart, line.textStart());
        const int to = qMin(end, line.textStart() + line.textLength());
        if (from >= to)
            continue;
        // The layout has no alignment set, so its lines start at the left and are moved here. In a
        // box 200 wide, a line of 140 moves by 60 when right-aligned and by 30 when centred.
        qreal shift = 0;
        if (m_alignment & Qt::AlignRight)
            shift = box.width() - line.naturalTextWidth();
        else if (m_alignment & Qt::AlignHCenter)
            shift = (box.width() - line.naturalTextWidth()) / 2;
        const qreal left = line.cursorToX(from);
        const qreal right = line.cursorToX(to);
        rects.append(QRectF(box.left() + shift + left, box.top() + line.y(), right - left, metrics.height()));
    }
    return rects;
}

QRect TextLabel::litRect() const
{
    QRectF all;
    for (const QRectF &rect : litRects())
        all = all.united(rect);
    // Rounds outwards to whole pixels, so no part of the light is left out.
    return all.toAlignedRect();
}

void TextLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_background.isValid())
        painter.fillRect(rect(), m_background);
    const QList<QRectF> lit = litRects();
    for (const QRectF &rect : lit)
        painter.fillRect(rect.adjusted(-2, 0, 2, 0), litBackground());
    if (m_border) {
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    painter.setFont(font());
    if (m_halo) {
        // The text drawn in the halo's colour at every offset of a small disc, then on top.
        painter.setPen(haloColor());
        // The inner ring fills the gap between the strokes and the outer ring. Each has 16 copies,
        // 22.5 degrees apart.
        for (const qreal radius : {HaloRadius, HaloRadius / 2})
            for (int step = 0; step < 16; ++step) {
                const qreal angle = step * M_PI / 8;
                painter.drawText(QRectF(textRect()).translated(radius * std::cos(angle), radius * std::sin(angle)), flags(), m_text);
            }
    }
    painter.setPen(m_color);
    painter.drawText(textRect(), flags(), m_text);
    if (!lit.isEmpty() && litTextColor() != m_color) {
        // The lit sentence drawn again, in a colour that reads on the light.
        painter.setPen(litTextColor());
        for (const QRectF &rect : lit) {
            painter.save();
            // Same box and flags as before, so the letters land exactly on the first ones, and the
            // clip keeps the new colour within the light.
            painter.setClipRect(rect);
            painter.drawText(textRect(), flags(), m_text);
            painter.restore();
        }
    }
}



