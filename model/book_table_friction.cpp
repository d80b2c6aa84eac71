// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "model/checked.h"
#include "model/friction.h"
#include "model/sign.h"

namespace orlek2 {

// The book/table contact, simpler than the pre-sliding law of the other two
// (presliding_law.h): the limit is S0 itself; the static force takes its sign
// from the book's velocity and its size from |Sks|. The kinetic force is
// stored first and replaced when the book is within the limit.
template <class Checks>
void BookTableFriction(const Inputs& in, const BookState& book, const BookTableContact& c, ContactForces& f) {
    constexpr auto Store = Checks::Store;
    Store(f.FXks, (f.NsL + f.NsP) * Sgn(book.VXk) * in.kfD);
    if (std::fabs(c.Sks) < in.S0)
        Store(f.FXks, (f.NsL + f.NsP) * Sgn(book.VXk) * in.kfP * std::fabs(c.Sks / in.S0));
}
template void BookTableFriction<StoreChecks>(const Inputs&, const BookState&, const BookTableContact&,
                                             ContactForces&);
template void BookTableFriction<FlagChecks>(const Inputs&, const BookState&, const BookTableContact&,
                                            ContactForces&);

}  // namespace orlek2
