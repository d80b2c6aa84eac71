// SPDX-License-Identifier: GPL-3.0-or-later
// Reading UTF-8 one character at a time, strictly: overlong forms, surrogates
// and code points beyond U+10FFFF are not UTF-8.
#pragma once

#include <cstddef>
#include <string_view>

namespace orlek2 {

// The character that starts at bytes[i] and its length in bytes; 0 bytes when
// no valid UTF-8 sequence starts there (a cut sequence at the end included).
inline std::size_t DecodeUtf8At(std::string_view bytes, std::size_t i, char32_t& c) {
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

}  // namespace orlek2
