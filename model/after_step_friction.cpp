#include <cmath>

#include "model/checked.h"
#include "model/friction.h"
#include "model/sign.h"

namespace orlek2 {
namespace {

// The massless sheet passes the book's load Nl to the table; Vl is the
// sheet's velocity over the resting table. At a zero crossing the force
// keeps the previous step's value.
void SheetTableFriction(ModelState& s) {
    if (s.Nl == 0) {
        s.FXls = 0;
        s.Sls = 0;
        s.S0ls = s.S0;
        return;
    }
    Store(s.Sls, s.Sls + s.Vl * s.h);
    if (std::fabs(s.Sls) > s.S0ls) Store(s.Sls, Sgn(s.Sls) * 1.01 * s.S0ls);

    if (std::fabs(s.Sls) <= Checked(std::fabs(s.Vl * s.h) / 2)) {
        s.S0ls = s.S0;
        s.Sls = 0;
        return;
    }

    if (Sgn(s.VlPrev) != Sgn(s.Vl)) {
        if (Sgn(s.Sls) == Sgn(s.Vl)) {
            s.S0ls = s.S0;
            Store(s.Sls, 2 * s.Sls);
        } else {
            Store(s.S0ls, s.S0 / 2);
            if (std::fabs(s.Sls) <= s.S0) Store(s.Sls, s.Sls / 2);
            if (std::fabs(s.Sls) > s.S0) Store(s.Sls, Sgn(s.Sls) * s.S0ls * s.kfD / s.kfP);
        }
    }

    if (std::fabs(s.Sls) > s.S0ls)
        Store(s.FXls, Sgn(s.Vl) * s.kfD * s.Nl);
    else
        Store(s.FXls, s.kfP * s.Nl * s.Sls / s.S0ls);
}

}  // namespace

void AfterStepFriction(ModelState& s) {
    Store(s.Sks, s.VXk * s.h + s.Sks);
    if (s.Ns == 0) s.Sks = 0;
    if (Sgn(s.VXkPrev) != Sgn(s.VXk)) s.Sks = 0;

    SheetTableFriction(s);

    Store(s.VXlkPrev, s.Vl - s.VXk);
    s.VXkPrev = s.VXk;
    s.VlPrev = s.Vl;
    s.SlkStart = s.Slk;
}

}  // namespace orlek2
