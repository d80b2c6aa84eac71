// SPDX-License-Identifier: GPL-3.0-or-later
// A fuzz target's own checks: a failed one names what failed and aborts, so
// that libFuzzer keeps the input that did it.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace orlek2::fuzz {

inline void Check(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "failed: %s\n", what);
    std::abort();
}

}  // namespace orlek2::fuzz
