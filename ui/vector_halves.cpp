// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/vector_halves.h"

namespace orlek2 {

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))

// The lower halves, the xmm registers, are kept; the compiler is told they
// may have changed all the same.
#if defined(__x86_64__)
#define ORLEK2_VECTOR_REGISTERS                                                                                \
    "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7", "xmm8", "xmm9", "xmm10", "xmm11", "xmm12", \
        "xmm13", "xmm14", "xmm15"
#else
#define ORLEK2_VECTOR_REGISTERS "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7"
#endif

namespace {

bool HaveWideVectors() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx");
}

}  // namespace

void ClearUpperVectorHalves() {
    static const bool wide = HaveWideVectors();
    if (wide) __asm__ volatile("vzeroupper" ::: ORLEK2_VECTOR_REGISTERS);
}

#else

void ClearUpperVectorHalves() {}

#endif

}  // namespace orlek2
