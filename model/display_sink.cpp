// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/display_sink.h"

#include "model/display_values.h"
#include "model/number_text.h"

namespace orlek2 {

void DisplaySink::WriteDisplay(const DisplayValues& values) {
    // An average that ComputeDisplayValues left out gets no WriteText call, so its field is not
    // touched here.
    for (int i = 0; i < values.count; ++i) WriteText(values.items[i].textNo, FormatNumber(values.items[i].value));
}

}  // namespace orlek2
