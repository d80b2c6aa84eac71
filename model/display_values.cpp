#include "model/display_values.h"

#include <cmath>

#include "model/checked.h"

namespace orlek2 {
namespace {

void Add(DisplayValues& out, int textNo, double value) {
    out.items[out.count++] = DisplayValue{textNo, value};
}

// An average friction force: the energy over the path, cut to six decimals,
// with the multiplication by 10^6 made before the division by the path.
double Average(double energy, double path) {
    return Checked(std::trunc(Checked(energy * 1000000 / path)) / 1000000);
}

}  // namespace

double Trunc6(double x) { return Checked(std::trunc(Checked(x * 1000000)) / 1000000); }

void ComputeDisplayValues(const ModelState& s, DisplayValues& out) {
    out.count = 0;
    Add(out, 10, s.t);
    Add(out, 25, s.Vl);
    Add(out, 26, s.Xl);
    Add(out, 28, Trunc6(s.LZlk));
    Add(out, 53, Trunc6(s.LXlk));
    Add(out, 55, Trunc6(s.LXls));
    if (s.LZlk > 0) Add(out, 29, Average(s.EZlk, s.LZlk));
    if (s.LXlk > 0) Add(out, 54, Average(s.EXlk, s.LXlk));
    if (s.LXls > 0) Add(out, 56, Average(s.EXls, s.LXls));
    Add(out, 31, s.Xk);
    Add(out, 32, s.Yk);
    Add(out, 33, Checked(s.fik * 180 / s.Pi));
    Add(out, 34, s.VXk);
    Add(out, 35, s.VYk);
    Add(out, 36, s.wk);
    Add(out, 37, s.Ek);
    Add(out, 38, s.EZlk);
    Add(out, 39, s.EXlk);
    Add(out, 40, s.EXls);
    Add(out, 30, Checked(s.Alfa * 180 / s.Pi));
    Add(out, 41, s.NlL);
    Add(out, 42, s.NlP);
    Add(out, 43, s.NsL);
    Add(out, 44, s.NsP);
    Add(out, 45, s.FXlk);
    Add(out, 46, s.FXls);
    Add(out, 47, s.FXks);
    Add(out, 48, s.FZlk);
    Add(out, 49, s.Slk);
    Add(out, 50, s.Sls);
    Add(out, 23, s.Sks);
}

}  // namespace orlek2
