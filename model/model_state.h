// SPDX-License-Identifier: GPL-3.0-or-later
// The record of the simulation, split by role. Each part below is a small
// aggregate; ModelState derives from all of them, so every quantity keeps its
// one name (s.Xk, s.mk, s.Slk ...) and every field is zero when the record is
// made. The physics functions take the parts they read as const& and the
// parts they write as &, so a signature says what a function touches.
//
// Names of the quantities. A name is built from letters with these meanings:
//   k      the book (Russian "kniga"): Xk, VXk, mk, Lk
//   l      the sheet ("list"): Xl, Vl, Bl
//   s      the table ("stol"): Ns, Sls (sheet/table), Sks (book/table)
//   lk, ls, ks  a contact between two bodies: sheet/book, sheet/table,
//          book/table (FXlk, FXls, FXks)
//   L, P   the book's lower-left / lower-right corner ("levyi", "pravyi"):
//          XkL, YkP, NlL, NsP
//   E      the book's lower face above the sheet's edge: YkE, VYkE
//   c      the left point of contact with the sheet: Xc, Yc, VYc
//   D      at the end: a coordinate in the animation's picture units (XkD,
//          XlD); Dsum is a sum of contact depths
//   SR     an average ("srednee"): FXlkSR
//   X, Y, Z  the axes: x along the table, y up, z across the drawing plane
//   V      a velocity; w an angular velocity; fi an angle; Alfa the slip angle
//   F      a force (Ftr: the book/sheet friction along the slip); N a normal
//          force; R a reaction (RXl); Mz the moment about the book's centre
//   S      a friction displacement (pre-sliding); S0 its limit
//   E      at the start of a name: an energy (Ek, EXlk)
//   L      a length (Lk) or, at the start of a total, a slip path (LXlk)
//   M      a drawing scale (Mx, MF, Mt) or the moment Mz; m a mass (mk)
//   kf     a friction coefficient: kfP static ("pokoya"), kfD kinetic
//          ("dvizheniya"); kF the contact stiffness, kj the contact damping
//   J      a moment of inertia; B a thickness (Bk, Bl); h the time step
//   Start, Prev  the value at the start of the step / at the end of the last
//
// Contact cases of the derivative function (ChooseSheetCase in diffur1.cpp).
// Once the book is over the sheet (Xl <= XkP and a lower corner at or below
// the sheet's top Bl):
//   A  right corner lifted, the left corner on the sheet (Xl <= XkL): one
//      contact at the corner; the sheet also pushes back along -x (RXl).
//   B  right corner lifted, the sheet's edge under the lower face
//      (XkL < Xl, YkE <= Bl): one contact at the edge point, RXl as in A.
//   C  both corners at or below Bl: the left point (corner, or edge point
//      when XkL <= Xl) and the right corner share the load by their depths.
//   D  left corner lifted, the face above the edge (YkE >= Bl): the right
//      corner alone.
//   E  left corner lifted, the face below the edge (YkE < Bl): the edge point
//      and the right corner, as in C but with half the stiffness each.
// The table is tested at the two corners, wherever the sheet is.
//
// Kept as the model defines it, although a reader might take them for slips:
//   - Pi is 3.141592654 and g is 10, not the full-precision values.
//   - A displacement beyond its limit is clamped to 1.01 times the limit, not
//     to the limit: a contact that goes on sliding stays just over it, so the
//     force law finds it kinetic.
//   - A book/sheet reversal is handled only 10 or more steps after the last
//     one; a change of sign that comes sooner is never handled.
//   - In case E the two points share the stiffness (kF/2 each) but the
//     damping kj is not halved, and VYc keeps the value it had.
//   - At a sheet/table zero crossing FXls keeps the previous step's value.
//   - Nl in cases C and E is the undamped, unclipped elastic total.
#pragma once

#include <cstdint>

namespace orlek2 {

// Work vectors of the integrator: indices 0 to 11, of which 1 to Neq are used.
constexpr int kVectorSize = 12;

// Set by the window's load (Pi, g) and by Start (Neq).
struct Constants {
    double Pi = 0;         // 3.141592654, not the full-precision pi: kept as the model defines it
    double g = 0;          // 10 m/s^2, not 9.81: kept as the model defines it
    std::int16_t Neq = 0;  // number of first-order equations, 6 after Start
};

// What the user types. Start reads them all; the run loop re-reads the
// second group at every display.
struct Inputs {
    // Parameters (SI units).
    double mk = 0;   // mass of the book, kg
    double Lk = 0;   // length of the book along x, m
    double Bk = 0;   // thickness of the book, m
    double Bl = 0;   // thickness of the sheet, m
    double kF = 0;   // stiffness of the book at each contact point, N/m
    double kj = 0;   // damping of the book at each contact point, N*s/m
    double kfP = 0;  // static friction coefficient
    double kfD = 0;  // kinetic friction coefficient
    double S0 = 0;   // pre-sliding displacement, m
    double V0 = 0;   // constant part of the sheet's velocity, m/s
    double dVl = 0;  // amplitude of the change of the sheet's velocity, m/s
    double w0 = 0;   // angular frequency of that change, rad/s
    double Wl = 0;   // acceleration of the sheet in the mode "Wl*t", m/s^2
    double VZk = 0;  // constant velocity of the book across the sheet along z, m/s

    // Re-read at every display.
    double h = 0;          // integration step, s
    std::int16_t NC0 = 0;  // steps from one display to the next
    double Mt = 0;         // time scale of the oscillogram, s/cm
    double Mx = 0;         // length scale of both views, m/cm
    double MF = 0;         // force scale, N/cm
    double MV = 0;         // velocity scale, (m/s)/cm
    double Mw = 0;         // angular-velocity scale, (rad/s)/cm
    double dY = 0;         // vertical shift of the oscillogram's zero line, cm
};

// Derived at Start.
struct Derived {
    double Jk = 0;   // moment of inertia of the book about its centre, kg*m^2
    double Lld = 0;  // drawn length of the sheet, m
};

// The state vector y(1..6) = Xk, Yk, fik, VXk, VYk, wk and the Runge-Kutta
// work vectors.
struct Integrator {
    double y[kVectorSize] = {};
    double dy[kVectorSize] = {};
    double y0[kVectorSize] = {};
    double k1[kVectorSize] = {};
    double k2[kVectorSize] = {};
    double k3[kVectorSize] = {};
    double k4[kVectorSize] = {};
};

// Named copies of the state: of the stage state inside the derivative
// function, of the new state after a step.
struct BookState {
    double Xk = 0;   // x of the book's centre, m
    double Yk = 0;   // y of the book's centre, m (the table's top is y = 0)
    double fik = 0;  // angle of the book, counter-clockwise positive, rad
    double VXk = 0;  // x velocity of the book's centre, m/s
    double VYk = 0;  // y velocity of the book's centre, m/s
    double wk = 0;   // angular velocity of the book, rad/s
};

// Model time and the sheet's kinematics (the sheet is not integrated: its
// position follows from its law of motion).
struct SheetClock {
    double tStart = 0;   // model time at the start of the current step, s
    double t = 0;        // model time of the current derivative evaluation, s
    double Vl = 0;       // velocity of the sheet along x, m/s
    double Xl = 0;       // x of the sheet's left edge, m
    double XlStart = 0;  // Xl at the start of the current step, m
};

// The oscillogram's sweep. It stays in the record rather than in the
// oscillogram: the step's bookkeeping advances it with a checked addition
// before anything else of the step's bookkeeping is written (an overflow there
// ends the run with the new state not yet copied), decides the restart with
// the record's Mt, and Start resets it; every display sink (the window, the
// batch runner, the test doubles) would otherwise need its own clock with the
// same check at the same moment, and a copied record would lose its sweep.
struct SweepClock {
    double tSweep = 0;  // time since the start of the oscillogram's sweep, s
};

// Contact geometry of the latest derivative evaluation.
struct ContactGeometry {
    double XkL = 0, YkL = 0;    // lower-left corner
    double XkP = 0, YkP = 0;    // lower-right corner
    double YkE = 0;             // the lower face's line at x = Xl
    double VYkE = 0;            // vertical velocity of that point
    double VYkL = 0, VYkP = 0;  // vertical velocities of the corners
    double Xc = 0, Yc = 0;      // left point of contact with the sheet (never cleared)
    double VYc = 0;             // its vertical velocity (kept in case E)
    double YFl = 0;             // height of the book/sheet friction's line of action
    double Dsum = 0;            // sum of the two sheet contact depths
};

// Contact and friction forces, N (Mz in N*m, Alfa in rad). The derivative
// function clears all but FXls at every call; FXls belongs to the step.
struct ContactForces {
    double Nl = 0;    // total normal force of the sheet, as the friction law uses it
    double Ns = 0;    // total normal force of the table
    double NlL = 0;   // sheet on the book's left contact point
    double NlP = 0;   // sheet on the book's lower-right corner
    double NsL = 0;   // table on the lower-left corner
    double NsP = 0;   // table on the lower-right corner
    double Ftr = 0;   // book/sheet friction along the direction of slip
    double FXlk = 0;  // friction of the sheet on the book along x
    double FZlk = 0;  // z component of the book/sheet friction
    double FXks = 0;  // friction of the book on the table along x
    double FXls = 0;  // friction of the sheet on the table along x
    double RXl = 0;   // horizontal reaction of the sheet, counted along -x
    double Mz = 0;    // moment of the contact forces about the book's centre
    double Alfa = 0;  // angle between the book/sheet slip velocity and x
};

// Friction state of the book/sheet contact (recomputed at every evaluation).
struct BookSheetContact {
    double Slk = 0;       // sheet relative to book along x, static regime, m
    double SlkStart = 0;  // Slk at the start of the current step, m
    double S0lk = 0;      // current pre-sliding limit sheet/book, m
    double revDone = 0;   // 1 once a book/sheet reversal was handled in this step
    double revSteps = 0;  // steps since the last handled book/sheet reversal
    double VXlkPrev = 0;  // Vl - VXk at the end of the previous step, m/s
};

// Friction state of the sheet/table contact (once per step).
struct SheetTableContact {
    double Sls = 0;     // sheet relative to table, m
    double S0ls = 0;    // current pre-sliding limit sheet/table, m
    double VlPrev = 0;  // Vl at the end of the previous step, m/s
};

// Friction state of the book/table contact (once per step).
struct BookTableContact {
    double Sks = 0;      // book relative to table along x, m
    double VXkPrev = 0;  // VXk at the end of the previous step, m/s
};

// Accumulated over the run.
struct Totals {
    double Ek = 0;    // kinetic energy of the book, J (recomputed after every step)
    double EXlk = 0;  // energy spent on sheet/book friction along x, J
    double EZlk = 0;  // energy spent on book/sheet friction along z, J
    double EXls = 0;  // energy spent on sheet/table friction, J
    double LXlk = 0;  // slip path sheet/book along x, m
    double LZlk = 0;  // slip path sheet/book along z (signed), m
    double LXls = 0;  // slip path sheet/table, m
};

// Run control.
struct RunFlags {
    std::int16_t stopFlag = 0;   // 1: end the run at the next display
    std::int16_t dispCount = 0;  // steps since the last display
};

// The book's centre in the animation's picture units, where the next frame
// erases the book's circle and weight. Start places it at the initial state
// (with checked arithmetic, as one of its steps) and every frame moves it;
// the rest of the animation's memory belongs to the view (AnimMemory).
struct FrameStart {
    double XkD = 0, YkD = 0;
};

struct ModelState
    : Constants,
      Inputs,
      Derived,
      Integrator,
      BookState,
      SheetClock,
      SweepClock,
      ContactGeometry,
      ContactForces,
      BookSheetContact,
      SheetTableContact,
      BookTableContact,
      Totals,
      RunFlags,
      FrameStart {};

}  // namespace orlek2
