#pragma once

#include "base/language.h"

#include <QString>

// Qt's own texts in the program's language: the text boxes' right-click menu, the buttons
// of the standard dialogs. They come from Debian's Qt translations (qt6-translations-l10n).
namespace QtTranslations {

// The program's own language, which Qt's texts follow whatever the desktop's language is.
inline const QString ProgramLanguage = QStringLiteral("nl");

// Loads Qt's catalogue for the language into the application, in place of the one loaded
// before; false when it is not installed, and Qt's texts stay in English.
bool install(const QString &language = ProgramLanguage);
// Qt's texts in the run's language: English is Qt's own and needs no catalogue.
bool install(Language language);

} // namespace QtTranslations
