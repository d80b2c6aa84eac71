// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/stop_time_text.h"

#include "model/number_text.h"

namespace orlek2 {

bool IsNoStopTime(std::string_view text) {
    for (const char c : text)
        if (c != ' ' && c != '\t') return false;
    return true;
}

std::optional<std::optional<double>> ParseStopTime(std::string_view text) {
    if (IsNoStopTime(text)) return std::optional<double>();
    const std::optional<double> time = ParseNumber(text);
    if (!time) return std::nullopt;
    return time;
}

}  // namespace orlek2
