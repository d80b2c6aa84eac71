// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/views/contact_state.h"

#include <cmath>

#include "model/presliding_law.h"
#include "model/sign.h"

namespace orlek2 {
namespace {

// Whether a displacement exactly at the limit is at it, as the law counts.
bool Inclusive(ContactKind kind) {
    switch (kind) {
    case ContactKind::kBookSheet: return BookSheetRules(false).limitInclusive;
    case ContactKind::kSheetTable: return kSheetTableRules.limitInclusive;
    case ContactKind::kBookTable: break;
    }
    return true;  // static while |Sks| < S0
}

}  // namespace

double CurrentLimit(ContactKind kind, double S, double S0) {
    if (kind == ContactKind::kBookTable) return S0;
    const double half = S0 / 2;
    const double a = std::fabs(S);
    // The law's clamp at the halved limit: Sgn(S)*1.01*limit.
    if (a == std::fabs(1.01 * half) || (Inclusive(kind) && a == half)) return half;
    return S0;
}

ContactState ContactStateAt(ContactKind kind, const ContactValues& c, double limit, bool kineticOnly) {
    if (!(c.N > 0)) return ContactState::kNoContact;
    if (kind == ContactKind::kBookSheet && kineticOnly) return ContactState::kSliding;
    if (presliding_detail::AtLimit(c.S, limit, Inclusive(kind))) return ContactState::kSliding;
    if (c.v != 0 && Sgn(c.S) == Sgn(c.v)) return ContactState::kPreSliding;
    return ContactState::kRest;
}

ContactState ContactStateOf(ContactKind kind, const ContactValues& c, double S0, bool kineticOnly) {
    return ContactStateAt(kind, c, CurrentLimit(kind, c.S, S0), kineticOnly);
}

}  // namespace orlek2
