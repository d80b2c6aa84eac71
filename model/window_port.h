// What the core needs of the window: read a field, an option button, a check
// box; write a field or a label; show a message; the drawing hooks of the run
// loop; and the hand-over to the window's event processing. The Qt main window
// and the batch runner each implement it.
#pragma once

#include <string>
#include <string_view>

namespace orlek2 {

struct DisplayValues;

class WindowPort {
public:
    virtual ~WindowPort() = default;

    // TextN's current text.
    virtual std::string ReadText(int textNo) = 0;
    virtual void WriteText(int textNo, std::string_view text) = 0;
    virtual void SetLabelCaption(int labelNo, std::string_view text) = 0;
    // CheckN's value: 1 when ticked; anything else counts as not ticked.
    virtual int CheckBoxValue(int checkNo) = 0;
    // Whether OptionN is the selected button of its frame.
    virtual bool OptionSelected(int optionNo) = 0;
    // A modal message box titled "Orlek" with one OK button.
    virtual void ShowMessage(std::string_view text) = 0;

    // The views: the animation's grid, the oscillogram's grid, the sweep
    // restart (clear Picture2, then its grid), the oscillogram's dots and the
    // animation frame. They may raise ArithmeticError.
    virtual void DrawAnimGrid() = 0;
    virtual void DrawOscGrid() = 0;
    virtual void RestartSweep() = 0;
    virtual void PlotPoints() = 0;
    virtual void DrawFrame() = 0;

    // Process every pending event; false once the main window has been closed.
    virtual bool ProcessEvents() = 0;

    // The display block's output fields, in their order. The default turns each
    // value into text and writes its field.
    virtual void WriteDisplay(const DisplayValues& values);
};

}  // namespace orlek2
