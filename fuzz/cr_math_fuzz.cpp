// SPDX-License-Identifier: GPL-3.0-or-later
// The correctly rounded sin, cos, tan and atan on any double: the first 8
// bytes of the input are its bits (fewer are padded with zeros). Every result
// must be MPFR's, bit for bit.
#include <cstdint>
#include <cstring>

#include "fuzz/fuzz_check.h"
#include "tests/numerics/mpfr_reference.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orlek2::test;
    std::uint64_t bits = 0;
    std::memcpy(&bits, data, size < sizeof bits ? size : sizeof bits);
    double x;
    std::memcpy(&x, &bits, sizeof x);
    for (const Fn f : kAllFunctions) orlek2::fuzz::Check(Same(Ours(f, x), Mpfr(f, x)), Name(f));
    return 0;
}
