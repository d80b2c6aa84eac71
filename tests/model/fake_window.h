// SPDX-License-Identifier: GPL-3.0-or-later
// A window for the core's tests: the input texts (the defaults unless
// a test changes them), the option buttons and check boxes, and a record of
// what the core asked of it. Start is given the settings they hold
// (StartPrepare below); the run loop re-reads them through InputSource.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "form/control_numbers.h"
#include "form/inputs.h"
#include "model/start_run.h"
#include "model/window_ports.h"

namespace orlek2::testing {

class FakeWindow : public InputSource, public DisplaySink, public RunHost {
public:
    FakeWindow() {
        for (const InputRow& row : kInputs) texts[row.input] = std::string(row.defaultText);
    }

    // What Start is given: the texts, the law and the options as they stand.
    RunSettings Settings() {
        RunSettings settings;
        for (const InputRow& row : kInputs) settings.texts[row.input] = texts[row.input];
        settings.options = Options();
        return settings;
    }

    std::string_view InputText(Input input) override {
        reads.push_back(input);
        return texts[input];
    }
    RunOptions Options() override {
        RunOptions o;
        if (option == option::Sin) o.law = SheetLawKind::Sin;
        if (option == option::Pm) o.law = SheetLawKind::Pm;
        o.kineticOnly = checks.count(check::KineticOnly) && checks[check::KineticOnly] == 1;
        o.sleepS0 = checks.count(check::SleepS0) && checks[check::SleepS0] == 1;
        return o;
    }
    void WriteText(int n, std::string_view text) override { written[n] = std::string(text); }
    void SetLabelCaption(int n, std::string_view text) override { labels[n] = std::string(text); }
    void ShowMessage(std::string_view text) override { messages.emplace_back(text); }
    void DrawAnimGrid() override { ++animGrids; }
    void DrawOscGrid() override { ++oscGrids; }
    void RestartSweep() override { ++sweepRestarts; }
    void PlotPoints() override { ++plots; }
    void DrawFrame() override {
        ++frames;
        if (onDisplay) onDisplay();
    }
    // Every yield runs onYield; without one the run goes on until `yields`
    // reaches stopAfterYields, then the window reports itself closed.
    bool ProcessEvents() override {
        ++yields;
        if (onYield) return onYield();
        return yields < stopAfterYields;
    }

    std::map<Input, std::string> texts;
    std::map<int, std::string> written;
    std::map<int, std::string> labels;
    std::map<int, int> checks;
    int option = option::Pm;
    std::vector<std::string> messages;
    std::vector<Input> reads;  // the inputs the run loop re-read, in its order
    int animGrids = 0, oscGrids = 0, sweepRestarts = 0, plots = 0, frames = 0, yields = 0;
    int stopAfterYields = 1;
    std::function<bool()> onYield;
    std::function<void()> onDisplay;
};

// Start as the window starts it: with the settings the fake holds.
inline bool StartPrepare(ModelState& s, FakeWindow& w) { return orlek2::StartPrepare(s, w.Settings(), w, w); }
inline bool StartPrepare(ModelState& s, FakeWindow& w, StartFault& fault) {
    return orlek2::StartPrepare(s, w.Settings(), w, w, fault);
}
inline void StartRun(ModelState& s, FakeWindow& w) { orlek2::StartRun(s, w.Settings(), w); }

}  // namespace orlek2::testing
