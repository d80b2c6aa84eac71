// SPDX-License-Identifier: GPL-3.0-or-later
// The one pre-sliding law under the rules of the book/sheet and the
// sheet/table contacts, at the places where the two contacts differ: a
// displacement exactly at a limit, the step count between reversals, and the
// static force at its maximum. All values are exact in binary.
#include "model/presliding_law.h"

#include <gtest/gtest.h>

namespace orlek2 {
namespace {

constexpr double kUntouched = -99;  // the force before the law

struct LawRow {
    const char* name;
    PreslidingRules rules;
    double stepsSince;  // with rules that count reversals
    double start, move, velocity, previous, limit;
    // expected
    bool forceWritten;
    double S, limitAfter, force, handled, stepsSinceAfter;
};

TEST(PreslidingLaw, TheContactsDifferOnlyWhereTheirRulesSay) {
    const PreslidingRules bookSheet = BookSheetRules(false), sheetTable = kSheetTableRules;
    // S0 = 0.5, kfP = 0.5, kfD = 0.25, N = 10: kinetic 2.5, static kfP*N*S/limit.
    const LawRow rows[] = {
        {"book/sheet: at the limit is sliding", bookSheet, 100, 0.25, 0.25, 1, 1, 0.5, true, 0.5, 0.5, 2.5, 0,
         100},
        {"sheet/table: at the limit is still pre-sliding", sheetTable, 0, 0.25, 0.25, 1, 1, 0.5, true, 0.5, 0.5, 5,
         0, 0},
        // Turning back with |S| = S0 exactly: rescaled to (S0/2)*kfD/kfP, or halved.
        {"book/sheet: turning back at S0 rescales", bookSheet, 10, 0.75, -0.25, -1, 1, 0.5, true, 0.125, 0.25, 2.5,
         1, 0},
        {"sheet/table: turning back at S0 halves", sheetTable, 0, 0.75, -0.25, -1, 1, 0.5, true, 0.25, 0.25, 5, 0,
         0},
        // Nine steps after the last reversal the book/sheet contact slides on.
        {"book/sheet: a change of sign too soon is not a reversal", bookSheet, 9, 0.75, -0.25, -1, 1, 0.5, true,
         0.5, 0.5, -2.5, 0, 9},
        // Pointing the new way: doubled, the limit back at S0.
        {"book/sheet: a reversal with S pointing the new way doubles it", bookSheet, 10, 0.0625, 0.0625, 1, -1,
         0.25, true, 0.25, 0.5, 2.5, 1, 0},
        // A zero crossing leaves the force as it was, for both.
        {"book/sheet: zero crossing", bookSheet, 100, 0.125, -0.125, -1, -1, 0.25, false, 0, 0.5, kUntouched, 0,
         100},
        {"sheet/table: zero crossing", sheetTable, 0, 0.125, -0.125, -1, -1, 0.25, false, 0, 0.5, kUntouched, 0,
         0},
        // Beyond the limit: clamped to 1.01 times it.
        {"sheet/table: beyond the limit is clamped and sliding", sheetTable, 0, 0.5, 0.25, 1, 1, 0.5, true,
         1.01 * 0.5, 0.5, 2.5, 0, 0},
        {"SleepS0: the static force at its maximum", BookSheetRules(true), 100, 0.125, 0.125, 1, 1, 0.5, true,
         0.25, 0.5, 5, 0, 100},
    };
    for (const LawRow& r : rows) {
        SCOPED_TRACE(r.name);
        ModelState s;
        s.S0 = 0.5;
        s.kfP = 0.5;
        s.kfD = 0.25;
        double S = 0, limit = r.limit, force = kUntouched, handled = 0, stepsSince = r.stepsSince;
        ReversalCount count{stepsSince, handled};
        const bool written = PreslidingLaw(s, r.rules, {r.start, r.move, r.velocity, r.previous, 10}, {S, limit},
                                           r.rules.countsReversals ? &count : nullptr, force);
        EXPECT_EQ(written, r.forceWritten);
        EXPECT_EQ(S, r.S);
        EXPECT_EQ(limit, r.limitAfter);
        EXPECT_EQ(force, r.force);
        EXPECT_EQ(handled, r.handled);
        EXPECT_EQ(stepsSince, r.stepsSinceAfter);
    }
}

}  // namespace
}  // namespace orlek2
