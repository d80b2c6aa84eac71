// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "model/checked.h"
#include "numerics/cr_math.h"
#include "model/friction.h"
#include "model/presliding_law.h"
#include "model/sign.h"

namespace orlek2 {
namespace {

// FXlk and FZlk from Ftr and Alfa; FZlk carries the sign of VZk. Without a
// sideways slip Alfa is +0 or -0, whose cosine is exactly 1 and whose sine is
// Alfa itself: the library calls are skipped with the same results.
template <class Checks>
void Components(const Inputs& in, ContactForces& f) {
    constexpr auto Store = Checks::Store;
    const bool straight = f.Alfa == 0;
    const double c = straight ? 1.0 : CrCos(f.Alfa);
    const double sn = straight ? f.Alfa : CrSin(f.Alfa);
    Store(f.FXlk, c * f.Ftr);
    Store(f.FZlk, std::fabs(sn * f.Ftr) * Sgn(in.VZk));
}

}  // namespace

// The sheet/book contact. Slk is recomputed at every evaluation from the
// step's SlkStart with this stage's own velocity, the move being
// delta = (Vl - VXk)*(t - tStart); once a reversal is handled no friction acts
// in the rest of that step.
template <class Checks>
void BookSheetFriction(const Inputs& in, const SheetClock& clock, const BookState& book, ContactForces& f,
                       BookSheetContact& c, const RunOptions& options) {
    constexpr auto Store = Checks::Store;
    constexpr auto Checked = Checks::Checked;
    const double d = Checked(clock.Vl - book.VXk);
    const double delta = Checked(d * (clock.t - clock.tStart));

    if (f.Nl == 0) {  // no load
        c.Slk = 0;
        c.S0lk = in.S0;
        Components<Checks>(in, f);
        return;
    }
    if (c.revDone == 1) {  // a reversal was already handled in this step
        Components<Checks>(in, f);
        return;
    }
    if (d != 0) {
        const double slope = Checked(in.VZk / d);
        Store(f.Alfa, slope == 0 ? slope : CrAtan(slope));  // atan(+-0) is +-0
    }

    if (options.kineticOnly) {
        Store(f.Ftr, Sgn(d) * in.kfD * f.Nl);
        Components<Checks>(in, f);
        return;
    }

    // delta is checked above, so the law's check of |delta|/2 cannot fire here.
    ReversalCount count{c.revSteps, c.revDone};
    PreslidingLaw<Checks>(in, BookSheetRules(options.sleepS0), {c.SlkStart, delta, d, c.VXlkPrev, f.Nl},
                          {c.Slk, c.S0lk}, &count, f.Ftr);
    Components<Checks>(in, f);
}
template void BookSheetFriction<StoreChecks>(const Inputs&, const SheetClock&, const BookState&, ContactForces&,
                                             BookSheetContact&, const RunOptions&);
template void BookSheetFriction<FlagChecks>(const Inputs&, const SheetClock&, const BookState&, ContactForces&,
                                            BookSheetContact&, const RunOptions&);

}  // namespace orlek2
