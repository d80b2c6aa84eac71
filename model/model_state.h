// The one record of the simulation: every parameter, state variable, force,
// friction state, integral, clock, counter, the contact geometry and the
// animation's drawing memory. Every field is zero when the record is made.
#pragma once

#include <cstdint>

namespace orlek2 {

// Work vectors of the integrator: indices 0 to 11, of which 1 to Neq are used.
constexpr int kVectorSize = 12;

struct ModelState {
    // Constants, set by the window's load.
    double Pi = 0;  // 3.141592654, not the full-precision pi
    double g = 0;   // 10 m/s^2
    std::int16_t Neq = 0;  // number of first-order equations, 6 after Start

    // Parameters typed by the user (SI units).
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

    // Inputs re-read at every display.
    double h = 0;             // integration step, s
    std::int16_t NC0 = 0;     // steps from one display to the next
    double Mt = 0;            // time scale of the oscillogram, s/cm
    double Mx = 0;            // length scale of both views, m/cm
    double MF = 0;            // force scale, N/cm
    double MV = 0;            // velocity scale, (m/s)/cm
    double Mw = 0;            // angular-velocity scale, (rad/s)/cm
    double dY = 0;            // vertical shift of the oscillogram's zero line, cm

    // Derived at Start.
    double Jk = 0;   // moment of inertia of the book about its centre, kg*m^2
    double Lld = 0;  // drawn length of the sheet, m

    // State vector y(1..6) = Xk, Yk, fik, VXk, VYk, wk and the work vectors.
    double y[kVectorSize] = {};
    double dy[kVectorSize] = {};
    double y0[kVectorSize] = {};
    double k1[kVectorSize] = {};
    double k2[kVectorSize] = {};
    double k3[kVectorSize] = {};
    double k4[kVectorSize] = {};

    // Named copies of the state.
    double Xk = 0;   // x of the book's centre, m
    double Yk = 0;   // y of the book's centre, m (the table's top is y = 0)
    double fik = 0;  // angle of the book, counter-clockwise positive, rad
    double VXk = 0;  // x velocity of the book's centre, m/s
    double VYk = 0;  // y velocity of the book's centre, m/s
    double wk = 0;   // angular velocity of the book, rad/s

    // Time and the sheet's kinematics.
    double tStart = 0;   // model time at the start of the current step, s
    double t = 0;        // model time of the current derivative evaluation, s
    double tSweep = 0;   // time since the start of the oscillogram's sweep, s
    double Vl = 0;       // velocity of the sheet along x, m/s
    double Xl = 0;       // x of the sheet's left edge, m
    double XlStart = 0;  // Xl at the start of the current step, m

    // Contact and friction forces, N (Mz in N*m, Alfa in rad).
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

    // Friction state.
    double Slk = 0;       // sheet relative to book along x, static regime, m
    double SlkStart = 0;  // Slk at the start of the current step, m
    double S0lk = 0;      // current pre-sliding limit sheet/book, m
    double Sls = 0;       // sheet relative to table, m
    double S0ls = 0;      // current pre-sliding limit sheet/table, m
    double Sks = 0;       // book relative to table along x, m
    double revDone = 0;   // 1 once a book/sheet reversal was handled in this step
    double revSteps = 0;  // steps since the last handled book/sheet reversal
    double VXlkPrev = 0;  // Vl - VXk at the end of the previous step, m/s
    double VlPrev = 0;    // Vl at the end of the previous step, m/s
    double VXkPrev = 0;   // VXk at the end of the previous step, m/s

    // Accumulated quantities.
    double Ek = 0;    // kinetic energy of the book, J
    double EXlk = 0;  // energy spent on sheet/book friction along x, J
    double EZlk = 0;  // energy spent on book/sheet friction along z, J
    double EXls = 0;  // energy spent on sheet/table friction, J
    double LXlk = 0;  // slip path sheet/book along x, m
    double LZlk = 0;  // slip path sheet/book along z (signed), m
    double LXls = 0;  // slip path sheet/table, m

    // Run control.
    std::int16_t stopFlag = 0;   // 1: end the run at the next display
    std::int16_t dispCount = 0;  // steps since the last display

    // Contact geometry of the latest derivative evaluation.
    double XkL = 0, YkL = 0;  // lower-left corner
    double XkP = 0, YkP = 0;  // lower-right corner
    double YkE = 0;           // the lower face's line at x = Xl
    double VYkE = 0;          // vertical velocity of that point
    double VYkL = 0, VYkP = 0;  // vertical velocities of the corners
    double Xc = 0, Yc = 0;    // left point of contact with the sheet
    double VYc = 0;           // its vertical velocity
    double YFl = 0;           // height of the book/sheet friction's line of action
    double Dsum = 0;          // sum of the two sheet contact depths

    // Drawing memory of the animation, in picture units.
    double XkD = 0, YkD = 0;    // book's centre
    double XlD = 0;             // sheet's left edge
    double XlPD = 0;            // sheet's drawn right edge
    double BlD = 0;             // sheet's top
    double XD1 = 0, YD1 = 0;    // book corner 1 (upper left when flat)
    double XD2 = 0, YD2 = 0;    // corner 2 (upper right)
    double XD3 = 0, YD3 = 0;    // corner 3 (lower left)
    double XD4 = 0, YD4 = 0;    // corner 4 (lower right)
    double XNlL = 0, YNlL = 0;  // NlL line: x and upper end
    double XNlP = 0, YNlP = 0;
    double XNsL = 0, YNsL = 0;
    double XNsP = 0, YNsP = 0;
    double XV = 0, ZV = 0;      // slip-velocity line's extent from (0, 2)
};

}  // namespace orlek2
