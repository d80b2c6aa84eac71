#include <cmath>

#include "model/checked.h"
#include "model/friction.h"
#include "model/sign.h"

namespace orlek2 {
namespace {

// FXlk and FZlk from Ftr and Alfa; FZlk carries the sign of VZk. Without a
// sideways slip Alfa is +0 or -0, whose cosine is exactly 1 and whose sine is
// Alfa itself: the library calls are skipped with the same results.
void Components(ModelState& s) {
    const bool straight = s.Alfa == 0;
    const double c = straight ? 1.0 : std::cos(s.Alfa);
    const double sn = straight ? s.Alfa : std::sin(s.Alfa);
    Store(s.FXlk, c * s.Ftr);
    Store(s.FZlk, std::fabs(sn * s.Ftr) * Sgn(s.VZk));
}

}  // namespace

// The sheet/book contact. Slk is recomputed at every evaluation from the
// step's SlkStart with this stage's own velocity; a reversal of the slip
// halves the pre-sliding range once at least 10 steps have passed since the
// last one, and no friction acts in the rest of that step.
void BookSheetFriction(ModelState& s, const RunOptions& options) {
    const double d = Checked(s.Vl - s.VXk);
    const double delta = Checked(d * (s.t - s.tStart));

    if (s.Nl == 0) {  // no load
        s.Slk = 0;
        s.S0lk = s.S0;
        Components(s);
        return;
    }
    if (s.revDone == 1) {  // a reversal was already handled in this step
        Components(s);
        return;
    }
    if (d != 0) {
        const double slope = Checked(s.VZk / d);
        Store(s.Alfa, slope == 0 ? slope : std::atan(slope));  // atan(+-0) is +-0
    }

    if (options.kineticOnly) {
        Store(s.Ftr, Sgn(d) * s.kfD * s.Nl);
        Components(s);
        return;
    }

    Store(s.Slk, s.SlkStart + delta);
    if (std::fabs(s.Slk) > s.S0lk) Store(s.Slk, Sgn(s.Slk) * 1.01 * s.S0lk);

    if (std::fabs(delta) / 2 >= std::fabs(s.Slk)) {  // zero crossing
        s.S0lk = s.S0;
        s.Slk = 0;
        Components(s);
        return;
    }

    if (s.revSteps >= 10 && Sgn(s.VXlkPrev) != Sgn(d)) {
        s.revDone = 1;
        s.revSteps = 0;
        if (Sgn(s.Slk) == Sgn(d)) {  // the displacement already points the new way
            s.S0lk = s.S0;
            Store(s.Slk, 2 * s.Slk);
        } else {  // turning back toward zero displacement
            Store(s.S0lk, s.S0 / 2);
            if (std::fabs(s.Slk) < s.S0) Store(s.Slk, s.Slk / 2);
            if (std::fabs(s.Slk) >= s.S0) Store(s.Slk, Sgn(s.Slk) * s.S0lk * s.kfD / s.kfP);
        }
    }

    if (std::fabs(s.Slk) >= s.S0lk) {  // sliding
        Store(s.Ftr, Sgn(d) * s.kfD * s.Nl);
    } else {  // pre-sliding
        Store(s.Ftr, s.kfP * s.Nl * s.Slk / s.S0lk);
        if (options.sleepS0) Store(s.Ftr, Sgn(s.Slk) * s.kfP * s.Nl);
    }
    Components(s);
}

}  // namespace orlek2
