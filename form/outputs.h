// SPDX-License-Identifier: GPL-3.0-or-later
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

// One output field; the rows name their fields, in the order of this
// declaration.
struct OutputRow {
    std::string_view name;  // the quantity the field shows
    int textNo;             // the field is TextN
    const char* caption;    // the form's label (Russian source, context kFormContext)
    FieldPlace place;       // the field's place and its label
    int checkNo = 0;        // the channel box standing between label and field; 0, left out, none
    const char* tip;        // the tool tip (Russian source, context kTipContext)
};

// In twips, 129 pixels at 15 twips each. The right column starts at 9960 and so ends at 11895, 60
// twips inside the client width of 11955. The column at 7680 ends at 9615, which leaves 345 twips
// for the labels of the right one. A larger width eats into both margins.
inline constexpr int kOutputWidth = 1935;

inline constexpr OutputRow kOutputs[] = {
    {.name = "Vl",
     .textNo = 25,
     .caption = ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "Vl, м/с"),
     .place = {.left = 4140, .top = 3060, .width = kOutputWidth, .labelNo = 14},
     .tip = ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "Vl — скорость листа по оси X, м/с.")},
    {.name = "Xl",
     .textNo = 26,
     .caption = ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "Xl, м"),
     .place = {.left = 4140, .top = 3360, .width = kOutputWidth, .labelNo = 35},
     .tip = ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "Xl — координата X левого края листа, м.")},
    {.name = "t",
     .textNo = 10,
     .caption = ORLEK2_TRANSLATE_NOOP("orlek2::ExperimentForm", "T, с"),
     .place = {.left = 3600, .top = 4080, .width = kOutputWidth, .labelNo = 77},
     .tip = ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "T — модельное время, с.")},
    {.name = "LZlk",
     .textNo = 28,
     .caption = "LZlk =",
     .place = {.left = 8040, .top = 3360, .width = 975, .labelNo = 16},
     .tip = ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips",
                                  "LZlk — путь скольжения книги по листу по оси Z, м (до шести знаков).")},
    {.name = "LXlk",
     .textNo = 53,
     .caption = "LXlk =",
     .place = {.left = 8040, .top = 3720, .width = 975, .labelNo = 50},
     .tip = ORLEK2_TRANSLATE_NOOP(
         "orlek2::Tooltips",
         "LXlk — путь скольжения листа относительно книги по оси X, пока книга над листом, м (до "
         "шести знаков).")},
    {.name = "LXls",
     .textNo = 55,
     .caption = "LXls =",
     .place = {.left = 8040, .top = 4080, .width = 975, .labelNo = 5},
     .tip = ORLEK2_TRANSLATE_NOOP(
         "orlek2::Tooltips", "LXls — путь скольжения листа по столу, пока книга над листом, м (до шести знаков).")},
    {.name = "FZlkSR",
     .textNo = 29,
     .caption = "FZlkSR = EZlk / LZlk = ",
     .place = {.left = 10800, .top = 3360, .width = 1095, .labelNo = 40},
     .tip = ORLEK2_TRANSLATE_NOOP(
         "orlek2::Tooltips",
         "FZlkSR — средняя сила трения книги о лист по оси Z: EZlk / LZlk, Н (до шести знаков; "
         "пока путь равен 0, не пишется).")},
    {.name = "FXlkSR",
     .textNo = 54,
     .caption = "FXlkSR = EXlk / LXlk =",
     .place = {.left = 10800, .top = 3720, .width = 1095, .labelNo = 51},
     .tip = ORLEK2_TRANSLATE_NOOP(
         "orlek2::Tooltips",
         "FXlkSR — средняя сила трения листа о книгу по оси X: EXlk / LXlk, Н (до шести знаков; "
         "пока путь равен 0, не пишется).")},
    {.name = "FXlsSR",
     .textNo = 56,
     .caption = "FXlsSR = EXls / LXls =",
     .place = {.left = 10800, .top = 4080, .width = 1095, .labelNo = 39},
     .tip = ORLEK2_TRANSLATE_NOOP(
         "orlek2::Tooltips",
         "FXlsSR — средняя сила трения листа о стол: EXls / LXls, Н (до шести знаков; пока путь "
         "равен 0, не пишется).")},
    {.name = "NlL",
     .textNo = 41,
     .caption = "NlL",
     .place = {.left = 7680, .top = 4440, .width = kOutputWidth, .labelNo = 0},
     .tip = ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips",
                                  "NlL — нормальная сила листа на левую точку опоры книги, Н.")},
    {.name = "NlP",
     .textNo = 42,
     .caption = "NlP",
     .place = {.left = 7680, .top = 4800, .width = kOutputWidth, .labelNo = 24},
     .tip = ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips",
                                  "NlP — нормальная сила листа на правый нижний угол книги, Н.")},
    {.name = "NsL",
     .textNo = 43,
     .caption = "NsL",
     .place = {.left = 7680, .top = 5160, .width = kOutputWidth, .labelNo = 13},
     .tip = ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips",
                                  "NsL — нормальная сила стола на левый нижний угол книги, Н.")},
    {.name = "NsP",
     .textNo = 44,
     .caption = "NsP",
     .place = {.left = 7680, .top = 5520, .width = kOutputWidth, .labelNo = 25},
     .tip = ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips",
                                  "NsP — нормальная сила стола на правый нижний угол книги, Н.")},
    {.name = "FXlk",
     .textNo = 45,
     .caption = "FXlk",
     .place = {.left = 7680, .top = 5880, .width = kOutputWidth, .labelNo = 36},
     .tip = ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "FXlk — сила трения листа о книгу по оси X, Н.")},
    {.name = "FXls",
     .textNo = 46,
     .caption = "FXls",
     .place = {.left = 7680, .top = 6240, .width = kOutputWidth, .labelNo = 33},
     .tip = ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "FXls — сила трения листа о стол по оси X, Н.")},
    {.name = "FXks",
     .textNo = 47,
     .caption = "FXks",
     .place = {.left = 7680, .top = 6600, .width = kOutputWidth, .labelNo = 26},
     .checkNo = 7,
     .tip = ORLEK2_TRANSLATE_NOOP(
         "orlek2::Tooltips",
         "FXks — сила трения книги о стол по оси X, Н (на книгу она действует с обратным знаком).")},
    {.name = "FZlk",
     .textNo = 48,
     .caption = "FZlk",
     .place = {.left = 7680, .top = 6960, .width = kOutputWidth, .labelNo = 22},
     .checkNo = 8,
     .tip = ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips",
                                  "FZlk — составляющая силы трения книги о лист по оси Z, со знаком VZk, Н.")},
    {.name = "Slk",
     .textNo = 49,
     .caption = "Slk",
     .place = {.left = 7680, .top = 7320, .width = kOutputWidth, .labelNo = 47},
     .checkNo = 9,
     .tip = ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips",
                                  "Slk — смещение листа относительно книги по оси X в пределах трения покоя, м.")},
    {.name = "Sls",
     .textNo = 50,
     .caption = "Sls",
     .place = {.left = 7680, .top = 7680, .width = kOutputWidth, .labelNo = 27},
     .checkNo = 10,
     .tip = ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips",
                                  "Sls — смещение листа относительно стола в пределах трения покоя, м.")},
    {.name = "Sks",
     .textNo = 23,
     .caption = "Sks",
     .place = {.left = 7680, .top = 8040, .width = kOutputWidth, .labelNo = 46},
     .checkNo = 12,
     .tip = ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips",
                                  "Sks — смещение книги относительно стола по оси X в пределах трения покоя, м.")},
    {.name = "Xk",
     .textNo = 31,
     .caption = "Xk",
     .place = {.left = 9960, .top = 4440, .width = kOutputWidth, .labelNo = 12},
     .tip = ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "Xk — координата X центра книги, м.")},
    {.name = "Yk",
     .textNo = 32,
     .caption = "Yk",
     .place = {.left = 9960, .top = 4800, .width = kOutputWidth, .labelNo = 42},
     .tip = ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "Yk — координата Y центра книги, м (верх стола: Y = 0).")},
    {.name = "fik",
     .textNo = 33,
     .caption = "fik",
     .place = {.left = 9960, .top = 5160, .width = kOutputWidth, .labelNo = 41},
     .tip = ORLEK2_TRANSLATE_NOOP(
         "orlek2::Tooltips",
         "fik — угол поворота книги, в градусах; против часовой стрелки — больше нуля (правый край "
         "книги поднят).")},
    {.name = "VXk",
     .textNo = 34,
     .caption = "VXk",
     .place = {.left = 9960, .top = 5520, .width = kOutputWidth, .labelNo = 45},
     .tip = ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "VXk — скорость центра книги по оси X, м/с.")},
    {.name = "VYk",
     .textNo = 35,
     .caption = "VYk",
     .place = {.left = 9960, .top = 5880, .width = kOutputWidth, .labelNo = 30},
     .tip = ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "VYk — скорость центра книги по оси Y, м/с.")},
    {.name = "wk",
     .textNo = 36,
     .caption = "wk",
     .place = {.left = 9960, .top = 6240, .width = kOutputWidth, .labelNo = 28},
     .tip = ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips",
                                  "wk — угловая скорость книги, рад/с; против часовой стрелки — больше нуля.")},
    {.name = "Ek",
     .textNo = 37,
     .caption = "Ek",
     .place = {.left = 9960, .top = 6600, .width = kOutputWidth, .labelNo = 49},
     .tip = ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "Ek — кинетическая энергия книги, Дж.")},
    {.name = "EZlk",
     .textNo = 38,
     .caption = "EZlk",
     .place = {.left = 9960, .top = 6960, .width = kOutputWidth, .labelNo = 31},
     .tip = ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips",
                                  "EZlk — энергия, затраченная на трение книги о лист по оси Z, Дж.")},
    {.name = "EXlk",
     .textNo = 39,
     .caption = "EXlk",
     .place = {.left = 9960, .top = 7320, .width = kOutputWidth, .labelNo = 10},
     .tip = ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips",
                                  "EXlk — энергия, затраченная на трение листа о книгу по оси X, Дж.")},
    {.name = "EXls",
     .textNo = 40,
     .caption = "EXls",
     .place = {.left = 9960, .top = 7680, .width = kOutputWidth, .labelNo = 44},
     .tip = ORLEK2_TRANSLATE_NOOP("orlek2::Tooltips", "EXls — энергия, затраченная на трение листа о стол, Дж.")},
    {.name = "Alfa",
     .textNo = 30,
     .caption = "Alfa ",
     .place = {.left = 9960, .top = 8040, .width = kOutputWidth, .labelNo = 9},
     .tip = ORLEK2_TRANSLATE_NOOP(
         "orlek2::Tooltips", "Alfa — угол между полной скоростью скольжения книги по листу и осью X, в градусах.")},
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
