// A window for the core's tests: the input texts (the defaults unless a test
// changes them), the option buttons and check boxes, and a record of what the
// core asked of it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "model/control_numbers.h"
#include "model/input_fields.h"
#include "model/window_ports.h"

namespace orlek2::testing {

class FakeWindow : public ControlReader, public DisplaySink, public RunHost {
public:
    FakeWindow() {
        for (const InputField& f : kInputFields) texts[f.textNo] = std::string(f.defaultText);
    }

    std::string ReadText(int n) override {
        reads.push_back(n);
        return texts[n];
    }
    void WriteText(int n, std::string_view text) override { written[n] = std::string(text); }
    void SetLabelCaption(int n, std::string_view text) override { labels[n] = std::string(text); }
    int CheckBoxValue(int n) override { return checks.count(n) ? checks[n] : 0; }
    bool OptionSelected(int n) override { return n == option; }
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

    std::map<int, std::string> texts;
    std::map<int, std::string> written;
    std::map<int, std::string> labels;
    std::map<int, int> checks;
    int option = option::Pm;
    std::vector<std::string> messages;
    std::vector<int> reads;
    int animGrids = 0, oscGrids = 0, sweepRestarts = 0, plots = 0, frames = 0, yields = 0;
    int stopAfterYields = 1;
    std::function<bool()> onYield;
    std::function<void()> onDisplay;
};

}  // namespace orlek2::testing
