// SPDX-License-Identifier: GPL-3.0-or-later
// A surface that passes every call on to two others: a picture drawn as the
// program draws it and, beside it, drawn another way to compare with.
#pragma once

#include "ui/views/surface.h"

namespace orlek2 {

// Every call to both surfaces.
class TeeSurface : public Surface {
public:
    TeeSurface(Surface& a, Surface& b) : a_(a), b_(b) {}
    void SetScale(double l, double t, double r, double b) override {
        a_.SetScale(l, t, r, b);
        b_.SetScale(l, t, r, b);
    }
    void Line(double x1, double y1, double x2, double y2, long colour) override {
        a_.Line(x1, y1, x2, y2, colour);
        b_.Line(x1, y1, x2, y2, colour);
    }
    void Circle(double x, double y, double radius, long colour) override {
        a_.Circle(x, y, radius, colour);
        b_.Circle(x, y, radius, colour);
    }
    void SetPoint(double x, double y, long colour) override {
        a_.SetPoint(x, y, colour);
        b_.SetPoint(x, y, colour);
    }
    void Clear() override {
        a_.Clear();
        b_.Clear();
    }

private:
    Surface& a_;
    Surface& b_;
};

}  // namespace orlek2
