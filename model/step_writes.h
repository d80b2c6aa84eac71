// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of the record that integration steps write, kept before the
// steps up to a display so that they can be undone: steps made with
// FlagChecks that raised a fault flag are made again from here with every
// store checked (run_steps.cpp). A step writes nothing else of the record:
// a test makes steps, restores, and compares the whole record bit for bit,
// so that a part added to the record and written by a step, but not kept
// here, fails it.
#pragma once

#include <cstdint>

#include "model/model_state.h"

namespace orlek2 {

// What steps write: every part of the record but the constants, the inputs,
// the derived quantities, the stop flag and the frame's place, and of the work
// vectors the six equations' elements. Steps made with FlagChecks that raised
// a fault flag are undone with it.
class StepWrites {
public:
    explicit StepWrites(const ModelState& s)
        : book_(s),
          clock_(s),
          sweep_(s),
          geometry_(s),
          forces_(s),
          bookSheet_(s),
          sheetTable_(s),
          bookTable_(s),
          totals_(s),
          dispCount_(s.dispCount) {
        for (int i = 0; i < 6; ++i) {
            y_[i] = s.y[i + 1];
            dy_[i] = s.dy[i + 1];
            y0_[i] = s.y0[i + 1];
            k1_[i] = s.k1[i + 1];
            k2_[i] = s.k2[i + 1];
            k3_[i] = s.k3[i + 1];
            k4_[i] = s.k4[i + 1];
        }
    }
    void Restore(ModelState& s) const {
        for (int i = 0; i < 6; ++i) {
            s.y[i + 1] = y_[i];
            s.dy[i + 1] = dy_[i];
            s.y0[i + 1] = y0_[i];
            s.k1[i + 1] = k1_[i];
            s.k2[i + 1] = k2_[i];
            s.k3[i + 1] = k3_[i];
            s.k4[i + 1] = k4_[i];
        }
        static_cast<BookState&>(s) = book_;
        static_cast<SheetClock&>(s) = clock_;
        static_cast<SweepClock&>(s) = sweep_;
        static_cast<ContactGeometry&>(s) = geometry_;
        static_cast<ContactForces&>(s) = forces_;
        static_cast<BookSheetContact&>(s) = bookSheet_;
        static_cast<SheetTableContact&>(s) = sheetTable_;
        static_cast<BookTableContact&>(s) = bookTable_;
        static_cast<Totals&>(s) = totals_;
        s.dispCount = dispCount_;
    }

private:
    double y_[6], dy_[6], y0_[6], k1_[6], k2_[6], k3_[6], k4_[6];
    BookState book_;
    SheetClock clock_;
    SweepClock sweep_;
    ContactGeometry geometry_;
    ContactForces forces_;
    BookSheetContact bookSheet_;
    SheetTableContact sheetTable_;
    BookTableContact bookTable_;
    Totals totals_;
    std::int16_t dispCount_;
};

}  // namespace orlek2
