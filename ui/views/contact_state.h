// SPDX-License-Identifier: GPL-3.0-or-later
// Whether each contact rests, is displaced within its pre-sliding range or
// slides, told from one display's values as the friction law tells it
// (model/presliding_law.h, model/book_table_friction.cpp):
//   no contact  its normal force is 0: the law does not act (or resets);
//   sliding     the law's kinetic test holds: |S| at its limit (book/sheet
//               and book/table: |S| >= limit; sheet/table: |S| > limit);
//               with «VSlk=VX+VZ» the book/sheet contact always slides;
//   pre-sliding below the limit, and the displacement grows the way the
//               bodies move relative to each other (Sgn(S) = Sgn(v), the
//               comparison the law makes at a reversal): the static force
//               builds up towards its maximum;
//   rest        below the limit otherwise: the bodies do not move relative
//               to each other (v = 0), or the displacement springs back
//               towards zero, the static force holding them together.
//
// Everything comes from the values a trace row holds (io/trace_columns.h),
// so that a replay of the recording tells the states exactly as the run did.
// The one value a row lacks is the current limit of a contact that halves it
// on a reversal, S0 or S0/2: it is the halved one exactly when the law has
// clamped S to 1.01·S0/2 (or, where the limit counts, put it at S0/2 itself);
// any other |S| below S0 lies below S0/2 or belongs to the full limit.
// Qt-free.
#pragma once

namespace orlek2 {

enum class ContactState { kNoContact, kRest, kPreSliding, kSliding };

// The contacts in the friction loop's order (ui/views/loop_trace.h).
enum class ContactKind { kBookSheet, kSheetTable, kBookTable };
inline constexpr int kContactKinds = 3;

// What the law needs of one contact at a display: its normal force N, its
// displacement S, its bodies' relative velocity v (book/sheet Vl − VXk,
// sheet/table Vl, book/table VXk).
struct ContactValues {
    double N = 0, S = 0, v = 0;
};

// The limit the law has left the contact with, S0 or S0/2 (see above); the
// book/table contact's is S0 always.
double CurrentLimit(ContactKind kind, double S, double S0);

// The state. kineticOnly: the option «VSlk=VX+VZ» (book/sheet only).
ContactState ContactStateOf(ContactKind kind, const ContactValues& c, double S0, bool kineticOnly = false);
// The same with the limit known (the record's S0lk, S0ls).
ContactState ContactStateAt(ContactKind kind, const ContactValues& c, double limit, bool kineticOnly = false);

}  // namespace orlek2
