// What the core reads of the window's controls: the texts of the fields, the
// option buttons and the check boxes. Every answer has a harmless default (an
// empty text, nothing selected, nothing ticked), so a double answers only what
// it is asked.
#pragma once

#include <string>

namespace orlek2 {

class ControlReader {
public:
    virtual ~ControlReader() = default;

    // TextN's current text.
    virtual std::string ReadText(int /*textNo*/) { return {}; }
    // CheckN's value: 1 when ticked; anything else counts as not ticked.
    virtual int CheckBoxValue(int /*checkNo*/) { return 0; }
    // Whether OptionN is the selected button of its frame.
    virtual bool OptionSelected(int /*optionNo*/) { return false; }
};

}  // namespace orlek2
