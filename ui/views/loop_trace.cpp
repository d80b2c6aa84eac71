// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/views/loop_trace.h"

#include "ui/views/demo_view.h"

#include <algorithm>
#include <cmath>
#include <iterator>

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

namespace {

// The places of the two bodies of each contact relative to each other: the
// sheet against the book, the sheet against the table, the book against the
// table.
void RelativePlaces(const ModelState& s, double (&places)[kContacts]) {
    places[kBookSheet] = s.Xl - s.Xk;
    places[kSheetTable] = s.Xl;
    places[kBookTable] = s.Xk;
}

}  // namespace

void LoopTrace::Start(const ModelState& s) {
    Clear();
    guides_ = {s.S0, s.kfP, s.kfD, s.Nl};
    hasGuides_ = true;
    RelativePlaces(s, start_);
    hasStart_ = true;
}

void LoopTrace::Clear() {
    samples_.clear();
    serials_.clear();
    for (LoopBounds& b : kept_) b = {};
    for (LoopBounds& b : keptR_) b = {};
    for (bool& j : pendingJump_) j = false;
    latest_ = {};
    displays_ = 0;
    stride_ = 1;
    ++generation_;
}

void LoopTrace::Add(const ModelState& s) {
    double places[kContacts];
    RelativePlaces(s, places);
    if (!hasStart_) {
        std::copy(std::begin(places), std::end(places), std::begin(start_));
        hasStart_ = true;
    }
    LoopSample sample;
    sample.s[kBookSheet] = s.Slk;
    sample.f[kBookSheet] = s.FXlk;
    sample.s[kSheetTable] = s.Sls;
    sample.f[kSheetTable] = s.FXls;
    sample.s[kBookTable] = s.Sks;
    sample.f[kBookTable] = s.FXks;
    for (int c = 0; c < kContacts; ++c) {
        sample.r[c] = places[c] - start_[c];
        if (displays_ == 0) continue;  // nothing before it to jump from
        const double ds = std::fabs(sample.s[c] - latest_.s[c]);
        const double dr = std::fabs(sample.r[c] - latest_.r[c]);
        sample.jump[c] = ds > 2 * dr + std::fabs(s.S0) / 100;
    }
    Add(sample, {s.S0, s.kfP, s.kfD, s.Nl});
}

LoopSample LoopTrace::SampleOfRow(const double* row) const {
    const DemoDisplay d = DemoDisplayOf(row);
    LoopSample sample;
    sample.s[kBookSheet] = d.Slk;
    sample.f[kBookSheet] = d.FXlk;
    sample.s[kSheetTable] = d.Sls;
    sample.f[kSheetTable] = d.FXls;
    sample.s[kBookTable] = d.Sks;
    sample.f[kBookTable] = d.FXks;
    const double places[kContacts] = {d.Xl - d.Xk, d.Xl, d.Xk};
    for (int c = 0; c < kContacts; ++c) sample.r[c] = places[c] - start_[c];
    return sample;
}

void LoopTrace::Add(const LoopSample& given, const LoopGuides& guides) {
    ++displays_;
    for (int c = 0; c < kContacts; ++c) pendingJump_[c] = pendingJump_[c] || given.jump[c];
    latest_ = given;
    guides_ = guides;
    hasGuides_ = true;
    // Kept: displays 1, 1 + stride, 1 + 2*stride, ... so that thinning to the
    // even indices leaves exactly the displays the doubled stride would keep.
    if ((displays_ - 1) % stride_ != 0) return;
    if (samples_.size() == capacity_) {
        Thin();
        if ((displays_ - 1) % stride_ != 0) return;
    }
    LoopSample sample = given;
    for (int c = 0; c < kContacts; ++c) {
        sample.jump[c] = pendingJump_[c];
        pendingJump_[c] = false;
        kept_[c].Add(sample.s[c], sample.f[c]);
        keptR_[c].Add(sample.r[c], sample.f[c]);
    }
    samples_.push_back(sample);
    serials_.push_back(displays_);
}

void LoopTrace::Thin() {
    // A point left out passes its jumps to the one after it; the last one
    // left out to the next point kept.
    std::size_t n = 0;
    for (std::size_t i = 0; i < samples_.size(); i += 2, ++n) {
        bool carried[kContacts] = {};
        if (i > 0)
            for (int c = 0; c < kContacts; ++c) carried[c] = samples_[i - 1].jump[c];
        samples_[n] = samples_[i];
        for (int c = 0; c < kContacts; ++c) samples_[n].jump[c] = samples_[n].jump[c] || carried[c];
        serials_[n] = serials_[i];
    }
    if (samples_.size() % 2 == 0 && !samples_.empty())
        for (int c = 0; c < kContacts; ++c) pendingJump_[c] = pendingJump_[c] || samples_.back().jump[c];
    samples_.resize(n);
    serials_.resize(n);
    stride_ *= 2;
    for (int c = 0; c < kContacts; ++c) {
        kept_[c] = {};
        keptR_[c] = {};
        for (const LoopSample& p : samples_) {
            kept_[c].Add(p.s[c], p.f[c]);
            keptR_[c].Add(p.r[c], p.f[c]);
        }
    }
    // The points are others now: a drawing of them starts again.
    ++generation_;
}

std::size_t LoopTrace::FirstAfter(std::int64_t serial) const {
    return static_cast<std::size_t>(std::upper_bound(serials_.begin(), serials_.end(), serial) - serials_.begin());
}

LoopBounds LoopTrace::Bounds(int contact, LoopAbscissa abscissa) const {
    const bool relative = abscissa == LoopAbscissa::kRelative;
    LoopBounds b = relative ? keptR_[contact] : kept_[contact];
    if (HasLatest()) b.Add(relative ? latest_.r[contact] : latest_.s[contact], latest_.f[contact]);
    return b;
}

}  // namespace orlek2
