// SPDX-License-Identifier: GPL-3.0-or-later
// std::bit_cast where the standard library lacks it (the browser build's
// libc++): the compilers' built-in, which std::bit_cast is made of.
#pragma once

namespace orlek2 {

template <class To, class From>
constexpr To BitCast(const From& from) noexcept {
    static_assert(sizeof(To) == sizeof(From));
    return __builtin_bit_cast(To, from);
}

}  // namespace orlek2
