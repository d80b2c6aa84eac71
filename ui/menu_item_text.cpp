// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menu_item_text.h"

#include <algorithm>

#include <QFontMetrics>

#include "io/utf8.h"

namespace orlek2 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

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
        const std::size_t n = DecodeUtf8At(bytes, i, c);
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
