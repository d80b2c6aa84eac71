// SPDX-License-Identifier: GPL-3.0-or-later
// The stop time's text «Стоп при T, с», as both faces read it: empty, or
// nothing but spaces and tabs, is no stop; any other text is read as the
// experiment file reads its «until» (a number, spaces and tabs around it
// allowed), so that what Start takes can be saved. A text that is neither
// refuses Start as a bad field of the form does.
#pragma once

#include <optional>
#include <string_view>

namespace orlek2 {

// Whether the text means no stop.
bool IsNoStopTime(std::string_view text);

// The text as a stop time: nullopt when it is not one; a stop time of
// nullopt when there is none.
std::optional<std::optional<double>> ParseStopTime(std::string_view text);

}  // namespace orlek2
