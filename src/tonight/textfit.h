#pragma once

class TextLabel;

namespace TextFit {

// Makes the label's font smaller, step by step from its defined size, until its text fits
// its box: the sky screens write texts whose length depends on the night.
void shrinkToFit(TextLabel &label);

} // namespace TextFit
