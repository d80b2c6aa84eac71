#include "ui/views/loop_trace.h"

#include <algorithm>
#include <cmath>

namespace orlek2 {

void LoopBounds::Add(double s, double f) {
    if (!std::isfinite(s) || !std::isfinite(f)) return;  // cannot be drawn
    if (empty) {
        empty = false;
        sMin = sMax = s;
        fMin = fMax = f;
        return;
    }
    sMin = std::min(sMin, s);
    sMax = std::max(sMax, s);
    fMin = std::min(fMin, f);
    fMax = std::max(fMax, f);
}

void LoopBounds::Add(const LoopBounds& other) {
    if (other.empty) return;
    Add(other.sMin, other.fMin);
    Add(other.sMax, other.fMax);
}

LoopTrace::LoopTrace(std::size_t capacity) : capacity_(std::max<std::size_t>(2, capacity & ~std::size_t{1})) {
    samples_.reserve(capacity_);
    serials_.reserve(capacity_);
}

void LoopTrace::Start(const ModelState& s) {
    Clear();
    guides_ = {s.S0, s.kfP, s.kfD, s.Nl};
    hasGuides_ = true;
}

void LoopTrace::Clear() {
    samples_.clear();
    serials_.clear();
    for (LoopBounds& b : kept_) b = {};
    latest_ = {};
    displays_ = 0;
    stride_ = 1;
    ++generation_;
}

void LoopTrace::Add(const ModelState& s) {
    LoopSample sample;
    sample.s[kBookSheet] = s.Slk;
    sample.f[kBookSheet] = s.FXlk;
    sample.s[kSheetTable] = s.Sls;
    sample.f[kSheetTable] = s.FXls;
    sample.s[kBookTable] = s.Sks;
    sample.f[kBookTable] = s.FXks;
    Add(sample, {s.S0, s.kfP, s.kfD, s.Nl});
}

void LoopTrace::Add(const LoopSample& sample, const LoopGuides& guides) {
    ++displays_;
    latest_ = sample;
    guides_ = guides;
    hasGuides_ = true;
    // Kept: displays 1, 1 + stride, 1 + 2*stride, ... so that thinning to the
    // even indices leaves exactly the displays the doubled stride would keep.
    if ((displays_ - 1) % stride_ != 0) return;
    if (samples_.size() == capacity_) {
        Thin();
        if ((displays_ - 1) % stride_ != 0) return;
    }
    samples_.push_back(sample);
    serials_.push_back(displays_);
    for (int c = 0; c < kContacts; ++c) kept_[c].Add(sample.s[c], sample.f[c]);
}

void LoopTrace::Thin() {
    std::size_t n = 0;
    for (std::size_t i = 0; i < samples_.size(); i += 2, ++n) {
        samples_[n] = samples_[i];
        serials_[n] = serials_[i];
    }
    samples_.resize(n);
    serials_.resize(n);
    stride_ *= 2;
    for (int c = 0; c < kContacts; ++c) {
        kept_[c] = {};
        for (const LoopSample& p : samples_) kept_[c].Add(p.s[c], p.f[c]);
    }
}

std::size_t LoopTrace::FirstAfter(std::int64_t serial) const {
    return static_cast<std::size_t>(std::upper_bound(serials_.begin(), serials_.end(), serial) -
                                    serials_.begin());
}

LoopBounds LoopTrace::Bounds(int contact) const {
    LoopBounds b = kept_[contact];
    if (HasLatest()) b.Add(latest_.s[contact], latest_.f[contact]);
    return b;
}

}  // namespace orlek2
