// SPDX-License-Identifier: GPL-3.0-or-later
// The dry-friction law with a pre-sliding displacement, one law for the
// book/sheet and the sheet/table contacts. The contacts differ only in the
// rules below; everything else, down to the order of the operations and of
// the checks, is the same for both.
//
// In one application:
//   1. the displacement S := start + move; beyond the limit it is clamped to
//      Sgn(S)*1.01*limit (kept as the model defines it: a contact that goes on
//      sliding stays just over its limit, so step 4 finds it kinetic);
//   2. zero crossing: when |S| <= |move|/2 the displacement has passed through
//      zero within the step: limit := S0, S := 0, and the force is left as it
//      is (see PreslidingLaw);
//   3. reversal, when the sign of the relative velocity differs from the one
//      at the end of the previous step: a displacement that already points the
//      new way is doubled with the limit back at S0; one that turns back toward
//      zero gets the limit S0/2 and is halved (within S0) or rescaled to
//      Sgn(S)*(S0/2)*kfD/kfP (at or beyond S0), which keeps the force
//      continuous when the contact was sliding;
//   4. the force: kinetic Sgn(v)*kfD*N at the limit, otherwise the static
//      kfP*N*S/limit.
// The no-load reset (N = 0) comes before the law and is the caller's.
//
// The book/table contact is a simpler law and does not use this one: its
// limit is S0 itself, with no clamp, no zero crossing and no reversal (its
// displacement is cleared when the book's velocity changes sign), and its
// static force takes its sign from the book's velocity and its size from
// kfP*N*|Sks/S0| (book_table_friction.cpp).
#pragma once

#include <cmath>

#include "model/checked.h"
#include "model/model_state.h"
#include "model/sign.h"

namespace orlek2 {

// The rules in which the contacts differ.
struct PreslidingRules {
    // Whether a displacement exactly at a limit counts as having reached it:
    // for the kinetic force (|S| >= limit or |S| > limit) and for the choice
    // between halving and rescaling on a reversal (against S0).
    bool limitInclusive;
    // Whether reversals are counted (ReversalCount), and then how many steps
    // must pass after a handled reversal before the next one is handled.
    bool countsReversals;
    double minStepsBetweenReversals;
    // The static force at its full size Sgn(S)*kfP*N instead of in proportion
    // to the displacement (the option "SleepS0"); the proportional force is
    // still computed (and checked) first.
    bool staticAtMaximum;
};

// The book/sheet contact: a reversal at most every 10 steps (kept as the
// model defines it: a change of sign that comes sooner is never handled).
inline constexpr PreslidingRules BookSheetRules(bool sleepS0) {
    return {.limitInclusive = true,
            .countsReversals = true,
            .minStepsBetweenReversals = 10,
            .staticAtMaximum = sleepS0};
}
// The sheet/table contact: every change of sign is a reversal.
inline constexpr PreslidingRules kSheetTableRules = {
    .limitInclusive = false, .countsReversals = false, .minStepsBetweenReversals = 0, .staticAtMaximum = false};

// The motion the law is applied to.
struct PreslidingMotion {
    double start;     // the displacement at the start of the step
    double move;      // the displacement made since then at the present velocity
    double velocity;  // the present relative velocity
    double previous;  // the relative velocity at the end of the previous step
    double normal;    // the normal force
};

// The contact's own state.
struct PreslidingState {
    double& S;      // displacement
    double& limit;  // current limit, S0 or S0/2
};

// The reversal count of a contact that counts them (countsReversals).
struct ReversalCount {
    double& stepsSince;  // steps since the last handled reversal
    double& handled;     // set to 1 when a reversal is handled
};

namespace presliding_detail {

inline bool AtLimit(double S, double limit, bool inclusive) {
    return inclusive ? std::fabs(S) >= limit : std::fabs(S) > limit;
}
inline bool WithinLimit(double S, double limit, bool inclusive) {
    return inclusive ? std::fabs(S) < limit : std::fabs(S) <= limit;
}

}  // namespace presliding_detail

// Applies the law. At a zero crossing it returns false and leaves `force` as
// it was: Ftr is then the 0 the derivative function cleared it to, while FXls
// keeps the previous step's value (kept as the model defines it). Otherwise
// it writes `force` and returns true. `count` is used only when the rules
// count reversals. Inline: the book/sheet contact applies it at every
// derivative evaluation. Checks: how stored results are checked (model/checked.h).
template <class Checks = StoreChecks>
[[gnu::always_inline]] inline bool PreslidingLaw(const Inputs& in, const PreslidingRules& rules,
                                                 const PreslidingMotion& m, PreslidingState st,
                                                 ReversalCount* count, double& force) {
    constexpr auto Store = Checks::Store;
    constexpr auto Checked = Checks::Checked;
    using presliding_detail::AtLimit;
    using presliding_detail::WithinLimit;

    Store(st.S, m.start + m.move);
    if (std::fabs(st.S) > st.limit) Store(st.S, Sgn(st.S) * 1.01 * st.limit);

    if (std::fabs(st.S) <= Checked(std::fabs(m.move) / 2)) {  // zero crossing
        st.limit = in.S0;
        st.S = 0;
        return false;
    }

    const bool mayReverse = !rules.countsReversals || count->stepsSince >= rules.minStepsBetweenReversals;
    if (mayReverse && Sgn(m.previous) != Sgn(m.velocity)) {
        if (rules.countsReversals) {
            count->handled = 1;
            count->stepsSince = 0;
        }
        if (Sgn(st.S) == Sgn(m.velocity)) {  // the displacement already points the new way
            st.limit = in.S0;
            Store(st.S, 2 * st.S);
        } else {  // turning back toward zero displacement
            Store(st.limit, in.S0 / 2);
            if (WithinLimit(st.S, in.S0, rules.limitInclusive)) Store(st.S, st.S / 2);
            if (AtLimit(st.S, in.S0, rules.limitInclusive)) Store(st.S, Sgn(st.S) * st.limit * in.kfD / in.kfP);
        }
    }

    if (AtLimit(st.S, st.limit, rules.limitInclusive)) {  // sliding
        Store(force, Sgn(m.velocity) * in.kfD * m.normal);
    } else {  // pre-sliding
        Store(force, in.kfP * m.normal * st.S / st.limit);
        if (rules.staticAtMaximum) Store(force, Sgn(st.S) * in.kfP * m.normal);
    }
    return true;
}

}  // namespace orlek2
