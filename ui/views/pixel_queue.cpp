// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/views/pixel_queue.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace orlek2 {

namespace {

// A key holds the kind in its two top bits and up to four whole pixels from
// -1 to 32766, each in 15 bits.
constexpr int kFieldBits = 15;
constexpr int kFieldMax = (1 << kFieldBits) - 2;

bool Fits(int v) { return v >= -1 && v <= kFieldMax; }
std::uint64_t Field(int v, int place) { return static_cast<std::uint64_t>(v + 1) << (place * kFieldBits); }

std::size_t Slot(std::uint64_t key, std::size_t mask) {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}

}  // namespace

WholeSpan WholeSpan::OfCircle(const PixelPoint& centre, double r) {
    return {WholePixel(centre.x), WholePixel(centre.y), static_cast<int>(std::lround(r)), 0};
}

bool PixelQueue::PixelKey(const Call& call, std::uint64_t& key) {
    const WholeSpan& w = call.span;
    if (!Fits(w.x0) || !Fits(w.y0) || !Fits(w.x1) || !Fits(w.y1)) return false;
    key = Field(w.x0, 0) | Field(w.y0, 1) | Field(w.x1, 2) | Field(w.y1, 3) |
          static_cast<std::uint64_t>(call.kind) << 62;
    return true;
}

namespace {

constexpr std::size_t kLastSlots = 2 * PixelQueue::kMaxCalls;
static_assert((kLastSlots & (kLastSlots - 1)) == 0);

}  // namespace

std::size_t PixelQueue::LastSlot(const Call& call) {
    const WholeSpan& w = call.span;
    std::uint64_t h = static_cast<std::uint32_t>(w.x0) |
                      static_cast<std::uint64_t>(static_cast<std::uint32_t>(w.y0)) << 32;
    h ^= (static_cast<std::uint32_t>(w.x1) | static_cast<std::uint64_t>(static_cast<std::uint32_t>(w.y1)) << 32) *
         0xC2B2AE3D27D4EB4Full;
    h ^= (call.rgb ^ static_cast<std::uint64_t>(call.kind) << 32) * 0x165667B19E3779F9ull;
    return Slot(h, kLastSlots - 1);
}

void PixelQueue::ForgetLast() {
    if (lastIndex_.empty()) {
        lastIndex_.assign(kLastSlots, 0);
        lastStamps_.assign(kLastSlots, 0);
    }
    if (++lastStamp_ == 0) {
        std::fill(lastStamps_.begin(), lastStamps_.end(), 0);
        lastStamp_ = 1;
    }
}

void PixelQueue::Append(const Call& call) {
    if (lastIndex_.empty()) ForgetLast();
    const std::size_t slot = LastSlot(call);
    lastIndex_[slot] = static_cast<std::uint32_t>(calls_.size());
    lastStamps_[slot] = lastStamp_;
    calls_.push_back(call);
}

void PixelQueue::Add(const Call& call) {
    if (repeating_) {
        if (calls_[repeatFrom_ + matched_] == call) {
            // The whole tail from repeatFrom_ has come again: drawn after
            // itself it changes nothing, and the calls may repeat it again.
            if (repeatFrom_ + ++matched_ == calls_.size()) matched_ = 0;
            return;
        }
        EndRepeat();
    }
    if (!lastIndex_.empty()) {
        const std::size_t slot = LastSlot(call);
        if (lastStamps_[slot] == lastStamp_ && calls_[lastIndex_[slot]] == call) {
            repeating_ = true;
            repeatFrom_ = lastIndex_[slot];
            matched_ = repeatFrom_ + 1 == calls_.size() ? 0 : 1;
            return;
        }
    }
    Append(call);
}

void PixelQueue::EndRepeat() {
    if (!repeating_) return;
    repeating_ = false;
    const std::size_t from = repeatFrom_, count = matched_;
    matched_ = 0;
    calls_.reserve(calls_.size() + count);
    for (std::size_t k = 0; k < count; ++k) Append(Call(calls_[from + k]));
}

void PixelQueue::Discard() {
    calls_.clear();
    repeating_ = false;
    matched_ = 0;
    ForgetLast();
}

void PixelQueue::MarkLive() {
    const std::size_t n = calls_.size();
    live_.assign(n, 1);
    std::size_t size = 64;
    while (size < 2 * n) size *= 2;
    if (keys_.size() < size) {
        keys_.assign(size, 0);
        stamps_.assign(size, 0);
        stamp_ = 0;
    }
    if (++stamp_ == 0) {
        std::fill(stamps_.begin(), stamps_.end(), 0);
        stamp_ = 1;
    }
    const std::size_t mask = keys_.size() - 1;
    // From the last call back: the first time a key is met, its call is the
    // last to set those pixels.
    for (std::size_t i = n; i-- > 0;) {
        std::uint64_t key = 0;
        if (!PixelKey(calls_[i], key)) continue;
        for (std::size_t s = Slot(key, mask);; s = (s + 1) & mask) {
            if (stamps_[s] != stamp_) {
                stamps_[s] = stamp_;
                keys_[s] = key;
                break;
            }
            if (keys_[s] == key) {
                live_[i] = 0;
                break;
            }
        }
    }
}

void PixelQueue::Compact() {
    EndRepeat();
    MarkLive();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < calls_.size(); ++i)
        if (live_[i]) calls_[kept++] = calls_[i];
    calls_.resize(kept);
    // The calls have moved.
    ForgetLast();
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        const std::size_t slot = LastSlot(calls_[i]);
        lastIndex_[slot] = static_cast<std::uint32_t>(i);
        lastStamps_[slot] = lastStamp_;
    }
}

bool PixelQueue::StillFull() {
    Compact();
    return calls_.size() >= kMaxCalls / 2;
}

void PixelQueue::DrawInto(const PixelImage& image) {
    EndRepeat();
    if (calls_.empty()) return;
    MarkLive();
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        if (!live_[i]) continue;
        const Call& c = calls_[i];
        const WholeSpan& w = c.span;
        // Whole numbers are their own whole pixels.
        const PixelPoint p{static_cast<double>(w.x0), static_cast<double>(w.y0)};
        switch (c.kind) {
        case Kind::kLine:
            DrawPixelLine(image, p, {static_cast<double>(w.x1), static_cast<double>(w.y1)}, c.rgb);
            break;
        case Kind::kCircle: DrawPixelCircle(image, p, static_cast<double>(w.x1), c.rgb); break;
        case Kind::kPoint: DrawPixelPoint(image, p, c.rgb); break;
        }
    }
    Discard();
}

}  // namespace orlek2
