// SPDX-License-Identifier: GPL-3.0-or-later
// A drawing surface that records every call, for the tests of the views.
#pragma once

#include <ostream>
#include <vector>

#include "ui/views/surface.h"

namespace orlek2::test {

struct SurfaceCall {
    enum Kind { kSetScale, kLine, kCircle, kSetPoint, kClear };
    Kind kind;
    // SetScale: left, top, right, bottom. Line: x1, y1, x2, y2.
    // Circle: x, y, radius. SetPoint: x, y.
    double a = 0, b = 0, c = 0, d = 0;
    long colour = 0;  // not used by SetScale and Clear
};

inline const char* KindName(SurfaceCall::Kind k) {
    switch (k) {
    case SurfaceCall::kSetScale: return "SetScale";
    case SurfaceCall::kLine: return "Line";
    case SurfaceCall::kCircle: return "Circle";
    case SurfaceCall::kSetPoint: return "SetPoint";
    case SurfaceCall::kClear: return "Clear";
    }
    return "?";
}

inline std::ostream& operator<<(std::ostream& os, const SurfaceCall& c) {
    return os << KindName(c.kind) << "(" << c.a << ", " << c.b << ", " << c.c << ", " << c.d << "; colour "
              << c.colour << ")";
}

class RecordingSurface : public Surface {
public:
    void SetScale(double left, double top, double right, double bottom) override {
        calls.push_back({SurfaceCall::kSetScale, left, top, right, bottom, 0});
    }
    void Line(double x1, double y1, double x2, double y2, long colour) override {
        calls.push_back({SurfaceCall::kLine, x1, y1, x2, y2, colour});
    }
    void Circle(double x, double y, double radius, long colour) override {
        calls.push_back({SurfaceCall::kCircle, x, y, radius, 0, colour});
    }
    void SetPoint(double x, double y, long colour) override {
        calls.push_back({SurfaceCall::kSetPoint, x, y, 0, 0, colour});
    }
    void Clear() override { calls.push_back({SurfaceCall::kClear}); }

    int Count(SurfaceCall::Kind kind) const {
        int n = 0;
        for (const auto& c : calls) n += c.kind == kind;
        return n;
    }

    std::vector<SurfaceCall> calls;
};

}  // namespace orlek2::test
