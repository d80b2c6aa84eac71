// SPDX-License-Identifier: GPL-3.0-or-later
// The record's field each input feeds: the form's table of inputs
// (form/inputs.h) says what an input is and where it stands, this says where
// its value goes in ModelState. Start stores every input through it, the run
// loop the re-read ones, and the record's checks walk the real inputs by it.
#pragma once

#include <cstddef>

#include "form/inputs.h"
#include "model/model_state.h"

namespace orlek2 {

// The real field an input's value is stored into; null for NC0, the one
// whole-number input, whose value is the 16-bit s.NC0. A switch without a
// default: an Input left out here does not compile (-Wswitch).
constexpr double ModelState::*InputField(Input input) {
    switch (input) {
    case Input::mk: return &ModelState::mk;
    case Input::dVl: return &ModelState::dVl;
    case Input::Bl: return &ModelState::Bl;
    case Input::Lk: return &ModelState::Lk;
    case Input::Bk: return &ModelState::Bk;
    case Input::MF: return &ModelState::MF;
    case Input::Wl: return &ModelState::Wl;
    case Input::V0: return &ModelState::V0;
    case Input::w0: return &ModelState::w0;
    case Input::Mt: return &ModelState::Mt;
    case Input::Mx: return &ModelState::Mx;
    case Input::S0: return &ModelState::S0;
    case Input::dY: return &ModelState::dY;
    case Input::MV: return &ModelState::MV;
    case Input::Xk0: return &ModelState::Xk;  // the start's value of the book's x
    case Input::kfD: return &ModelState::kfD;
    case Input::h: return &ModelState::h;
    case Input::Mw: return &ModelState::Mw;
    case Input::kF: return &ModelState::kF;
    case Input::kfP: return &ModelState::kfP;
    case Input::kj: return &ModelState::kj;
    case Input::Xl0: return &ModelState::Xl;  // the start's value of the sheet's edge
    case Input::VZk: return &ModelState::VZk;
    case Input::NC0: return nullptr;
    }
    return nullptr;
}

namespace input_fields_detail {
// Every real input of the table has a field, the whole-number one none, and
// no two inputs feed the same field.
constexpr bool FieldsMatchTheTable() {
    for (std::size_t i = 0; i < kInputCount; ++i) {
        const InputRow& row = kInputs[i];
        double ModelState::*field = InputField(row.input);
        if ((field == nullptr) != (row.type == InputType::Whole16)) return false;
        for (std::size_t j = 0; j < i; ++j)
            if (field && InputField(kInputs[j].input) == field) return false;
    }
    return true;
}
}  // namespace input_fields_detail
static_assert(input_fields_detail::FieldsMatchTheTable(),
              "each real input feeds a field of its own, the whole-number NC0 none");

}  // namespace orlek2
