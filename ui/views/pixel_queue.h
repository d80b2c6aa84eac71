// SPDX-License-Identifier: GPL-3.0-or-later
// A picture's drawing calls held back and set as pixels later, with the very
// pixels that setting them one by one at once gives.
//
// A run draws the animation thousands of times a second, a frame erasing the
// one before at its remembered places; the screen shows a few dozen of them.
// The calls wait here and are drawn when the picture is looked at. Which
// pixels a call sets depends on its whole pixels alone (the pixels that hold a
// line's two ends, a circle's centre pixel and its whole radius, a point's
// pixel: ui/views/pixel_surface.h), and the last call to set a pixel decides
// its colour. Hence two rules, each leaving the pixels as they would be:
// - a call whose pixels a later call of the same kind at the same whole pixels
//   sets again decides none of them and is left out when the calls are drawn;
// - calls that repeat, call for call, all those held since some call (the
//   same kinds, whole pixels and colours) change nothing, each pixel keeping
//   the colour its last call gave it: they are not held at all. A frame drawn
//   again at the same pixels costs a comparison per call.
// Of a frame repeated at the same pixels only the last drawing remains, of a
// sheet moving across the picture one line for each place it passed.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/views/pixel_surface.h"

namespace orlek2 {

// The whole pixel that holds a coordinate, as the drawing functions take it
// (std::floor, for the finite coordinates of a span).
inline int WholePixel(double v) {
    const int i = static_cast<int>(v);
    return i - (v < i ? 1 : 0);
}

// A span of pixel_surface.h in the whole pixels that its drawing takes.
struct WholeSpan {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // p and q as LineSpan gives them; the centre and radius as CircleSpan
    // gives them (x1: the whole radius); the point as PointSpan gives it.
    static WholeSpan OfLine(const PixelPoint& p, const PixelPoint& q) {
        return {WholePixel(p.x), WholePixel(p.y), WholePixel(q.x), WholePixel(q.y)};
    }
    static WholeSpan OfCircle(const PixelPoint& centre, double r);
    static WholeSpan OfPoint(const PixelPoint& p) { return {WholePixel(p.x), WholePixel(p.y), 0, 0}; }
    // A line short enough to be set at once rather than held: holding a
    // call costs more than setting a dozen pixels.
    bool ShortLine() const {
        constexpr int kShort = 12;
        return x1 - x0 <= kShort && x0 - x1 <= kShort && y1 - y0 <= kShort && y0 - y1 <= kShort;
    }
    bool operator==(const WholeSpan&) const = default;
};

class PixelQueue {
public:
    void Line(const WholeSpan& span, std::uint32_t rgb) { Add(Call{span, rgb, Kind::kLine}); }
    void Circle(const WholeSpan& span, std::uint32_t rgb) { Add(Call{span, rgb, Kind::kCircle}); }
    void Point(const WholeSpan& span, std::uint32_t rgb) { Add(Call{span, rgb, Kind::kPoint}); }

    bool Empty() const { return calls_.empty(); }
    // Forgets every call: the picture has been cleared over them.
    void Discard();
    // Sets the pixels of the calls held, in their order, and forgets them.
    void DrawInto(const PixelImage& image);

    // About this many calls are held at most: once they are reached, those
    // that decide no pixel are dropped, and when half of them still do,
    // Full says to draw them.
    static constexpr std::size_t kMaxCalls = std::size_t{1} << 11;
    bool Full() { return calls_.size() >= kMaxCalls && StillFull(); }

    // For a picture that holds its calls: whether the next call is held
    // (worth: a call that costs more to draw than to hold) or drawn at once
    // into image. Held when something is held already, or when it is worth
    // holding; a call drawn at once keeps its place in the order when
    // nothing is held before it. A full queue is drawn into image first.
    bool Takes(bool worth, const PixelImage& image) {
        if (Empty()) return worth;
        if (Full()) {
            DrawInto(image);
            return worth;
        }
        return true;
    }

private:
    enum class Kind : std::uint8_t { kLine, kCircle, kPoint };
    struct Call {
        WholeSpan span;
        std::uint32_t rgb;
        Kind kind;
        bool operator==(const Call&) const = default;
    };
    void Add(const Call& call);
    // Holds the call, at the end.
    void Append(const Call& call);
    // The calls matched so far, held after all: they did not repeat the
    // whole tail.
    void EndRepeat();
    // live_[i] := 0 for each call whose pixels a later call sets again, 1
    // for the others.
    void MarkLive();
    // Drops the calls that decide no pixel.
    void Compact();
    bool StillFull();
    // Whether the call's whole pixels fit a key; the key, of the kind and the
    // whole pixels.
    static bool PixelKey(const Call& call, std::uint64_t& key);
    // The slot of a call in last_.
    static std::size_t LastSlot(const Call& call);
    void ForgetLast();

    std::vector<Call> calls_;
    std::vector<std::uint8_t> live_;
    // Where a call was held last, by LastSlot: an index into calls_, in use
    // when its stamp is lastStamp_ (a call of another slot may have taken it).
    std::vector<std::uint32_t> lastIndex_, lastStamps_;
    std::uint32_t lastStamp_ = 1;
    // The pixel keys met in MarkLive, by open addressing: a slot is in use
    // when its stamp is the pass's.
    std::vector<std::uint64_t> keys_;
    std::vector<std::uint32_t> stamps_;
    std::uint32_t stamp_ = 0;
    // The calls coming repeat those held from repeatFrom_ on: matched_ of
    // them have come, not held.
    bool repeating_ = false;
    std::size_t repeatFrom_ = 0;
    std::size_t matched_ = 0;
};

}  // namespace orlek2
