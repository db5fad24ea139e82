#include "textfit.h"

#include "shell/controls/textlabel.h"

#include <QVariant>

namespace {
const char *const DefinedSize = "definedPixelSize";
constexpr int SmallestPixels = 11;
} // namespace

void TextFit::shrinkToFit(TextLabel &label)
{
    if (!label.property(DefinedSize).isValid())
        label.setProperty(DefinedSize, label.font().pixelSize());
    QFont font = label.font();
    int pixels = label.property(DefinedSize).toInt();
    if (pixels <= 0)
        return;
    font.setPixelSize(pixels);
    label.setTextFont(font);
    while (label.requiredHeight() > label.height() && pixels > SmallestPixels) {
        font.setPixelSize(--pixels);
        label.setTextFont(font);
    }
}
