#include "model/display_values.h"

#include <cmath>

#include "model/checked.h"
#include "model/control_numbers.h"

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
    Add(out, text::t, s.t);
    Add(out, text::Vl, s.Vl);
    Add(out, text::Xl, s.Xl);
    Add(out, text::LZlk, Trunc6(s.LZlk));
    Add(out, text::LXlk, Trunc6(s.LXlk));
    Add(out, text::LXls, Trunc6(s.LXls));
    if (s.LZlk > 0) Add(out, text::FZlkSR, Average(s.EZlk, s.LZlk));
    if (s.LXlk > 0) Add(out, text::FXlkSR, Average(s.EXlk, s.LXlk));
    if (s.LXls > 0) Add(out, text::FXlsSR, Average(s.EXls, s.LXls));
    Add(out, text::Xk, s.Xk);
    Add(out, text::Yk, s.Yk);
    Add(out, text::fik, Checked(s.fik * 180 / s.Pi));
    Add(out, text::VXk, s.VXk);
    Add(out, text::VYk, s.VYk);
    Add(out, text::wk, s.wk);
    Add(out, text::Ek, s.Ek);
    Add(out, text::EZlk, s.EZlk);
    Add(out, text::EXlk, s.EXlk);
    Add(out, text::EXls, s.EXls);
    Add(out, text::Alfa, Checked(s.Alfa * 180 / s.Pi));
    Add(out, text::NlL, s.NlL);
    Add(out, text::NlP, s.NlP);
    Add(out, text::NsL, s.NsL);
    Add(out, text::NsP, s.NsP);
    Add(out, text::FXlk, s.FXlk);
    Add(out, text::FXls, s.FXls);
    Add(out, text::FXks, s.FXks);
    Add(out, text::FZlk, s.FZlk);
    Add(out, text::Slk, s.Slk);
    Add(out, text::Sls, s.Sls);
    Add(out, text::Sks, s.Sks);
}

}  // namespace orlek2
