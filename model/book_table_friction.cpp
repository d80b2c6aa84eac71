// SPDX-License-Identifier: GPL-3.0-or-later
// The book/table friction (contact_friction.h) for callers outside the step.
#include "model/contact_friction.h"

namespace orlek2 {

template void BookTableFriction<StoreChecks>(const Inputs&, const BookState&, const BookTableContact&,
                                             ContactForces&);
template void BookTableFriction<FlagChecks>(const Inputs&, const BookState&, const BookTableContact&,
                                            ContactForces&);

}  // namespace orlek2
