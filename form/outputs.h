// The 31 output fields of the form, one row each, in the order the form
// places them: each shows one quantity of the display and, until the first
// display, its own control name. The form builds its fields, their labels
// and tool tips from these rows; the values a display writes into them are
// computed by the core (model/display_values.cpp), by TextN.
//
// To add an output field: a row here, its value in ComputeDisplayValues, its
// English caption and tip in translations/orlek2_en.ts.
#pragma once

#include <optional>
#include <string_view>

#include "form/inputs.h"
#include "form/translate_noop.h"

namespace orlek2 {

// Ties each result of the simulation to the numbered text field that shows it. The number TextN is
// the link: the core addresses its values by it, and FindOutput leads from it back to the row, so
// a number changed here must change in the core too. The numbers are shared with the inputs of
// form/inputs.h, which take the others of the same series, so a new output needs one that neither
// table uses. All the data are compile-time constants, with no state and no order of calls to
// keep.
struct OutputRow {
    // A plain key that is not translated and may differ from the caption: the row named "t" is
    // captioned with a capital T and its unit.
    std::string_view name;  // the quantity the field shows
    // Has to be unique, since a lookup stops at the first match: of two rows with one number, the
    // later would never be found.
    int textNo;             // the field is TextN
    // Captions with a Russian unit carry the translation mark; bare symbols such as "NlL" or "LZlk
    // =" go without it, as there is nothing in them to translate.
    const char* caption;    // the form's label (Russian source, context kFormContext)
    // Holds left, top, width and label number, but no height: that is kFieldHeight in
    // form/layout.h, 285 twips. Rows 360 twips apart therefore leave a gap of 75 twips, or 5
    // pixels.
    FieldPlace place;
    // Shares its numbering with the friction options of form/layout.h, which hold 11 and 13; the
    // rows here use 7 to 10 and 12. A box needs room beside the label: at left 7680 the field has
    // 825 twips free between it and the right edge of Picture2 (360 + 6495 = 6855).
    int checkNo;            // the channel box standing between label and field, or 0
    const char* tip;        // the tool tip (Russian source, context kTipContext)
};

// In twips, 129 pixels at 15 twips each. The right column starts at 9960 and so ends at 11895, 60
// twips inside the client width of 11955. The column at 7680 ends at 9615, which leaves 345 twips
// for the labels of the right one. A larger width eats into both margins.
inline constexpr int kOutputWidth = 1935;

// The array takes its size from its rows, so adding one needs no count to be changed, and no enum
// has to match the order as in kInputs. The path and average-force fields are narrower than
// kOutputWidth (975 and 1095) to make room for long captions such as "FZlkSR = EZlk / LZlk = ".
inline constexpr OutputRow kOutputs[] = {
    {"Vl", 25, ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "Vl, м/с"), {4140, 3060, kOutputWidth, 14}, 0,
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "Vl — скорость листа по оси X, м/с.")},
    {"Xl", 26, ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "Xl, м"), {4140, 3360, kOutputWidth, 35}, 0,
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "Xl — координата X левого края листа, м.")},
    {"t", 10, ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "T, с"), {3600, 4080, kOutputWidth, 77}, 0,
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "T — модельное время, с.")},
    {"LZlk", 28, "LZlk =", {8040, 3360, 975, 16}, 0,
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "LZlk — путь скольжения книги по листу по оси Z, м (до шести знаков).")},
    {"LXlk", 53, "LXlk =", {8040, 3720, 975, 50}, 0,
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "LXlk — путь скольжения листа относительно книги по оси X, пока книга над листом, м (до "
                           "шести знаков).")},
    {"LXls", 55, "LXls =", {8040, 4080, 975, 5}, 0,
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "LXls — путь скольжения листа по столу, пока книга над листом, м (до шести знаков).")},
    {"FZlkSR", 29, "FZlkSR = EZlk / LZlk = ", {10800, 3360, 1095, 40}, 0,
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "FZlkSR — средняя сила трения книги о лист по оси Z: EZlk / LZlk, Н (до шести знаков; "
                           "пока путь равен 0, не пишется).")},
    {"FXlkSR", 54, "FXlkSR = EXlk / LXlk =", {10800, 3720, 1095, 51}, 0,
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "FXlkSR — средняя сила трения листа о книгу по оси X: EXlk / LXlk, Н (до шести знаков; "
                           "пока путь равен 0, не пишется).")},
    {"FXlsSR", 56, "FXlsSR = EXls / LXls =", {10800, 4080, 1095, 39}, 0,
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "FXlsSR — средняя сила трения листа о стол: EXls / LXls, Н (до шести знаков; пока путь "
                           "равен 0, не пишется).")},
    {"NlL", 41, "NlL", {7680, 4440, kOutputWidth, 0}, 0,
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "NlL — нормальная сила листа на левую точку опоры книги, Н.")},
    {"NlP", 42, "NlP", {7680, 4800, kOutputWidth, 24}, 0,
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "NlP — нормальная сила листа на правый нижний угол книги, Н.")},
    {"NsL", 43, "NsL", {7680, 5160, kOutputWidth, 13}, 0,
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "NsL — нормальная сила стола на левый нижний угол книги, Н.")},
    {"NsP", 44, "NsP", {7680, 5520, kOutputWidth, 25}, 0,
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "NsP — нормальная сила стола на правый нижний угол книги, Н.")},
    {"FXlk", 45, "FXlk", {7680, 5880, kOutputWidth, 36}, 0,
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "FXlk — сила трения листа о книгу по оси X, Н.")},
    {"FXls", 46, "FXls", {7680, 6240, kOutputWidth, 33}, 0,
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "FXls — сила трения листа о стол по оси X, Н.")},
    {"FXks", 47, "FXks", {7680, 6600, kOutputWidth, 26}, 7,
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "FXks — сила трения книги о стол по оси X, Н (на книгу она действует с обратным знаком).")},
    {"FZlk", 48, "FZlk", {7680, 6960, kOutputWidth, 22}, 8,
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "FZlk — составляющая силы трения книги о лист по оси Z, со знаком VZk, Н.")},
    {"Slk", 49, "Slk", {7680, 7320, kOutputWidth, 47}, 9,
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "Slk — смещение листа относительно книги по оси X в пределах трения покоя, м.")},
    {"Sls", 50, "Sls", {7680, 7680, kOutputWidth, 27}, 10,
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "Sls — смещение листа относительно стола в пределах трения покоя, м.")},
    {"Sks", 23, "Sks", {7680, 8040, kOutputWidth, 46}, 12,
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "Sks — смещение книги относительно стола по оси X в пределах трения покоя, м.")},
    {"Xk", 31, "Xk", {9960, 4440, kOutputWidth, 12}, 0,
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "Xk — координата X центра книги, м.")},
    {"Yk", 32, "Yk", {9960, 4800, kOutputWidth, 42}, 0,
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "Yk — координата Y центра книги, м (верх стола: Y = 0).")},
    {"fik", 33, "fik", {9960, 5160, kOutputWidth, 41}, 0,
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "fik — угол поворота книги, в градусах; против часовой стрелки — больше нуля (правый край "
                           "книги поднят).")},
    {"VXk", 34, "VXk", {9960, 5520, kOutputWidth, 45}, 0,
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "VXk — скорость центра книги по оси X, м/с.")},
    {"VYk", 35, "VYk", {9960, 5880, kOutputWidth, 30}, 0,
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "VYk — скорость центра книги по оси Y, м/с.")},
    {"wk", 36, "wk", {9960, 6240, kOutputWidth, 28}, 0,
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "wk — угловая скорость книги, рад/с; против часовой стрелки — больше нуля.")},
    {"Ek", 37, "Ek", {9960, 6600, kOutputWidth, 49}, 0,
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "Ek — кинетическая энергия книги, Дж.")},
    {"EZlk", 38, "EZlk", {9960, 6960, kOutputWidth, 31}, 0,
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "EZlk — энергия, затраченная на трение книги о лист по оси Z, Дж.")},
    {"EXlk", 39, "EXlk", {9960, 7320, kOutputWidth, 10}, 0,
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "EXlk — энергия, затраченная на трение листа о книгу по оси X, Дж.")},
    {"EXls", 40, "EXls", {9960, 7680, kOutputWidth, 44}, 0,
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "EXls — энергия, затраченная на трение листа о стол, Дж.")},
    {"Alfa", 30, "Alfa ", {9960, 8040, kOutputWidth, 9}, 0,
     ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "Alfa — угол между полной скоростью скольжения книги по листу и осью X, в градусах.")},
};

// The output field TextN, or null.
constexpr const OutputRow* FindOutput(int textNo) {
    // Iterates by reference because the address of the row is returned: it points into kOutputs
    // and stays valid for the whole program, whereas a copy would be gone on return. For example,
    // 10 passes the rows with 25 and 26 and yields the third, "t".
    for (const OutputRow& row : kOutputs)
        if (row.textNo == textNo) return &row;
    // Reached for the number of an input field as well, such as 1 (mk), so a caller that may pass
    // any TextN has to test for null before using the row.
    return nullptr;
}

}  // namespace orlek2
