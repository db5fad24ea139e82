#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QtMath>

// Layouts are written in twips (15 to a logical pixel) and font sizes in points at 96 dpi,
// so that a screen looks the same on every display whatever DPI it reports.
namespace Units {

constexpr int TwipsPerPixel = 15;
// The extent of the screens' layouts in twips: the design area that is scaled to the display.
constexpr int DesignWidthTwips = 12015;
constexpr int DesignHeightTwips = 8415;

inline int pixels(int twips) { return qRound(twips / double(TwipsPerPixel)); }
inline QPoint pixels(QPoint twips) { return {pixels(twips.x()), pixels(twips.y())}; }
inline QRect pixels(const QRect &twips)
{
    return QRect(pixels(twips.x()), pixels(twips.y()), pixels(twips.width()), pixels(twips.height()));
}
// The design area in logical pixels, from the top-left corner: 801 x 561.
inline QRect designArea() { return pixels(QRect(0, 0, DesignWidthTwips, DesignHeightTwips)); }
// 15.75 pt is 21 px.
inline int fontPixels(double points) { return qRound(points * 96.0 / 72.0); }

inline QFont arial(double points, bool bold = false, bool underline = false, bool italic = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(fontPixels(points));
    font.setBold(bold);
    font.setUnderline(underline);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace Units
