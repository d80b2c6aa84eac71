// SPDX-License-Identifier: GPL-3.0-or-later
// The run in words, as both faces say it: its state («Идёт расчёт, ×1»,
// «Остановлено», «Ошибка решения уравнений», «Достигнуто T = 0,85 с»), the
// model time («T = 0,1234 с»), how the outermost run ended, and what Start
// made of the inputs: why it refused them (model/start_reasons.h finds the
// field and the cause) and which of them lie outside their physical bounds
// (model/input_bounds.h). The window's status bar shows and announces them,
// the page's status region says them. The texts keep the window's contexts,
// so that both share one translation; each face translates them its own way
// (TranslateFn).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "form/translate_noop.h"
#include "model/input_bounds.h"
#include "model/run_settings.h"
#include "model/start_reasons.h"

namespace orlek2 {

namespace run_text {

inline constexpr const char* kStatusContext = "orlek2::RunStatusBar";
// %1: the speed as the tool bar's box names it («×1»).
inline constexpr const char* kRunning = ORLEK2_TRANSLATE_NOOP("orlek2::RunStatusBar", "Идёт расчёт, %1");
inline constexpr const char* kRunningMaximum =
    ORLEK2_TRANSLATE_NOOP("orlek2::RunStatusBar", "Идёт расчёт, максимальная скорость");
inline constexpr const char* kStopped = ORLEK2_TRANSLATE_NOOP("orlek2::RunStatusBar", "Остановлено");
// %1: the stop time reached.
inline constexpr const char* kReached = ORLEK2_TRANSLATE_NOOP("orlek2::RunStatusBar", "Достигнуто T = %1 с");
// %1: the model time, four decimals.
inline constexpr const char* kTimeNow = ORLEK2_TRANSLATE_NOOP("orlek2::RunStatusBar", "T = %1 с");

// The core's messages (model/model_error.h), marked in ui/run_messages.cpp.
inline constexpr const char* kRunMessagesContext = "orlek2::RunMessages";

inline constexpr const char* kNoticesContext = "orlek2::StartNotices";
// %1: the input's name or the field's caption, %2: its text.
inline constexpr const char* kNotNumber = ORLEK2_TRANSLATE_NOOP("orlek2::StartNotices", "%1: «%2» — не число");
inline constexpr const char* kAboveInt16 = ORLEK2_TRANSLATE_NOOP("orlek2::StartNotices", "%1 = %2: больше 32767");
inline constexpr const char* kBelowInt16 = ORLEK2_TRANSLATE_NOOP("orlek2::StartNotices", "%1 = %2: меньше −32768");
// %3: the quantity the failed step of the preparation works out.
inline constexpr const char* kDivisionByZero =
    ORLEK2_TRANSLATE_NOOP("orlek2::StartNotices", "%1 = %2: деление на ноль при подготовке %3");
inline constexpr const char* kPicturesFailed =
    ORLEK2_TRANSLATE_NOOP("orlek2::StartNotices", "Ошибка при подготовке рисунков");
// %1: the quantity, %2: the inputs its formula reads with their texts.
inline constexpr const char* kOverflow =
    ORLEK2_TRANSLATE_NOOP("orlek2::StartNotices", "Переполнение при подготовке %1: %2");
// %1: the input, %2: its text, %3: the bound («> 0», «≤ kfP = 0,4»).
inline constexpr const char* kOutOfBound =
    ORLEK2_TRANSLATE_NOOP("orlek2::StartNotices", "%1 = %2 (должно быть %3)");
inline constexpr const char* kImplausible = ORLEK2_TRANSLATE_NOOP("orlek2::StartNotices", "Неправдоподобно: %1");
// A field without a caption; %1: its text.
inline constexpr const char* kFieldNotNumber = ORLEK2_TRANSLATE_NOOP("orlek2::StartNotices", "«%1» — не число");

}  // namespace run_text

// `text` with %1 … %9 replaced by the arguments in one pass, so that an
// argument that holds "%2" stays as it is; a number past the arguments
// stays too.
std::string FillArgs(std::string_view text, std::initializer_list<std::string_view> args);

enum class RunState { Stopped, Running, Failed, Reached };

// The state's words; `speedChoice` (an index of kSpeedChoices) for Running,
// `reachedTime` for Reached.
std::string RunStateText(RunState state, int speedChoice, double reachedTime, TranslateFn translate);

// The model time with four decimals and a decimal comma, rounded as the
// window has always shown it (a half away from zero): «0,0313» for 1/32.
std::string RunTimeNumber(double t);
// «T = 0,1234 с».
std::string RunTimeText(double t, TranslateFn translate);

// The end of the outermost run as announced: its state, and T unless the
// state names it (Reached): «Остановлено, T = 0,4200 с».
std::string RunEndText(RunState state, double reachedTime, double t, TranslateFn translate);

// «kfP: «x» — не число», «kF = 0: деление на ноль при подготовке Yk»,
// «NC0 = 40000: больше 32767»; empty for kind None.
std::string RefusalText(const StartRefusal& refusal, const InputTexts& texts, TranslateFn translate);

// The inputs outside their physical bounds: «Неправдоподобно: kF = 0 (должно
// быть > 0); kfD = 0,5 (должно быть ≤ kfP = 0,4)»; empty for none.
std::string WarningsText(const std::vector<BoundWarning>& warnings, const InputTexts& texts,
                         TranslateFn translate);

// A field outside the form, named by its caption (if it has one; without the
// blanks around it), whose text is not a number: «Стоп при T, с: «x» — не
// число».
std::string FieldNotNumberText(std::string_view caption, std::string_view text, TranslateFn translate);

}  // namespace orlek2
