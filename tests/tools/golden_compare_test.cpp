// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison of a runner's trace with a reference trace: by column name,
// bit for bit, so that a column the runner adds breaks nothing and a column it
// drops or renames is caught.
#include <gtest/gtest.h>

#include <string>

#include "tests/tools/golden_compare.h"

namespace orlek2 {
namespace {

// Runs CSV texts through test::MatchesReference and checks the verdict together with part of the
// message. Both tests share this two-row reference: the table compares whole traces against it,
// and the second test limits how many of its rows count. Its values are picked to expose bit
// differences: 0.10000000000000001 reads as the same double as 0.1, and -0 equals 0 numerically
// but differs in the sign bit.
const std::string kReference = "t,Xk,Vl\n"
                               "0.0001,0.10000000000000001,1\n"
                               "0.0002,0.20000000000000001,-0\n";

TEST(ReferenceComparison, ByNameAndBitForBit) {
    struct Case {
        const char* what;
        std::string got;
        bool matches;
        // Only a fragment of the message, so the wording around it can change without breaking the
        // case.
        const char* messageHas;
    };
    // Rows in the messages are counted from 1 without the header, so "row 2" is the one at t =
    // 0.0002.
    const Case cases[] = {
        {"the same text", kReference, true, ""},
        {"an extra column, in the middle and at the end",
         "t,NEW,Xk,Vl,LAST\n0.0001,7,0.10000000000000001,1,8\n0.0002,9,0.20000000000000001,-0,10\n", true, ""},
        {"the columns in another order", "Vl,t,Xk\n1,0.0001,0.10000000000000001\n-0,0.0002,0.20000000000000001\n",
         true, ""},
        {"the same doubles spelled otherwise", "t,Xk,Vl\n1e-4,0.1,1.0000000000000000\n2.0e-04,0.2,-0.0\n", true,
         ""},
        {"a column missing", "t,Xk\n0.0001,0.10000000000000001\n0.0002,0.20000000000000001\n", false,
         "no column Vl"},
        {"a column renamed", "t,Xbook,Vl\n0.0001,0.10000000000000001,1\n0.0002,0.20000000000000001,-0\n", false,
         "no column Xk"},
        {"the last bit of one value", "t,Xk,Vl\n0.0001,0.10000000000000002,1\n0.0002,0.20000000000000001,-0\n",
         false, "row 1: Xk: 0.10000000000000002 vs 0.10000000000000001"},
        {"0 for -0", "t,Xk,Vl\n0.0001,0.10000000000000001,1\n0.0002,0.20000000000000001,0\n", false, "row 2: Vl"},
        {"a row fewer", "t,Xk,Vl\n0.0001,0.10000000000000001,1\n", false, "wrote 1 rows, the reference has 2"},
        {"a row more", kReference + "0.0003,0.3,1\n", false, "wrote 3 rows, the reference has 2"},
        {"a cell that is not a number", "t,Xk,Vl\n0.0001,0.1x,1\n0.0002,0.20000000000000001,-0\n", false,
         "not a pair of numbers"},
        {"a row cut short", "t,Xk,Vl\n0.0001,0.10000000000000001\n0.0002,0.20000000000000001,-0\n", false,
         "row 1: the runner's row"},
        {"nothing written", "", false, "wrote nothing"},
    };
    for (const Case& c : cases) {
        // The runner's text goes first: the messages print its value before the reference's, as in
        // "0.10000000000000002 vs 0.10000000000000001", so swapped arguments would fail that case.
        const ::testing::AssertionResult result = test::MatchesReference(c.got, kReference);
        EXPECT_EQ(static_cast<bool>(result), c.matches) << c.what << ": " << result.message();
        EXPECT_NE(std::string(result.message()).find(c.messageHas), std::string::npos)
            << c.what << ": " << result.message();
    }
}

// The third argument caps the reference rows compared: with 1, only the row at 0.0001 is expected.
TEST(ReferenceComparison, AgainstTheFirstRowsOfTheReference) {
    EXPECT_TRUE(test::MatchesReference("Vl,Xk,t\n1,0.1,1e-4\n", kReference, 1));
    EXPECT_FALSE(test::MatchesReference(kReference, kReference, 1));  // a row more than asked for
    EXPECT_TRUE(test::MatchesReference(kReference, kReference, 5));   // no more than the reference has
}

}  // namespace
}  // namespace orlek2
