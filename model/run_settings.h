// SPDX-License-Identifier: GPL-3.0-or-later
// What a run is given: the texts of the 24 inputs as typed, the sheet's law
// and the two friction options. Start converts the texts into the record;
// the run loop re-reads the texts of the inputs it re-reads at every display
// and the options after every hand-over to the window's events, from an
// InputSource: the window answers from its controls, anything else from a
// fixed value.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "form/inputs.h"
#include "model/run_options.h"

namespace orlek2 {

// The input texts by Input.
class InputTexts {
public:
    std::string& operator[](Input input) { return texts_[static_cast<std::size_t>(input)]; }
    const std::string& operator[](Input input) const { return texts_[static_cast<std::size_t>(input)]; }
    bool operator==(const InputTexts&) const = default;

private:
    std::array<std::string, kInputCount> texts_;
};

struct RunSettings {
    InputTexts texts;
    RunOptions options;

    bool operator==(const RunSettings&) const = default;
};

// The window as it opens: every default text, «V0+/-dVl», neither option.
RunSettings DefaultSettings();

// Where the run loop re-reads its inputs during a run. The defaults answer an
// empty text and no options.
class InputSource {
public:
    virtual ~InputSource() = default;
    // The input's text as it stands now.
    virtual std::string_view InputText(Input /*input*/) { return {}; }
    // The law and the two friction options as they stand now.
    virtual RunOptions Options() { return {}; }
};

// A source that never changes: the settings a run was started with.
class FixedInputs : public InputSource {
public:
    explicit FixedInputs(const RunSettings& settings) : settings_(settings) {}
    std::string_view InputText(Input input) override { return settings_.texts[input]; }
    RunOptions Options() override { return settings_.options; }

private:
    const RunSettings& settings_;
};

}  // namespace orlek2
