#pragma once

class TextLabel;

namespace TextFit {

// Makes the label's font smaller, step by step from its defined size, until its text fits
// its box: the sky screens write texts whose length depends on the night.
void shrinkToFit(TextLabel &label);

} // namespace TextFit

#include <QList>

namespace TextFit {

// Lays the labels out one under the other from the first one's top to the last one's
// bottom, each as high as its text, a gap between them; empty ones are hidden. Where they
// do not fit, all their fonts get smaller together.
void stack(const QList<TextLabel *> &labels, int gap);

} // namespace TextFit
