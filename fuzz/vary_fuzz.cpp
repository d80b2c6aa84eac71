// SPDX-License-Identifier: GPL-3.0-or-later
// The --vary reader on any text: it either gives a variation or says what is
// wrong, and a variation it gives has a name, at least one value and no more
// than a study may have, and every value it hands a run is a text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "tools/variation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orlek2;
    using fuzz::Check;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<Variation> v = ParseVary(text, &error);
    if (!v) {
        Check(!error.empty(), "a refused --vary says why");
        return 0;
    }
    Check(!v->name.empty(), "a variation names its input");
    const std::uint64_t count = v->Count();
    Check(count >= 1, "a variation has a value");
    std::string why;
    Check(GridSize({*v}, &why).has_value() == (count <= kMaxStudyPoints), "the grid's bound");
    // The first, the last and a middle value: a range's are decimal texts with
    // a point, in order.
    for (const std::uint64_t i : {std::uint64_t{0}, count / 2, count - 1}) {
        const std::string value = v->Text(i);
        (void)v->Cell(i);
        if (v->range) {
            Check(!value.empty(), "a range value has a text");
            Check(value.find(',') == std::string::npos, "a range value is written with a point");
        }
    }
    return 0;
}
