// SPDX-License-Identifier: GPL-3.0-or-later
// The book/sheet friction (contact_friction.h) for callers outside the step.
#include "model/contact_friction.h"

namespace orlek2 {

template void BookSheetFriction<StoreChecks>(const Inputs&, const SheetClock&, const BookState&, ContactForces&,
                                             BookSheetContact&, const RunOptions&);
template void BookSheetFriction<FlagChecks>(const Inputs&, const SheetClock&, const BookState&, ContactForces&,
                                            BookSheetContact&, const RunOptions&);

}  // namespace orlek2
