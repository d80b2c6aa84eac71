// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menu_item_text.h"

#include <algorithm>

#include <QFontMetrics>

namespace orlek2 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The character that starts at bytes[i] and its length in bytes; 0 bytes when
// no valid UTF-8 sequence starts there (overlong forms and surrogates
// included).
std::size_t DecodeAt(std::string_view bytes, std::size_t i, char32_t& c) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    std::size_t n = 0;
    if (b < 0x80) {
        c = b;
        return 1;
    }
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
        c = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        c = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        c = b & 0x07;
    } else {
        return 0;
    }
    if (i + n > bytes.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const auto cont = static_cast<unsigned char>(bytes[i + k]);
        if ((cont & 0xC0) != 0x80) return 0;
        c = (c << 6) | (cont & 0x3F);
    }
    if ((n == 3 && c < 0x800) || (n == 4 && (c < 0x10000 || c > 0x10FFFF)) || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    return n;
}

// The marks and embeddings that change the direction text is shown in.
bool DirectionControl(char32_t c) {
    return c == 0x200E || c == 0x200F || c == 0x061C || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

bool ShownAsBlank(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029; }

}  // namespace

QString ReadableFileText(std::string_view bytes) {
    QString text;
    bool replaced = false;  // the last character added is a replacement
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t c = 0;
        const std::size_t n = DecodeAt(bytes, i, c);
        if (n == 0) {
            if (!replaced) text += QChar(static_cast<char16_t>(kReplacement));
            replaced = true;
            ++i;
            continue;
        }
        i += n;
        if (DirectionControl(c)) continue;
        replaced = false;
        if (ShownAsBlank(c)) c = ' ';
        const char32_t one[] = {c};
        text += QString::fromUcs4(one, 1);
    }
    text = text.simplified();
    const bool readable = std::any_of(text.begin(), text.end(), [](QChar ch) { return ch.isLetterOrNumber(); });
    return readable ? text : QString();
}

int MenuItemWidth(const QFontMetrics& metrics, int screenWidth) {
    const int chars = 80 * metrics.averageCharWidth();
    return screenWidth > 0 ? std::min(chars, screenWidth * 3 / 4) : chars;
}

QString MenuItemText(const QString& text, const QFontMetrics& metrics, int width) {
    QString shown = metrics.elidedText(text, Qt::ElideRight, width);
    return shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace orlek2
