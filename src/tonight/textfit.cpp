/*
 * Fits texts of changing length into boxes laid out for a fixed design. Both functions keep a
 * label's original measures as dynamic properties on the label itself, so every call starts again
 * from the design and not from the result of the previous call.
 */
#include "textfit.h"

#include "controls/textlabel.h"

#include <QVariant>

namespace {
const char *const DefinedSize = "definedPixelSize";
constexpr int SmallestPixels = 11;
} // namespace

void TextFit::shrinkToFit(TextLabel &label)
{
    // Stored at the first call, before any shrinking; without it a short text after a long one
    // would keep the small font.
    if (!label.property(DefinedSize).isValid())
        label.setProperty(DefinedSize, label.font().pixelSize());
    QFont font = label.font();
    int pixels = label.property(DefinedSize).toInt();
    // A font set in points has pixelSize() -1, which leaves nothing to count down from.
    if (pixels <= 0)
        return;
    font.setPixelSize(pixels);
    label.setTextFont(font);
    // Stops at 11 pixels even if the text is still too high, so a defined 14 tries 13, 12 and 11
    // at most.
    while (label.requiredHeight() > label.height() && pixels > SmallestPixels) {
        font.setPixelSize(--pixels);
        label.setTextFont(font);
    }
}

void TextFit::stack(const QList<TextLabel *> &labels, int gap)
{
    if (labels.isEmpty())
        return;
    // The column the labels share: from the first's top to the last's bottom, as defined.
    for (TextLabel *label : labels)
        if (!label->property("definedTop").isValid()) {
            label->setProperty("definedTop", label->y());
            label->setProperty("definedBottom", label->geometry().bottom());
            label->setProperty(DefinedSize, label->font().pixelSize());
        }
    const int top = labels.first()->property("definedTop").toInt();
    const int bottom = labels.last()->property("definedBottom").toInt();
    int pixels = labels.first()->property(DefinedSize).toInt();
    // One size for all labels, starting from the first one's; each round lays out the whole column
    // again.
    for (;; --pixels) {
        int y = top;
        for (TextLabel *label : labels) {
            QFont font = label->font();
            font.setPixelSize(pixels);
            label->setTextFont(font);
            label->setVisible(!label->text().isEmpty());
            if (label->text().isEmpty())
                continue;
            label->setGeometry(label->x(), y, label->width(), label->requiredHeight());
            y += label->height() + gap;
        }
        // y has one gap too many after the last label, so it is taken off before comparing.
        if (y - gap <= bottom || pixels <= SmallestPixels)
            return;
    }
}
