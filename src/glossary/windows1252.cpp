#include "windows1252.h"

#include <algorithm>
#include <array>

namespace {

constexpr char16_t Undefined = 0xFFFD;

// 0x80 .. 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, Undefined, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, Undefined, 0x017D, Undefined,
    Undefined, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, Undefined, 0x017E, 0x0178,
};

} // namespace

QString Windows1252::decode(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == 0)
            *out++ = QChar(Undefined);
        else if (byte >= 0x80 && byte < 0xA0)
            *out++ = QChar(HighControls[byte - 0x80]);
        else
            *out++ = QChar(byte);
    }
    return text;
}

QByteArray Windows1252::encode(QStringView text, bool *ok)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    bool all = true;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u != 0 && (u < 0x80 || (u >= 0xA0 && u <= 0xFF))) {
            bytes.append(char(u));
            continue;
        }
        const auto it = u == Undefined ? HighControls.end() : std::find(HighControls.begin(), HighControls.end(), u);
        if (it == HighControls.end()) {
            all = false;
            bytes.append('?');
        } else {
            bytes.append(char(0x80 + (it - HighControls.begin())));
        }
    }
    if (ok)
        *ok = all;
    return bytes;
}
