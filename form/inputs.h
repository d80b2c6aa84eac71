// SPDX-License-Identifier: GPL-3.0-or-later
// The 24 inputs of an experiment, one row each: everything the program knows
// about an input is written here once. The form builds its fields from it,
// Start reads the record's inputs in its order, the run loop re-reads some of
// them at every display, the experiment files and the batch runner key the
// texts by its names, and the runner's usage text, the tool tips and the man
// page list them from it.
//
// To add an input: a field in the record (model/model_state.h), a row here
// (its Input name below as well, and the bounds of a plausible value), its
// English caption and tip in translations/orlek2_en.ts, and the physics that
// uses it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "form/translate_noop.h"
#include "model/model_state.h"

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

struct InputRow {
    Input input;
    std::string_view name;         // the quantity: the runner's NAME= and the file's key
    std::string_view defaultText;  // what the field shows when the window opens
    std::string_view description;  // English, for the runner's usage and man page
    std::string_view unit;         // SI unit (UTF-8), empty for a pure number
    const char* caption;           // the form's label (Russian source, context kFormContext)
    int textNo;                    // the field is TextN
    FieldPlace place;
    const char* tip;                       // the tool tip (Russian source, context kTipContext)
    double ModelState::*target;            // the record's field Start stores it into; null for NC0
    int rereadOrder;                       // 1.. in the run loop's re-reading at every display; 0 not re-read
    int fileOrder;                         // 1.. in experiment files, the usage text and the man page
    int tabOrder;                          // 1.. in the form's tab order
    std::array<Bound, kMaxBounds> bounds;  // the physical bounds of its value, if any
};

// The translation contexts of the captions and the tips.
inline constexpr const char* kFormContext = "orlek2::ExperimentForm";
inline constexpr const char* kTipContext = "orlek2::Tooltips";

inline constexpr int kInputWidth = 615;

inline constexpr InputRow kInputs[kInputCount] = {
    {Input::mk,
     "mk",
     "1",
     "mass of the book",
     "kg",
     ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "mk, кг"),
     1,
     {2160, 120, kInputWidth, 18},
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "mk — масса книги, кг. Разумно: от 0,1 до 10."),
     &ModelState::mk,
     0,
     1,
     10,
     {Above(0)}},
    {Input::dVl,
     "dVl",
     "0,5",
     "change of the sheet's velocity",
     "m/s",
     ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "dVl,м/с"),
     2,
     {840, 840, kInputWidth, 4},
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips",
                           "dVl — амплитуда изменения скорости листа около V0, м/с (режимы «V0+dVl*sin(w0*t)» и "
                           "«V0+/-dVl»). Разумно: от 0 до 5."),
     &ModelState::dVl,
     0,
     11,
     3,
     {AtLeast(0)}},
    {Input::Bl,
     "Bl",
     "0,01",
     "thickness of the sheet",
     "m",
     ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "Bl, м"),
     3,
     {2160, 1200, kInputWidth, 23},
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "Bl — толщина листа, м. Разумно: от 0,001 до 0,05."),
     &ModelState::Bl,
     0,
     4,
     13,
     {Above(0)}},
    {Input::Lk,
     "Lk",
     "0,2",
     "length of the book along x",
     "m",
     ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "Lk, м"),
     4,
     {2160, 480, kInputWidth, 11},
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "Lk — длина книги по оси X, м. Разумно: от 0,05 до 0,5."),
     &ModelState::Lk,
     0,
     2,
     11,
     {Above(0)}},
    {Input::Bk,
     "Bk",
     "0,02",
     "thickness of the book",
     "m",
     ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "Bk, м"),
     5,
     {2160, 840, kInputWidth, 17},
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "Bk — толщина книги, м. Разумно: от 0,005 до 0,1."),
     &ModelState::Bk,
     0,
     3,
     12,
     {Above(0)}},
    {Input::MF,
     "MF",
     "5",
     "force scale",
     "N/cm",
     ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "MF, н/см"),
     6,
     {6840, 3360, kInputWidth, 43},
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "MF — масштаб сил, Н/см. Разумно: от 0,5 до 50."),
     &ModelState::MF,
     7,
     21,
     22,
     {Above(0)}},
    {Input::Wl,
     "Wl",
     "6",
     "acceleration of the sheet in the mode wl",
     "m/s²",
     ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "Wl, м/с/с"),
     7,
     {840, 1200, kInputWidth, 21},
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips",
                           "Wl — ускорение листа в режиме «Wl*t», м/с/с (м/с²). Разумно: от 0 до 50."),
     &ModelState::Wl,
     0,
     13,
     4,
     {}},
    {Input::V0,
     "V0",
     "0,5",
     "constant part of the sheet's velocity",
     "m/s",
     ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "V0, м/с"),
     8,
     {840, 120, kInputWidth, 15},
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips",
                           "V0 — постоянная часть скорости листа по оси X, м/с (режимы «V0+dVl*sin(w0*t)» и "
                           "«V0+/-dVl»). Разумно: от −5 до 5."),
     &ModelState::V0,
     0,
     10,
     1,
     {}},
    {Input::w0,
     "w0",
     "80",
     "angular frequency of that change",
     "rad/s",
     ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "w0, рад/с"),
     9,
     {840, 480, kInputWidth, 48},
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips",
                           "w0 — круговая частота изменения скорости листа, рад/с (режимы «V0+dVl*sin(w0*t)» и "
                           "«V0+/-dVl»). Разумно: от 1 до 500."),
     &ModelState::w0,
     0,
     12,
     2,
     {AtLeast(0)}},
    {Input::Mt,
     "Mt",
     "0,05",
     "time scale of the strip chart",
     "s/cm",
     ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "Mt, с/см"),
     11,
     {6840, 2640, kInputWidth, 75},
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips",
                           "Mt — масштаб времени осциллограммы, с/см. Разумно: от 0,01 до 1; развёртка — 17,5 см."),
     &ModelState::Mt,
     1,
     19,
     20,
     {Above(0)}},
    {Input::Mx,
     "Mx",
     "0,05",
     "length scale of the drawings",
     "m/cm",
     ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "Mx, м/см"),
     12,
     {6840, 3000, kInputWidth, 29},
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips",
                           "Mx — масштаб длин обоих рисунков, м/см. Разумно: от 0,01 до 0,2; не 0."),
     &ModelState::Mx,
     2,
     20,
     21,
     {Above(0)}},
    {Input::S0,
     "S0",
     "0,001",
     "pre-sliding displacement",
     "m",
     ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "S0, м"),
     13,
     {840, 1560, kInputWidth, 38},
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips",
                           "S0 — предварительное смещение: сдвиг, на котором трение покоя дорастает до наибольшего "
                           "kfP·N, м. Разумно: от 0,0001 до 0,01."),
     &ModelState::S0,
     0,
     9,
     5,
     {AtLeast(0)}},
    {Input::dY,
     "dY",
     "0",
     "shift of the strip chart's zero line",
     "cm",
     ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "dY, см"),
     14,
     {1860, 3000, 495, 3},
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips",
                           "dY — сдвиг нулевой линии осциллограммы вверх, см. Разумно: от −4 до 4."),
     &ModelState::dY,
     3,
     24,
     18,
     {}},
    {Input::MV,
     "MV",
     "1",
     "velocity scale",
     "(m/s)/cm",
     ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "MV, (м/с)/см"),
     15,
     {6840, 3720, kInputWidth, 6},
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "MV — масштаб скоростей, (м/с)/см. Разумно: от 0,1 до 10."),
     &ModelState::MV,
     6,
     22,
     23,
     {Above(0)}},
    {Input::Xk0,
     "Xk0",
     "-0,1",
     "x of the book's centre at the start",
     "m",
     ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "Xk0, м"),
     16,
     {2160, 1560, kInputWidth, 1},
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips",
                           "Xk0 — начальная координата X центра книги, м. Разумно: от −0,5 до 0,5; книга должна "
                           "лежать на листе (Xk0 − Lk/2 ≥ Xl0)."),
     &ModelState::Xk,
     0,
     15,
     14,
     {}},
    {Input::kfD,
     "kfD",
     "0,3",
     "kinetic friction coefficient",
     "",
     "kfD",
     17,
     {600, 2640, kInputWidth, 7},
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips",
                           "kfD — коэффициент трения скольжения, без размерности. Разумно: от 0,1 до 1, не больше "
                           "kfP."),
     &ModelState::kfD,
     0,
     8,
     8,
     {AtLeast(0), NotAbove(Input::kfP)}},
    {Input::h,
     "h",
     "0,00001",
     "integration step",
     "s",
     ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "шаг решения, с"),
     18,
     {1200, 3360, 855, 87},
     ORLEK2_TRANSLATE_NOOP(
         "orlek2::Tooltips",
         "h — шаг решения, с. Разумно: от 0,000001 до 0,0001; крупнее — быстрее, но решение может "
         "разойтись."),
     &ModelState::h,
     8,
     17,
     19,
     {Above(0)}},
    {Input::Mw,
     "Mw",
     "1",
     "angular velocity scale",
     "(rad/s)/cm",
     ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "Mw, (рад/с)/см"),
     19,
     {6840, 4080, kInputWidth, 8},
     ORLEK2_TRANSLATE_NOOP(
         "orlek2::Tooltips",
         "Mw — масштаб угловой скорости и угла осциллограммы, (рад/с)/см. Разумно: от 0,1 до 100."),
     &ModelState::Mw,
     5,
     23,
     24,
     {Above(0)}},
    {Input::kF,
     "kF",
     "6000",
     "stiffness of the book at each contact point",
     "N/m",
     ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "kF, н/м"),
     20,
     {2160, 2280, kInputWidth, 85},
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips",
                           "kF — жёсткость книги в каждой точке опоры, Н/м. Разумно: от 1000 до 100000; не 0."),
     &ModelState::kF,
     0,
     5,
     16,
     {Above(0)}},
    {Input::kfP,
     "kfP",
     "0,4",
     "static friction coefficient",
     "",
     "kfP",
     21,
     {600, 2280, kInputWidth, 19},
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips",
                           "kfP — коэффициент трения покоя, без размерности. Разумно: от 0,1 до 1, не меньше kfD."),
     &ModelState::kfP,
     0,
     7,
     7,
     {AtLeast(0)}},
    {Input::kj,
     "kj",
     "20",
     "damping of the book at each contact point",
     "N·s/m",
     ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "kj, н/(м/с)"),
     22,
     {2160, 2640, kInputWidth, 32},
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips",
                           "kj — демпфирование книги в каждой точке опоры, Н/(м/с). Разумно: от 0 до 200."),
     &ModelState::kj,
     0,
     6,
     17,
     {AtLeast(0)}},
    {Input::Xl0,
     "Xl0",
     "-0,2",
     "x of the sheet's left edge at the start",
     "m",
     ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "Xl0, м"),
     24,
     {2160, 1920, kInputWidth, 2},
     ORLEK2_TRANSLATE_NOOP(
         "orlek2::Tooltips",
         "Xl0 — начальная координата X левого края листа, м; справа лист не кончается. Разумно: от "
         "−0,5 до 0,5, левее книги."),
     &ModelState::Xl,
     0,
     16,
     15,
     {}},
    {Input::VZk,
     "VZk",
     "0",
     "velocity of the book across the sheet, along z",
     "m/s",
     ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "VZk, м/с"),
     27,
     {840, 1920, kInputWidth, 37},
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips",
                           "VZk — постоянная скорость скольжения книги по листу поперёк рисунка (по оси Z), м/с. "
                           "Разумно: от 0 до 1; при заметной VZk включите «VSlk=VX+VZ»."),
     &ModelState::VZk,
     0,
     14,
     6,
     {}},
    {Input::NC0,
     "NC0",
     "10",
     "integration steps from one display (one row) to the next",
     "",
     "NC0",
     52,
     {600, 3000, kInputWidth, 34},
     ORLEK2_TRANSLATE_NOOP(
         "orlek2::Tooltips",
         "NC0 — число шагов решения от одного показа до следующего, целое. Разумно: от 1 до 1000; "
         "больше — быстрее счёт, но реже точки и кадры."),
     nullptr,
     4,
     18,
     9,
     {AtLeast(1)}},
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
