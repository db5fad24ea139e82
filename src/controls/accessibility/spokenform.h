#pragma once

#include <QString>

namespace Accessibility {

// A control's name or description as a screen reader should say it; what is drawn and shown
// as a tool tip stays as it is. Without a form set, the text goes out unchanged.
QString spoken(const QString &text);

// The form the program's names take on the bus ("MUZIEK : aan / uit" as "MUZIEK: aan of uit").
void setSpokenForm(QString (*form)(const QString &));

} // namespace Accessibility
