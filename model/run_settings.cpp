// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/run_settings.h"

namespace orlek2 {

// Builds the settings from the kInputs table; the law is set explicitly because RunOptions starts
// as Wl.
RunSettings DefaultSettings() {
    RunSettings settings;
    for (const InputRow& row : kInputs) settings.texts[row.input] = std::string(row.defaultText);
    settings.options.law = SheetLawKind::Pm;
    return settings;
}

}  // namespace orlek2
