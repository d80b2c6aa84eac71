// SPDX-License-Identifier: GPL-3.0-or-later
// The input texts into the record: the display's memo of the texts it
// converted.
#include <gtest/gtest.h>

#include <cmath>

#include "model/input_texts.h"
#include "model/model_error.h"

namespace orlek2 {
namespace {

// A display converts a text only when it differs from the one before: the
// record gets the value the conversion gives, and a bad text fails every time,
// leaving the quantity as it was.
TEST(ConvertedTexts, StoresWhatTheConversionGivesAndFailsOnEveryBadText) {
    struct Case {
        Input input;
        const char* text;
        bool converts;
        double h;
        int nc0;
    };
    const Case cases[] = {
        {Input::h, "0,5", true, 0.5, 0},       {Input::h, "0,5", true, 0.5, 0},
        {Input::h, "0.5", true, 0.5, 0},     // another text, the same value
        {Input::h, "1e400", false, 0.5, 0},  // too large for a double
        {Input::h, "1e400", false, 0.5, 0},  // and again
        {Input::h, "0,5", true, 0.5, 0},       {Input::h, "-0", true, -0.0, 0},
        {Input::h, "0,5x", false, -0.0, 0},    {Input::NC0, "7,5", true, -0.0, 8},  // ties to even
        {Input::NC0, "32768", false, -0.0, 8}, {Input::NC0, "32768", false, -0.0, 8},
        {Input::NC0, "7,5", true, -0.0, 8},
    };
    ConvertedTexts texts;
    ModelState s;
    for (const Case& c : cases) {
        if (c.converts)
            texts.StoreInput(s, c.input, c.text);
        else
            EXPECT_THROW(texts.StoreInput(s, c.input, c.text), ConversionError) << c.text;
        EXPECT_EQ(std::signbit(s.h), std::signbit(c.h)) << c.text;
        EXPECT_EQ(s.h, c.h) << c.text;
        EXPECT_EQ(s.NC0, c.nc0) << c.text;
    }
}

// A text that comes back after another keeps its own value.
TEST(ConvertedTexts, EachInputKeepsItsOwnText) {
    ConvertedTexts texts;
    ModelState s;
    texts.StoreInput(s, Input::Mt, "0,05");
    texts.StoreInput(s, Input::Mx, "0,2");
    texts.StoreInput(s, Input::Mt, "0,05");
    EXPECT_EQ(s.Mt, 0.05);
    EXPECT_EQ(s.Mx, 0.2);
    s.Mt = 1;  // the record is written each time, whatever it held
    texts.StoreInput(s, Input::Mt, "0,05");
    EXPECT_EQ(s.Mt, 0.05);
}

}  // namespace
}  // namespace orlek2
