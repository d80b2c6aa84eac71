// SPDX-License-Identifier: GPL-3.0-or-later
// The friction loop's record of a run: at every display the friction force
// and the displacement of the three contacts, and what the guide lines need.
// It is bounded: when full it keeps every second point and from then on takes
// every second display (the stride doubles each time it fills up). The latest
// display is always kept as well, taken or not.
//
// Besides the pre-sliding displacement S, each contact's bodies' relative
// displacement since the start: Xl − Xk for book/sheet, Xl for sheet/table,
// Xk for book/table, each less its value at Start. While a contact sticks S
// follows it; at a reversal, a zero crossing or a loss of load the friction
// law sets S anew, and S jumps where the bodies hardly moved. A display
// notes such a jump (S changed by more than twice the relative displacement
// and a hundredth of S0 since the display before), and a kept point whether
// one came since the point kept before it, so that a drawing of S leaves the
// jump as a jump.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/model_state.h"

namespace orlek2 {

// The contacts, in the order of their boxes and of the legend.
enum Contact { kBookSheet = 0, kSheetTable = 1, kBookTable = 2 };
inline constexpr int kContacts = 3;

// One display: the displacement S (m) and the friction force F (N) of each
// contact: Slk/FXlk, Sls/FXls, Sks/FXks; the relative displacement r (m)
// since the start; whether S jumped since the point before.
struct LoopSample {
    double s[kContacts] = {};
    double f[kContacts] = {};
    double r[kContacts] = {};
    bool jump[kContacts] = {};
};

// What the guide lines stand at: the pre-sliding displacement S0 (m), the two
// coefficients, and the normal force of the book on the sheet Nl (N), the one
// the friction law uses.
struct LoopGuides {
    double S0 = 0, kfP = 0, kfD = 0, Nl = 0;
};

// What the loop is drawn against: S, or the relative displacement r.
enum class LoopAbscissa { kPresliding, kRelative };

// A box around points; empty until one has been added. Points that are not
// finite are left out.
struct LoopBounds {
    bool empty = true;
    double sMin = 0, sMax = 0, fMin = 0, fMax = 0;
    void Add(double s, double f);
    void Add(const LoopBounds& other);
};

class LoopTrace {
public:
    static constexpr std::size_t kDefaultCapacity = 8192;

    // capacity: the most points kept, at least 2; an odd number is made even.
    explicit LoopTrace(std::size_t capacity = kDefaultCapacity);

    // A new run: the trace emptied, the guides from the record as Start left
    // it, and the bodies' places the relative displacements start from.
    void Start(const ModelState& s);
    // The trace emptied; the guides and the starting places stay.
    void Clear();
    // A display: r from the starting places (the first display's, when the
    // trace had no Start), the jumps against the display before.
    void Add(const ModelState& s);
    // The point of a display given by its trace row (io/trace_columns.h), r
    // from the starting places; no jump.
    LoopSample SampleOfRow(const double* row) const;
    // A display as it is given; a jump of a display not kept passes to the
    // next point kept.
    void Add(const LoopSample& sample, const LoopGuides& guides);

    // The points kept, oldest first, and the display number of each (1 for
    // the first display after Start or Clear), increasing.
    std::size_t Size() const { return samples_.size(); }
    const LoopSample& At(std::size_t i) const { return samples_[i]; }
    std::int64_t Serial(std::size_t i) const { return serials_[i]; }
    // The index of the first point kept after display `serial`; Size() if none.
    std::size_t FirstAfter(std::int64_t serial) const;
    // The display number of the last point kept, 0 when none is.
    std::int64_t LastSerial() const { return serials_.empty() ? 0 : serials_.back(); }

    // The latest display, whether kept or not.
    bool HasLatest() const { return displays_ > 0; }
    const LoopSample& Latest() const { return latest_; }
    bool LatestKept() const { return HasLatest() && LastSerial() == displays_; }
    std::int64_t Displays() const { return displays_; }

    // Since the first Start.
    bool HasGuides() const { return hasGuides_; }
    const LoopGuides& Guides() const { return guides_; }

    // Every how many displays a point is kept.
    std::int64_t Stride() const { return stride_; }
    std::size_t Capacity() const { return capacity_; }
    // Changes whenever the trace is emptied, so that a drawing of it knows to
    // start again.
    std::uint64_t Generation() const { return generation_; }

    // The box around a contact's kept points and its latest display, against
    // S (sMin, sMax) or against r (then held in sMin, sMax).
    LoopBounds Bounds(int contact, LoopAbscissa abscissa = LoopAbscissa::kPresliding) const;
    // Whether the latest display's S jumped since the last point kept.
    bool LatestJumped(int contact) const { return pendingJump_[contact]; }

private:
    void Thin();

    std::size_t capacity_;
    std::vector<LoopSample> samples_;
    std::vector<std::int64_t> serials_;
    LoopBounds kept_[kContacts];
    LoopBounds keptR_[kContacts];
    LoopSample latest_;
    bool pendingJump_[kContacts] = {};  // since the last point kept
    bool hasStart_ = false;
    double start_[kContacts] = {};  // the bodies' relative places at Start
    LoopGuides guides_;
    bool hasGuides_ = false;
    std::int64_t displays_ = 0;
    std::int64_t stride_ = 1;
    std::uint64_t generation_ = 0;
};

}  // namespace orlek2
