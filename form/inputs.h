// SPDX-License-Identifier: GPL-3.0-or-later
// The 24 inputs of an experiment, one row each: everything the program knows
// about an input is written here once. The form builds its fields from it,
// Start reads the record's inputs in its order, the run loop re-reads some of
// them at every display, the experiment files and the batch runner key the
// texts by its names, and the runner's usage text, the tool tips and the man
// page list them from it.
//
// The table is the form's: the record's field each input feeds is the
// model's, in model/input_fields.h.
//
// To add an input: a field in the record (model/model_state.h), a row here
// (its Input name below as well, and the bounds of a plausible value), the
// field it feeds (model/input_fields.h), its English caption and tip in
// translations/orlek2_en.ts, and the physics that uses it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "form/translate_noop.h"

namespace orlek2 {

// The inputs in the order Start reads them: a text that does not convert ends
// Start at the first bad one, with the earlier ones stored.
enum class Input : std::uint8_t {
    mk,
    dVl,
    Bl,
    Lk,
    Bk,
    MF,
    Wl,
    V0,
    w0,
    Mt,
    Mx,
    S0,
    dY,
    MV,
    Xk0,
    kfD,
    h,
    Mw,
    kF,
    kfP,
    kj,
    Xl0,
    VZk,
    NC0,
};
inline constexpr std::size_t kInputCount = 24;

// Where a field stands on the form, in twips (1/1440 inch) within the client
// area, and the label that names it, on the same row to its left.
struct FieldPlace {
    int left, top, width;
    int labelNo;  // LabelN; 0 is the label named "L"
};

// A physical bound on an input's value: greater than a number, at least a
// number, or at most the value of another input (kfD <= kfP). A value outside
// its bounds is implausible: Start warns of it and runs it all the same.
enum class BoundKind : std::uint8_t { None, Greater, AtLeast, AtMostInput };

struct Bound {
    BoundKind kind = BoundKind::None;
    double limit = 0;  // Greater, AtLeast
    Input other{};     // AtMostInput
};
constexpr Bound Above(double limit) { return {BoundKind::Greater, limit, Input{}}; }
constexpr Bound AtLeast(double limit) { return {BoundKind::AtLeast, limit, Input{}}; }
constexpr Bound NotAbove(Input other) { return {BoundKind::AtMostInput, 0, other}; }

// The most bounds an input has.
inline constexpr std::size_t kMaxBounds = 2;

// What a text converts to: a real number, or a whole number of 16 bits
// (-32768 to 32767), which only NC0, a count of steps, is.
enum class InputType : std::uint8_t { Real, Whole16 };

// One input. The rows name their fields (designated initializers, in the
// order of the declaration below); a field a row leaves out has the default
// given here.
struct InputRow {
    Input input;
    std::string_view name;                      // the quantity: the runner's NAME= and the file's key
    std::string_view defaultText;               // what the field shows when the window opens
    std::string_view description;               // English, for the runner's usage and man page
    std::string_view unit;                      // SI unit (UTF-8), empty for a pure number
    InputType type = InputType::Real;           // what its text converts to
    const char* caption;                        // the form's label (Russian source, context kFormContext)
    int textNo;                                 // the field is TextN
    FieldPlace place;                           // the field's place and its label
    const char* tip;                            // the tool tip (Russian source, context kTipContext)
    int rereadOrder;                            // 1.. in the run loop's re-reading at every display; 0 not re-read
    int fileOrder;                              // 1.. in experiment files, the usage text and the man page
    int tabOrder;                               // 1.. in the form's tab order
    std::array<Bound, kMaxBounds> bounds = {};  // the physical bounds of its value; none if left out
};

// The translation contexts of the captions and the tips.
inline constexpr const char* kFormContext = "orlek2::ExperimentForm";
inline constexpr const char* kTipContext = "orlek2::Tooltips";

inline constexpr int kInputWidth = 615;

inline constexpr InputRow kInputs[kInputCount] = {
    {.input = Input::mk,
     .name = "mk",
     .defaultText = "1",
     .description = "mass of the book",
     .unit = "kg",
     .caption = ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "mk, кг"),
     .textNo = 1,
     .place = {.left = 2160, .top = 120, .width = kInputWidth, .labelNo = 18},
     .tip = ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "mk — масса книги, кг. Разумно: от 0,1 до 10."),
     .rereadOrder = 0,
     .fileOrder = 1,
     .tabOrder = 10,
     .bounds = {Above(0)}},
    {.input = Input::dVl,
     .name = "dVl",
     .defaultText = "0,5",
     .description = "change of the sheet's velocity",
     .unit = "m/s",
     .caption = ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "dVl,м/с"),
     .textNo = 2,
     .place = {.left = 840, .top = 840, .width = kInputWidth, .labelNo = 4},
     .tip = ORLEK2_TRANSLATE_NOOP(
         "orlek2::Tooltips", "dVl — амплитуда изменения скорости листа около V0, м/с (режимы «V0+dVl*sin(w0*t)» и "
                             "«V0+/-dVl»). Разумно: от 0 до 5."),
     .rereadOrder = 0,
     .fileOrder = 11,
     .tabOrder = 3,
     .bounds = {AtLeast(0)}},
    {.input = Input::Bl,
     .name = "Bl",
     .defaultText = "0,01",
     .description = "thickness of the sheet",
     .unit = "m",
     .caption = ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "Bl, м"),
     .textNo = 3,
     .place = {.left = 2160, .top = 1200, .width = kInputWidth, .labelNo = 23},
     .tip = ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "Bl — толщина листа, м. Разумно: от 0,001 до 0,05."),
     .rereadOrder = 0,
     .fileOrder = 4,
     .tabOrder = 13,
     .bounds = {Above(0)}},
    {.input = Input::Lk,
     .name = "Lk",
     .defaultText = "0,2",
     .description = "length of the book along x",
     .unit = "m",
     .caption = ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "Lk, м"),
     .textNo = 4,
     .place = {.left = 2160, .top = 480, .width = kInputWidth, .labelNo = 11},
     .tip = ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "Lk — длина книги по оси X, м. Разумно: от 0,05 до 0,5."),
     .rereadOrder = 0,
     .fileOrder = 2,
     .tabOrder = 11,
     .bounds = {Above(0)}},
    {.input = Input::Bk,
     .name = "Bk",
     .defaultText = "0,02",
     .description = "thickness of the book",
     .unit = "m",
     .caption = ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "Bk, м"),
     .textNo = 5,
     .place = {.left = 2160, .top = 840, .width = kInputWidth, .labelNo = 17},
     .tip = ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "Bk — толщина книги, м. Разумно: от 0,005 до 0,1."),
     .rereadOrder = 0,
     .fileOrder = 3,
     .tabOrder = 12,
     .bounds = {Above(0)}},
    {.input = Input::MF,
     .name = "MF",
     .defaultText = "5",
     .description = "force scale",
     .unit = "N/cm",
     .caption = ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "MF, н/см"),
     .textNo = 6,
     .place = {.left = 6840, .top = 3360, .width = kInputWidth, .labelNo = 43},
     .tip = ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "MF — масштаб сил, Н/см. Разумно: от 0,5 до 50."),
     .rereadOrder = 7,
     .fileOrder = 21,
     .tabOrder = 22,
     .bounds = {Above(0)}},
    {.input = Input::Wl,
     .name = "Wl",
     .defaultText = "6",
     .description = "acceleration of the sheet in the mode wl",
     .unit = "m/s²",
     .caption = ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "Wl, м/с/с"),
     .textNo = 7,
     .place = {.left = 840, .top = 1200, .width = kInputWidth, .labelNo = 21},
     .tip = ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips",
                                  "Wl — ускорение листа в режиме «Wl*t», м/с/с (м/с²). Разумно: от 0 до 50."),
     .rereadOrder = 0,
     .fileOrder = 13,
     .tabOrder = 4},
    {.input = Input::V0,
     .name = "V0",
     .defaultText = "0,5",
     .description = "constant part of the sheet's velocity",
     .unit = "m/s",
     .caption = ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "V0, м/с"),
     .textNo = 8,
     .place = {.left = 840, .top = 120, .width = kInputWidth, .labelNo = 15},
     .tip = ORLEK2_TRANSLATE_NOOP(
         "orlek2::Tooltips", "V0 — постоянная часть скорости листа по оси X, м/с (режимы «V0+dVl*sin(w0*t)» и "
                             "«V0+/-dVl»). Разумно: от −5 до 5."),
     .rereadOrder = 0,
     .fileOrder = 10,
     .tabOrder = 1},
    {.input = Input::w0,
     .name = "w0",
     .defaultText = "80",
     .description = "angular frequency of that change",
     .unit = "rad/s",
     .caption = ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "w0, рад/с"),
     .textNo = 9,
     .place = {.left = 840, .top = 480, .width = kInputWidth, .labelNo = 48},
     .tip = ORLEK2_TRANSLATE_NOOP(
         "orlek2::Tooltips", "w0 — круговая частота изменения скорости листа, рад/с (режимы «V0+dVl*sin(w0*t)» и "
                             "«V0+/-dVl»). Разумно: от 1 до 500."),
     .rereadOrder = 0,
     .fileOrder = 12,
     .tabOrder = 2,
     .bounds = {AtLeast(0)}},
    {.input = Input::Mt,
     .name = "Mt",
     .defaultText = "0,05",
     .description = "time scale of the strip chart",
     .unit = "s/cm",
     .caption = ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "Mt, с/см"),
     .textNo = 11,
     .place = {.left = 6840, .top = 2640, .width = kInputWidth, .labelNo = 75},
     .tip = ORLEK2_TRANSLATE_NOOP(
         "orlek2::Tooltips",
         "Mt — масштаб времени осциллограммы, с/см. Разумно: от 0,01 до 1; развёртка — 17,5 см."),
     .rereadOrder = 1,
     .fileOrder = 19,
     .tabOrder = 20,
     .bounds = {Above(0)}},
    {.input = Input::Mx,
     .name = "Mx",
     .defaultText = "0,05",
     .description = "length scale of the drawings",
     .unit = "m/cm",
     .caption = ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "Mx, м/см"),
     .textNo = 12,
     .place = {.left = 6840, .top = 3000, .width = kInputWidth, .labelNo = 29},
     .tip = ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips",
                                  "Mx — масштаб длин обоих рисунков, м/см. Разумно: от 0,01 до 0,2; не 0."),
     .rereadOrder = 2,
     .fileOrder = 20,
     .tabOrder = 21,
     .bounds = {Above(0)}},
    {.input = Input::S0,
     .name = "S0",
     .defaultText = "0,001",
     .description = "pre-sliding displacement",
     .unit = "m",
     .caption = ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "S0, м"),
     .textNo = 13,
     .place = {.left = 840, .top = 1560, .width = kInputWidth, .labelNo = 38},
     .tip = ORLEK2_TRANSLATE_NOOP(
         "orlek2::Tooltips",
         "S0 — предварительное смещение: сдвиг, на котором трение покоя дорастает до наибольшего "
         "kfP·N, м. Разумно: от 0,0001 до 0,01."),
     .rereadOrder = 0,
     .fileOrder = 9,
     .tabOrder = 5,
     .bounds = {AtLeast(0)}},
    {.input = Input::dY,
     .name = "dY",
     .defaultText = "0",
     .description = "shift of the strip chart's zero line",
     .unit = "cm",
     .caption = ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "dY, см"),
     .textNo = 14,
     .place = {.left = 1860, .top = 3000, .width = 495, .labelNo = 3},
     .tip = ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips",
                                  "dY — сдвиг нулевой линии осциллограммы вверх, см. Разумно: от −4 до 4."),
     .rereadOrder = 3,
     .fileOrder = 24,
     .tabOrder = 18},
    {.input = Input::MV,
     .name = "MV",
     .defaultText = "1",
     .description = "velocity scale",
     .unit = "(m/s)/cm",
     .caption = ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "MV, (м/с)/см"),
     .textNo = 15,
     .place = {.left = 6840, .top = 3720, .width = kInputWidth, .labelNo = 6},
     .tip = ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "MV — масштаб скоростей, (м/с)/см. Разумно: от 0,1 до 10."),
     .rereadOrder = 6,
     .fileOrder = 22,
     .tabOrder = 23,
     .bounds = {Above(0)}},
    {.input = Input::Xk0,
     .name = "Xk0",
     .defaultText = "-0,1",
     .description = "x of the book's centre at the start",
     .unit = "m",
     .caption = ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "Xk0, м"),
     .textNo = 16,
     .place = {.left = 2160, .top = 1560, .width = kInputWidth, .labelNo = 1},
     .tip = ORLEK2_TRANSLATE_NOOP(
         "orlek2::Tooltips", "Xk0 — начальная координата X центра книги, м. Разумно: от −0,5 до 0,5; книга должна "
                             "лежать на листе (Xk0 − Lk/2 ≥ Xl0)."),
     .rereadOrder = 0,
     .fileOrder = 15,
     .tabOrder = 14},
    {.input = Input::kfD,
     .name = "kfD",
     .defaultText = "0,3",
     .description = "kinetic friction coefficient",
     .unit = "",
     .caption = "kfD",
     .textNo = 17,
     .place = {.left = 600, .top = 2640, .width = kInputWidth, .labelNo = 7},
     .tip = ORLEK2_TRANSLATE_NOOP(
         "orlek2::Tooltips",
         "kfD — коэффициент трения скольжения, без размерности. Разумно: от 0,1 до 1, не больше "
         "kfP."),
     .rereadOrder = 0,
     .fileOrder = 8,
     .tabOrder = 8,
     .bounds = {AtLeast(0), NotAbove(Input::kfP)}},
    {.input = Input::h,
     .name = "h",
     .defaultText = "0,00001",
     .description = "integration step",
     .unit = "s",
     .caption = ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "шаг решения, с"),
     .textNo = 18,
     .place = {.left = 1200, .top = 3360, .width = 855, .labelNo = 87},
     .tip = ORLEK2_TRANSLATE_NOOP(
         "orlek2::Tooltips",
         "h — шаг решения, с. Разумно: от 0,000001 до 0,0001; крупнее — быстрее, но решение может "
         "разойтись."),
     .rereadOrder = 8,
     .fileOrder = 17,
     .tabOrder = 19,
     .bounds = {Above(0)}},
    {.input = Input::Mw,
     .name = "Mw",
     .defaultText = "1",
     .description = "angular velocity scale",
     .unit = "(rad/s)/cm",
     .caption = ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "Mw, (рад/с)/см"),
     .textNo = 19,
     .place = {.left = 6840, .top = 4080, .width = kInputWidth, .labelNo = 8},
     .tip = ORLEK2_TRANSLATE_NOOP(
         "orlek2::Tooltips",
         "Mw — масштаб угловой скорости и угла осциллограммы, (рад/с)/см. Разумно: от 0,1 до 100."),
     .rereadOrder = 5,
     .fileOrder = 23,
     .tabOrder = 24,
     .bounds = {Above(0)}},
    {.input = Input::kF,
     .name = "kF",
     .defaultText = "6000",
     .description = "stiffness of the book at each contact point",
     .unit = "N/m",
     .caption = ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "kF, н/м"),
     .textNo = 20,
     .place = {.left = 2160, .top = 2280, .width = kInputWidth, .labelNo = 85},
     .tip = ORLEK2_TRANSLATE_NOOP(
         "orlek2::Tooltips", "kF — жёсткость книги в каждой точке опоры, Н/м. Разумно: от 1000 до 100000; не 0."),
     .rereadOrder = 0,
     .fileOrder = 5,
     .tabOrder = 16,
     .bounds = {Above(0)}},
    {.input = Input::kfP,
     .name = "kfP",
     .defaultText = "0,4",
     .description = "static friction coefficient",
     .unit = "",
     .caption = "kfP",
     .textNo = 21,
     .place = {.left = 600, .top = 2280, .width = kInputWidth, .labelNo = 19},
     .tip = ORLEK2_TRANSLATE_NOOP(
         "orlek2::Tooltips",
         "kfP — коэффициент трения покоя, без размерности. Разумно: от 0,1 до 1, не меньше kfD."),
     .rereadOrder = 0,
     .fileOrder = 7,
     .tabOrder = 7,
     .bounds = {AtLeast(0)}},
    {.input = Input::kj,
     .name = "kj",
     .defaultText = "20",
     .description = "damping of the book at each contact point",
     .unit = "N·s/m",
     .caption = ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "kj, н/(м/с)"),
     .textNo = 22,
     .place = {.left = 2160, .top = 2640, .width = kInputWidth, .labelNo = 32},
     .tip = ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips",
                                  "kj — демпфирование книги в каждой точке опоры, Н/(м/с). Разумно: от 0 до 200."),
     .rereadOrder = 0,
     .fileOrder = 6,
     .tabOrder = 17,
     .bounds = {AtLeast(0)}},
    {.input = Input::Xl0,
     .name = "Xl0",
     .defaultText = "-0,2",
     .description = "x of the sheet's left edge at the start",
     .unit = "m",
     .caption = ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "Xl0, м"),
     .textNo = 24,
     .place = {.left = 2160, .top = 1920, .width = kInputWidth, .labelNo = 2},
     .tip = ORLEK2_TRANSLATE_NOOP(
         "orlek2::Tooltips",
         "Xl0 — начальная координата X левого края листа, м; справа лист не кончается. Разумно: от "
         "−0,5 до 0,5, левее книги."),
     .rereadOrder = 0,
     .fileOrder = 16,
     .tabOrder = 15},
    {.input = Input::VZk,
     .name = "VZk",
     .defaultText = "0",
     .description = "velocity of the book across the sheet, along z",
     .unit = "m/s",
     .caption = ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "VZk, м/с"),
     .textNo = 27,
     .place = {.left = 840, .top = 1920, .width = kInputWidth, .labelNo = 37},
     .tip = ORLEK2_TRANSLATE_NOOP(
         "orlek2::Tooltips",
         "VZk — постоянная скорость скольжения книги по листу поперёк рисунка (по оси Z), м/с. "
         "Разумно: от 0 до 1; при заметной VZk включите «VSlk=VX+VZ»."),
     .rereadOrder = 0,
     .fileOrder = 14,
     .tabOrder = 6},
    {.input = Input::NC0,
     .name = "NC0",
     .defaultText = "10",
     .description = "integration steps from one display (one row) to the next",
     .unit = "",
     .type = InputType::Whole16,
     .caption = "NC0",
     .textNo = 52,
     .place = {.left = 600, .top = 3000, .width = kInputWidth, .labelNo = 34},
     .tip = ORLEK2_TRANSLATE_NOOP(
         "orlek2::Tooltips",
         "NC0 — число шагов решения от одного показа до следующего, целое. Разумно: от 1 до 1000; "
         "больше — быстрее счёт, но реже точки и кадры."),
     .rereadOrder = 4,
     .fileOrder = 18,
     .tabOrder = 9,
     .bounds = {AtLeast(1)}},
};

constexpr const InputRow& Row(Input input) { return kInputs[static_cast<std::size_t>(input)]; }

// The input of a quantity name, or none.
constexpr std::optional<Input> FindInput(std::string_view name) {
    for (const InputRow& row : kInputs)
        if (row.name == name) return row.input;
    return std::nullopt;
}

// The input shown in TextN, or none.
constexpr std::optional<Input> InputOfTextNo(int textNo) {
    for (const InputRow& row : kInputs)
        if (row.textNo == textNo) return row.input;
    return std::nullopt;
}

namespace input_detail {
// The inputs sorted by one of the order columns; rows with order 0 left out.
template <int InputRow::*Order>
constexpr auto Sorted() {
    constexpr std::size_t n = [] {
        std::size_t count = 0;
        for (const InputRow& row : kInputs) count += row.*Order > 0;
        return count;
    }();
    std::array<Input, n> out{};
    for (std::size_t k = 0; k < n; ++k) {
        bool found = false;
        for (const InputRow& row : kInputs) {
            if (row.*Order == static_cast<int>(k) + 1) {
                if (found) throw "an order number is used twice";
                out[k] = row.input;
                found = true;
            }
        }
        if (!found) throw "the order numbers are not 1, 2, ...";
    }
    return out;
}
}  // namespace input_detail

// The inputs in the order of experiment files and usage texts, of the form's
// tab order, and of the run loop's re-reading at every display. A table
// whose order numbers are not 1, 2, ... does not compile.
inline constexpr auto kFileOrder = input_detail::Sorted<&InputRow::fileOrder>();
inline constexpr auto kTabOrder = input_detail::Sorted<&InputRow::tabOrder>();
inline constexpr auto kRereadOrder = input_detail::Sorted<&InputRow::rereadOrder>();
static_assert(kFileOrder.size() == kInputCount && kTabOrder.size() == kInputCount);

// Each row stands at its Input's place.
constexpr bool RowsInEnumOrder() {
    for (std::size_t k = 0; k < kInputCount; ++k)
        if (static_cast<std::size_t>(kInputs[k].input) != k) return false;
    return true;
}
static_assert(RowsInEnumOrder(), "kInputs must list the inputs in the order of enum Input");

}  // namespace orlek2
