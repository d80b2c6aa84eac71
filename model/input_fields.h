// The input fields in the order Start reads them, with the quantity each one
// feeds and the text it shows when the window opens.
#pragma once

#include <string_view>

#include "model/control_numbers.h"
#include "model/control_reader.h"
#include "model/model_state.h"

namespace orlek2 {

struct InputField {
    int textNo;                  // TextN
    std::string_view name;       // the quantity's name (Xk0 and Xl0 for the start position)
    std::string_view defaultText;
    double ModelState::*real;    // the field it is stored into; null for NC0
};

inline constexpr InputField kInputFields[] = {
    {text::mk, "mk", "1", &ModelState::mk},
    {text::dVl, "dVl", "0,5", &ModelState::dVl},
    {text::Bl, "Bl", "0,01", &ModelState::Bl},
    {text::Lk, "Lk", "0,2", &ModelState::Lk},
    {text::Bk, "Bk", "0,02", &ModelState::Bk},
    {text::MF, "MF", "5", &ModelState::MF},
    {text::Wl, "Wl", "6", &ModelState::Wl},
    {text::V0, "V0", "0,5", &ModelState::V0},
    {text::w0, "w0", "80", &ModelState::w0},
    {text::Mt, "Mt", "0,05", &ModelState::Mt},
    {text::Mx, "Mx", "0,05", &ModelState::Mx},
    {text::S0, "S0", "0,001", &ModelState::S0},
    {text::dY, "dY", "0", &ModelState::dY},
    {text::MV, "MV", "1", &ModelState::MV},
    {text::Xk0, "Xk0", "-0,1", &ModelState::Xk},
    {text::kfD, "kfD", "0,3", &ModelState::kfD},
    {text::h, "h", "0,00001", &ModelState::h},
    {text::Mw, "Mw", "1", &ModelState::Mw},
    {text::kF, "kF", "6000", &ModelState::kF},
    {text::kfP, "kfP", "0,4", &ModelState::kfP},
    {text::kj, "kj", "20", &ModelState::kj},
    {text::Xl0, "Xl0", "-0,2", &ModelState::Xl},
    {text::VZk, "VZk", "0", &ModelState::VZk},
    {text::NC0, "NC0", "10", nullptr},
};

// Reads TextN from the controls and stores it into its quantity: `real`, or
// NC0 as a 16-bit integer when `real` is null. ConversionError on a bad text,
// with the quantity left as it was.
void ReadInput(ModelState& s, ControlReader& controls, int textNo, double ModelState::*real);

// The input field TextN, or null when textNo is not an input field.
inline constexpr const InputField* FindInputField(int textNo) {
    for (const InputField& field : kInputFields)
        if (field.textNo == textNo) return &field;
    return nullptr;
}

}  // namespace orlek2
