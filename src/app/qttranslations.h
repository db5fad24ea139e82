#pragma once

#include <QString>

// Qt's own texts in the program's language: the text boxes' right-click menu, the buttons
// of the standard dialogs. They come from Debian's Qt translations (qt6-translations-l10n).
namespace QtTranslations {

// The program's own language, which Qt's texts follow whatever the desktop's language is.
inline const QString ProgramLanguage = QStringLiteral("nl");

// Loads Qt's catalogue for the language into the application; false when it is not
// installed, and Qt's texts stay in English.
bool install(const QString &language = ProgramLanguage);

} // namespace QtTranslations
