// SPDX-License-Identifier: GPL-3.0-or-later
// The friction loop and the graphs in words, for a student who cannot see
// them: the plot's name for a screen reader and its description, kept up to
// date during a run. The loop: which contacts are shown, against which
// abscissa, and the latest force and displacement of each shown contact; the
// graphs: the quantities ticked with their units, the time span shown and
// the latest values. The texts are in the windows' own contexts; the window
// and the web page translate them each its own way (TranslateFn,
// scene_words.h).
#pragma once

#include <string>
#include <vector>

#include "form/translate_noop.h"
#include "ui/views/graph_quantities.h"
#include "ui/views/loop_trace.h"
#include "ui/views/scene_words.h"

namespace orlek2 {

namespace loop_words {
inline constexpr const char* kContext = "orlek2::LoopWindow";
inline constexpr const char* kPlotName = ORLEK2_TRANSLATE_NOOP("orlek2::LoopWindow", "Петля трения");
// %1: the contacts shown, %2: the abscissa.
inline constexpr const char* kShown =
    ORLEK2_TRANSLATE_NOOP("orlek2::LoopWindow", "Показаны петли: %1. По горизонтали %2.");
inline constexpr const char* kNoneShown =
    ORLEK2_TRANSLATE_NOOP("orlek2::LoopWindow", "Ни одна петля не показана.");
inline constexpr const char* kAlongS =
    ORLEK2_TRANSLATE_NOOP("orlek2::LoopWindow", "смещение S в пределах трения покоя");
inline constexpr const char* kAlongR =
    ORLEK2_TRANSLATE_NOOP("orlek2::LoopWindow", "перемещение тел контакта с начала опыта");
inline constexpr const char* kNoRunYet = ORLEK2_TRANSLATE_NOOP("orlek2::LoopWindow", "Расчёт ещё не начат.");
// The latest values: "Сейчас <contact>; <contact>."; %1: the contacts' values.
inline constexpr const char* kNow = ORLEK2_TRANSLATE_NOOP("orlek2::LoopWindow", "Сейчас %1.");
// One contact's; %1: its name, %2: the force in newtons.
inline constexpr const char* kContactForce = ORLEK2_TRANSLATE_NOOP("orlek2::LoopWindow", "%1: F = %2 Н");
// Then its displacement in millimetres, %1.
inline constexpr const char* kContactS = ORLEK2_TRANSLATE_NOOP("orlek2::LoopWindow", ", S = %1 мм");
inline constexpr const char* kContactR = ORLEK2_TRANSLATE_NOOP("orlek2::LoopWindow", ", перемещение %1 мм");
}  // namespace loop_words

namespace graph_words {
inline constexpr const char* kContext = "orlek2::GraphWindow";
inline constexpr const char* kPlotName = ORLEK2_TRANSLATE_NOOP("orlek2::GraphWindow", "Графики");
// %1: the quantities ticked with their units.
inline constexpr const char* kShown = ORLEK2_TRANSLATE_NOOP("orlek2::GraphWindow", "Графики от времени: %1.");
inline constexpr const char* kNoneShown =
    ORLEK2_TRANSLATE_NOOP("orlek2::GraphWindow", "Ни одна величина не отмечена.");
// %1 and %2: the time span shown, in seconds.
inline constexpr const char* kSpan = ORLEK2_TRANSLATE_NOOP("orlek2::GraphWindow", "Показано время от %1 до %2 с.");
inline constexpr const char* kNoRunYet = ORLEK2_TRANSLATE_NOOP("orlek2::GraphWindow", "Расчёт ещё не начат.");
// %1: T of the latest display in seconds, %2: the values.
inline constexpr const char* kLatest = ORLEK2_TRANSLATE_NOOP("orlek2::GraphWindow", "При T = %1 с: %2.");
inline constexpr const char* kPrevious =
    ORLEK2_TRANSLATE_NOOP("orlek2::GraphWindow", "Под ними — прошлый запуск.");
}  // namespace graph_words

// What the loop window shows.
struct LoopFacts {
    bool shown[kContacts] = {true, true, true};
    LoopAbscissa abscissa = LoopAbscissa::kPresliding;
    bool hasLatest = false;
    // Of the latest display: the displacement along the abscissa in
    // millimetres and the friction force in newtons, by contact.
    double mm[kContacts] = {};
    double force[kContacts] = {};
};

LoopFacts LoopFactsOf(const LoopTrace& trace, const bool (&shown)[kContacts], LoopAbscissa abscissa);
std::string LoopDescription(const LoopFacts& facts, TranslateFn translate);

// What the graph window shows.
struct GraphFacts {
    std::vector<int> shown;     // the quantities ticked, in the list's order
    double tFrom = 0, tTo = 1;  // the time axis, s
    bool hasLatest = false;
    double t = 0;                // of the latest display, s
    std::vector<double> latest;  // by shown quantity, in its axis' unit (degrees for angles)
    bool previous = false;       // the previous run drawn beneath
};

// `latest`: the latest display's trace values (kTraceColumnCount of them), or
// null before the first.
GraphFacts GraphFactsOf(const std::vector<int>& shown, double tFrom, double tTo, const double* latest,
                        bool previous);
std::string GraphDescription(const GraphFacts& facts, TranslateFn translate);

}  // namespace orlek2
