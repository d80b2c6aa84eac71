// The friction loop's record of a run: at every display the friction force
// and the displacement of the three contacts, and what the guide lines need.
// It is bounded: when full it keeps every second point and from then on takes
// every second display (the stride doubles each time it fills up). The latest
// display is always kept as well, taken or not.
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
// contact: Slk/FXlk, Sls/FXls, Sks/FXks.
struct LoopSample {
    double s[kContacts] = {};
    double f[kContacts] = {};
};

// What the guide lines stand at: the pre-sliding displacement S0 (m), the two
// coefficients, and the normal force of the book on the sheet Nl (N), the one
// the friction law uses.
struct LoopGuides {
    double S0 = 0, kfP = 0, kfD = 0, Nl = 0;
};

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

    // A new run: the trace emptied, the guides from the record as Start left it.
    void Start(const ModelState& s);
    // The trace emptied; the guides stay.
    void Clear();
    // A display.
    void Add(const ModelState& s);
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

    // The box around a contact's kept points and its latest display.
    LoopBounds Bounds(int contact) const;

private:
    void Thin();

    std::size_t capacity_;
    std::vector<LoopSample> samples_;
    std::vector<std::int64_t> serials_;
    LoopBounds kept_[kContacts];
    LoopSample latest_;
    LoopGuides guides_;
    bool hasGuides_ = false;
    std::int64_t displays_ = 0;
    std::int64_t stride_ = 1;
    std::uint64_t generation_ = 0;
};

}  // namespace orlek2
