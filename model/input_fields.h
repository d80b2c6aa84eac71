// The input fields in the order Start reads them, with the quantity each one
// feeds and the text it shows when the window opens.
#pragma once

#include <string_view>

#include "model/model_state.h"

namespace orlek2 {

struct InputField {
    int textNo;                  // TextN
    std::string_view name;       // the quantity's name (Xk0 and Xl0 for the start position)
    std::string_view defaultText;
    double ModelState::*real;    // the field it is stored into; null for NC0
};

inline constexpr InputField kInputFields[] = {
    {1, "mk", "1", &ModelState::mk},
    {2, "dVl", "0,5", &ModelState::dVl},
    {3, "Bl", "0,01", &ModelState::Bl},
    {4, "Lk", "0,2", &ModelState::Lk},
    {5, "Bk", "0,02", &ModelState::Bk},
    {6, "MF", "5", &ModelState::MF},
    {7, "Wl", "6", &ModelState::Wl},
    {8, "V0", "0,5", &ModelState::V0},
    {9, "w0", "80", &ModelState::w0},
    {11, "Mt", "0,05", &ModelState::Mt},
    {12, "Mx", "0,05", &ModelState::Mx},
    {13, "S0", "0,001", &ModelState::S0},
    {14, "dY", "0", &ModelState::dY},
    {15, "MV", "1", &ModelState::MV},
    {16, "Xk0", "-0,1", &ModelState::Xk},
    {17, "kfD", "0,3", &ModelState::kfD},
    {18, "h", "0,00001", &ModelState::h},
    {19, "Mw", "1", &ModelState::Mw},
    {20, "kF", "6000", &ModelState::kF},
    {21, "kfP", "0,4", &ModelState::kfP},
    {22, "kj", "20", &ModelState::kj},
    {24, "Xl0", "-0,2", &ModelState::Xl},
    {27, "VZk", "0", &ModelState::VZk},
    {52, "NC0", "10", nullptr},
};

inline constexpr int kTextNC0 = 52;

// Option buttons of the sheet's law and their captions.
inline constexpr int kOptionWl = 1;   // "Wl*t"
inline constexpr int kOptionSin = 2;  // "V0+dVl*sin(w0*t)"
inline constexpr int kOptionPm = 3;   // "V0+/-dVl"

}  // namespace orlek2
