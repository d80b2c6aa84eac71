#include <cmath>

#include "model/checked.h"
#include "model/friction.h"
#include "model/sign.h"

namespace orlek2 {

// The book/table contact: the limit is S0 itself; the static force takes its
// sign from the book's velocity and its size from |Sks|.
void BookTableFriction(ModelState& s) {
    Store(s.FXks, (s.NsL + s.NsP) * Sgn(s.VXk) * s.kfD);
    if (std::fabs(s.Sks) < s.S0)
        Store(s.FXks, (s.NsL + s.NsP) * Sgn(s.VXk) * s.kfP * std::fabs(s.Sks / s.S0));
}

}  // namespace orlek2
