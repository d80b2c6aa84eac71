// SPDX-License-Identifier: GPL-3.0-or-later
// Why Start refuses the inputs: the field at fault and the cause, as Start
// itself found them, and the batch runner's words for them.
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "model/start_reasons.h"
#include "model/start_run.h"
#include "tests/model/fake_window.h"

namespace orlek2 {
namespace {

using testing::FakeWindow;

TEST(StartReasons, NameTheFieldAndTheCauseStartFailedOn) {
    struct Case {
        std::vector<std::pair<Input, const char*>> texts;
        StartRefusal refusal;
        const char* runnerText;  // nullptr: not compared
    };
    const Case cases[] = {
        {{}, {}, ""},
        {{{Input::mk, "abc"}},
         {RefusalKind::NotNumber, Input::mk},
         "Введите правильно данные: mk=\"abc\" is not a number"},
        // The first bad text in Start's order, not in the file's.
        {{{Input::NC0, "x"}, {Input::kfP, "y"}}, {RefusalKind::NotNumber, Input::kfP}, nullptr},
        {{{Input::NC0, "x"}}, {RefusalKind::NotNumber, Input::NC0}, nullptr},
        {{{Input::NC0, "40000"}},
         {RefusalKind::AboveInt16, Input::NC0},
         "Введите правильно данные: NC0=\"40000\" is not a whole number from -32768 to 32767"},
        // 32767,5 rounds to the even 32768: one too many.
        {{{Input::NC0, "32767,5"}}, {RefusalKind::AboveInt16, Input::NC0}, nullptr},
        {{{Input::NC0, "-32769"}}, {RefusalKind::BelowInt16, Input::NC0}, nullptr},
        {{{Input::kF, "0"}},
         {RefusalKind::DivisionByZero, Input::kF, StartStep::Yk},
         "Введите правильно данные: arithmetic error while preparing the run in Yk = Bk/2 + Bl - mk*g/kF/2 "
         "(Bk=\"0,02\", Bl=\"0,01\", mk=\"1\", kF=\"0\")"},
        // 0/0 is a division by zero as well.
        {{{Input::kF, "-0"}, {Input::mk, "0"}}, {RefusalKind::DivisionByZero, Input::kF, StartStep::Yk}, nullptr},
        {{{Input::Mx, "0"}}, {RefusalKind::DivisionByZero, Input::Mx, StartStep::XkD}, nullptr},
        // Too large, not divided by zero: the last input the formula reads.
        {{{Input::Xk0, "1e307"}},
         {RefusalKind::Overflow, Input::Mx, StartStep::XkD},
         "Введите правильно данные: arithmetic error while preparing the run in Xk0/Mx (Xk0=\"1e307\", Mx=\"0,05\")"},
        {{{Input::Lk, "1e300"}}, {RefusalKind::Overflow, Input::mk, StartStep::Jk}, nullptr},
        {{{Input::Bl, "1e307"}}, {RefusalKind::Overflow, Input::Mx, StartStep::YkD}, nullptr},
        {{{Input::Xk0, "1e308"}, {Input::Xl0, "-1e308"}, {Input::Mx, "1"}},
         {RefusalKind::Overflow, Input::Xl0, StartStep::Lld},
         nullptr},
    };
    for (const Case& c : cases) {
        FakeWindow w;
        for (const auto& [input, text] : c.texts) w.texts[input] = text;
        const RunSettings settings = w.Settings();
        SCOPED_TRACE(
            c.texts.empty() ? "defaults" : std::string(Row(c.texts[0].first).name) + "=" + c.texts[0].second);
        ModelState s;
        LoadModel(s);
        StartFault fault;
        StartPrepare(s, settings, w, w, fault);
        const StartRefusal refusal = PreparationRefusal(fault, settings.texts);
        EXPECT_EQ(refusal.kind, c.refusal.kind);
        EXPECT_EQ(refusal.input, c.refusal.input);
        EXPECT_EQ(refusal.step, c.refusal.step);
        // Before Start, the texts alone tell the conversion's refusal.
        const StartRefusal conversion = ConversionRefusal(settings.texts);
        if (fault.step == StartStep::ReadInputs || fault.step == StartStep::None) {
            EXPECT_EQ(conversion, refusal);
        } else {
            EXPECT_EQ(conversion.kind, RefusalKind::None);
        }
        // The field the window focuses is the field named.
        if (refusal.kind != RefusalKind::None) {
            const std::vector<Input> inputs = StartFaultInputs(fault);
            ASSERT_FALSE(inputs.empty());
            EXPECT_EQ(refusal.input, inputs.back());
        }
        if (c.runnerText) {
            EXPECT_EQ(RunnerRefusalText(refusal, settings.texts), c.runnerText);
        }
    }
}

TEST(StartReasons, AStepThatReadsNoInputNamesNoField) {
    const InputTexts texts = DefaultSettings().texts;
    const StartRefusal grids = PreparationRefusal({StartStep::Grids, Input::mk}, texts);
    EXPECT_EQ(grids.kind, RefusalKind::Overflow);
    EXPECT_EQ(grids.input, std::nullopt);
    EXPECT_EQ(RunnerRefusalText(grids, texts),
              "Введите правильно данные: arithmetic error while preparing the run in the grids");
    const StartRefusal labels = PreparationRefusal({StartStep::AxisLabels, Input::mk}, texts);
    EXPECT_EQ(labels.input, Input::dY);
}

}  // namespace
}  // namespace orlek2
