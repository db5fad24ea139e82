#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The Western European 8-bit code page of the word list, one byte a character. Qt 6.4
// decodes it only through ICU, so the 32 characters where it differs from Latin-1 are
// kept in a table of our own.
class Windows1252
{
public:
    // Every byte gives one character. The five bytes the code page leaves undefined, and
    // NUL, which would cut a text short wherever it is shown, become U+FFFD.
    static QString decode(QByteArrayView bytes);
    // Returns false in *ok (when given) if a character has no byte; it is written as "?".
    static QByteArray encode(QStringView text, bool *ok = nullptr);
};
