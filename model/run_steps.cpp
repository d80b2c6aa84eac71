// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/run_steps.h"

#include <array>
#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

#include "form/control_numbers.h"
#include "model/checked.h"
#include "model/contact_friction.h"
#include "model/diffur1.h"
#include "model/diffur1_impl.h"
#include "model/display_values.h"
#include "model/friction.h"
#include "model/input_fields.h"
#include "model/model_error.h"
#include "model/sheet_law.h"
#include "model/state_vector.h"
#if !defined(ORLEK2_UNCHECKED)
#include "model/step_writes.h"
#endif

namespace orlek2 {
namespace {

// The pieces of a step, in their order, each on the checks of the stored
// results it is given (model/checked.h).

// f(i) for i = 1 to Neq: a loop with StoreChecks, the six equations one
// after the other with FlagChecks.
template <class Checks, class F>
[[gnu::always_inline]] inline void ForEachEquation(const Constants& c, F f) {
    if constexpr (std::is_same_v<Checks, FlagChecks>) {
        static_assert(FlagChecks::Equations(Constants{}) == 6);
        f(1), f(2), f(3), f(4), f(5), f(6);
    } else {
        for (int i = 1; i <= Checks::Equations(c); ++i) f(i);
    }
}

// The step starts at tStart with the sheet where the last step left it; the
// reversal flag is cleared and y0 := y.
template <class Checks>
[[gnu::always_inline]] inline void BeginStep(const Constants& c, SheetClock& clock, BookSheetContact& bookSheet,
                                             Integrator& rk) {
    clock.t = clock.tStart;
    clock.XlStart = clock.Xl;
    bookSheet.revDone = 0;
    ForEachEquation<Checks>(c, [&](int i) { At(rk.y0, i) = At(rk.y, i); });
}

// k(i) := h*dy(i) for i = 1 to Neq; k is one of rk's k1 to k4.
template <class Checks>
[[gnu::always_inline]] inline void StageIncrements(const Constants& c, const Inputs& in, Integrator& rk,
                                                   double (&k)[kVectorSize]) {
    constexpr auto Store = Checks::Store;
    ForEachEquation<Checks>(c, [&](int i) { Store(At(k, i), in.h * At(rk.dy, i)); });
}

// The stage states: y := y0 + k/2 (stages 2 and 3), y := y0 + k3 (stage 4),
// and the new state from the four increments.
template <class Checks>
[[gnu::always_inline]] inline void HalfStageState(const Constants& c, Integrator& rk, double (&k)[kVectorSize]) {
    constexpr auto Store = Checks::Store;
    ForEachEquation<Checks>(c, [&](int i) { Store(At(rk.y, i), At(k, i) / 2 + At(rk.y0, i)); });
}
template <class Checks>
[[gnu::always_inline]] inline void FullStageState(const Constants& c, Integrator& rk) {
    constexpr auto Store = Checks::Store;
    ForEachEquation<Checks>(c, [&](int i) { Store(At(rk.y, i), At(rk.y0, i) + At(rk.k3, i)); });
}
template <class Checks>
[[gnu::always_inline]] inline void NewState(const Constants& c, Integrator& rk) {
    constexpr auto Store = Checks::Store;
    ForEachEquation<Checks>(c, [&](int i) {
        Store(At(rk.y, i), (2 * At(rk.k2, i) + At(rk.k1, i) + 2 * At(rk.k3, i) + At(rk.k4, i)) / 6 + At(rk.y0, i));
    });
}

// The sheet is not integrated: its position is XlStart plus its velocity at
// that moment times the time since the step's start.
template <class Checks>
[[gnu::always_inline]] inline void SheetAtHalfStep(const Inputs& in, SheetClock& clock, SheetLawKind law) {
    constexpr auto Store = Checks::Store;
    Store(clock.t, in.h / 2 + clock.tStart);
    SheetLaw<Checks>(in, clock, law);
    Store(clock.Xl, clock.Vl * in.h / 2 + clock.XlStart);
}
template <class Checks>
[[gnu::always_inline]] inline void SheetAtStepEnd(const Inputs& in, SheetClock& clock, SheetLawKind law) {
    constexpr auto Store = Checks::Store;
    Store(clock.t, clock.tStart + in.h);
    SheetLaw<Checks>(in, clock, law);
    Store(clock.Xl, clock.Vl * in.h + clock.XlStart);
}

// The four stages, from the step's start to the new state y, with the pieces
// of this file, the derivative function (diffur1_impl.h), the friction and the
// sheet's law inlined: one function, in which the values of one operation stay
// in registers for the next. On the record itself, so that a failing store
// of StoreChecks leaves it as that store and the ones before it made it; the
// record is also where the compiler finds again what the trigonometric calls
// would otherwise make it copy to the stack (ReadBackAfterCalls).
template <class Checks>
[[gnu::flatten]] void Stages(ModelState& s, const RunOptions& options) {
    const auto derivatives = [&] { diffur1_detail::Evaluate<Checks>(s, s, s, s, s, s, s, s, s, s, options); };
    BeginStep<Checks>(s, s, s, s);

    derivatives();  // stage 1 at the step's start
    StageIncrements<Checks>(s, s, s, s.k1);
    HalfStageState<Checks>(s, s, s.k1);

    SheetAtHalfStep<Checks>(s, s, options.law);
    derivatives();
    StageIncrements<Checks>(s, s, s, s.k2);
    HalfStageState<Checks>(s, s, s.k2);

    derivatives();
    StageIncrements<Checks>(s, s, s, s.k3);
    FullStageState<Checks>(s, s);

    SheetAtStepEnd<Checks>(s, s, options.law);
    derivatives();
    StageIncrements<Checks>(s, s, s, s.k4);
    NewState<Checks>(s, s);
}

// The oscillogram's sweep moves on by the step; whether it has run the width
// of the grid at the time scale Mt, and is to restart.
template <class Checks>
bool AdvanceSweep(const Inputs& in, SweepClock& sweep) {
    Checks::Store(sweep.tSweep, sweep.tSweep + in.h);
    return sweep.tSweep >= kSweepCells * in.Mt;
}

// The energies of the step and the kinetic energy of the new state; the slip
// paths grow while the book's right end lies beyond the sheet's edge.
template <class Checks>
void AccumulateTotals(const Inputs& in, const Derived& d, const SheetClock& clock, const BookState& b,
                      const ContactForces& f, Totals& totals) {
    constexpr auto Store = Checks::Store;
    Store(totals.EXlk, (clock.Vl - b.VXk) * f.FXlk * in.h + totals.EXlk);
    Store(totals.EZlk, f.FZlk * in.VZk * in.h + totals.EZlk);
    Store(totals.EXls, f.FXls * clock.Vl * in.h + totals.EXls);
    Store(totals.Ek, d.Jk * b.wk * b.wk / 2 + (b.VXk * b.VXk + b.VYk * b.VYk + in.VZk * in.VZk) * in.mk / 2);

    if (in.Lk / 2 + b.Xk > clock.Xl) {
        Store(totals.LXlk, std::fabs(clock.Vl - b.VXk) * in.h + totals.LXlk);
        Store(totals.LXls, std::fabs(clock.Vl) * in.h + totals.LXls);
        Store(totals.LZlk, in.VZk * in.h + totals.LZlk);
    }
}

// The bookkeeping after the sweep's advance: the new state's quantities, the
// friction's update, the totals; the clock and the reversal count move on by
// one step (the display counter is the caller's, after this).
template <class Checks>
void AfterSweep(ModelState& s) {
    constexpr auto Store = Checks::Store;
    CopyStateToQuantities(s, s);
    AfterStepFriction<Checks>(s);
    AccumulateTotals<Checks>(s, s, s, s, s, s);
    Store(s.tStart, s.tStart + s.h);
    Store(s.revSteps, s.revSteps + 1);
}

// The step counter moves on; whether a display is due (the counter has
// reached NC0 and is reset).
bool CountStep(RunFlags& flags, const Inputs& in) {
    Increment16(flags.dispCount);
    if (flags.dispCount < in.NC0) return false;
    flags.dispCount = 0;
    return true;
}

#if defined(ORLEK2_UNCHECKED)
// The benchmark's build without any checks: the steps with FlagChecks, no
// flag tested, nothing to undo.
bool FaultRaised() { return false; }
void ClearFaults() {}
struct StepWrites {
    explicit StepWrites(const ModelState&) {}
    void Restore(ModelState&) const {}
};
#else
// The floating-point exception flags that an infinite or NaN result raises
// where it is made from finite numbers: overflow, division by zero and an
// invalid operation. Underflow (a subnormal or zero result) and an inexact
// result are no faults. A library function raises them as an operation
// would (the sine of an infinity is invalid); for a finite argument the
// sine, cosine, tangent and arctangent are finite and raise none of them.
// A platform without them (WebAssembly has no floating-point exception
// flags) checks every store, as a step that raised a flag is made again.
#if defined(FE_OVERFLOW) && defined(FE_DIVBYZERO) && defined(FE_INVALID)
constexpr bool kHaveFaultFlags = true;
constexpr int kFaultFlags = FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID;
#else
constexpr bool kHaveFaultFlags = false;
constexpr int kFaultFlags = 0;
#endif

bool FaultRaised() { return kHaveFaultFlags && std::fetestexcept(kFaultFlags) != 0; }
void ClearFaults() {
    if (kHaveFaultFlags) std::feclearexcept(kFaultFlags);
}

// The exponent bits of every number, each plus one in its lowest place,
// ORed: the sign bit is set when any number's exponent is all ones (an
// infinity or a NaN). The part holds numbers only; the loop is unrolled.
template <class Part, std::size_t... I>
std::uint64_t NonFiniteBit(const Part& part, std::index_sequence<I...>) {
    constexpr std::uint64_t kExponent = 0x7ff0000000000000, kExponentOne = 0x0010000000000000;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&part);
    const auto bits = [bytes](std::size_t i) {
        std::uint64_t v;
        std::memcpy(&v, bytes + i * sizeof(double), sizeof v);
        return (v & kExponent) + kExponentOne;
    };
    return (bits(I) | ...);
}
template <class Part>
std::uint64_t NonFiniteBit(const Part& part) {
    static_assert(sizeof(Part) % sizeof(double) == 0 && alignof(Part) == alignof(double));
    return NonFiniteBit(part, std::make_index_sequence<sizeof(Part) / sizeof(double)>());
}

// The record's real inputs (all but NC0).
constexpr std::size_t RealInputCount() {
    std::size_t n = 0;
    for (const InputRow& row : kInputs) n += InputField(row.input) != nullptr;
    return n;
}
constexpr auto kRealInputs = [] {
    std::array<double ModelState::*, RealInputCount()> fields{};
    std::size_t n = 0;
    for (const InputRow& row : kInputs)
        if (double ModelState::*field = InputField(row.input)) fields[n++] = field;
    return fields;
}();

// The same for the record's real inputs.
template <std::size_t... I>
std::uint64_t InputsNonFiniteBit(const ModelState& s, std::index_sequence<I...>) {
    return (NonFiniteBit(s.*kRealInputs[I]) | ...);
}

// Whether every number a step can read before it writes it is finite: every
// number of the record but the work vectors other than y, which a step
// writes before it reads them (y0, the increments k1 to k4 and dy).
bool RecordFinite(const ModelState& s) {
    const std::uint64_t any =
        NonFiniteBit(s.Pi) | NonFiniteBit(s.g) |
        InputsNonFiniteBit(s, std::make_index_sequence<kRealInputs.size()>()) | NonFiniteBit(s.y) |
        NonFiniteBit<Derived>(s) | NonFiniteBit<BookState>(s) | NonFiniteBit<SheetClock>(s) |
        NonFiniteBit<SweepClock>(s) | NonFiniteBit<ContactGeometry>(s) | NonFiniteBit<ContactForces>(s) |
        NonFiniteBit<BookSheetContact>(s) | NonFiniteBit<SheetTableContact>(s) |
        NonFiniteBit<BookTableContact>(s) | NonFiniteBit<Totals>(s) | NonFiniteBit<FrameStart>(s);
    return (any >> 63) == 0;
}
#endif

}  // namespace

bool IntegrationStep(ModelState& s, const RunOptions& options, DisplaySink& display) {
    Stages<StoreChecks>(s, options);
    if (AdvanceSweep<StoreChecks>(s, s)) {
        s.tSweep = 0;
        display.RestartSweep();
    }
    AfterSweep<StoreChecks>(s);
    return CountStep(s, s);
}

namespace {

// The run loop's steps, from one display to the next: with FlagChecks while
// the record holds finite numbers only and Start's six equations, otherwise
// with IntegrationStep.
//
// Made from finite numbers, every infinite or NaN result comes of an
// operation that raises a fault flag. The steps up to a display are made
// with FlagChecks and the flags tested once, at the display: clear, the
// steps have stored finite results only, the very results StoreChecks would
// have let pass, and each step began from a finite record. A flag raised
// undoes the steps, back to the first one's start, and they are made again
// with IntegrationStep, which stops at the first store of an infinite or NaN
// result with the record as it leaves it, or, for a flag whose result no
// check sees, makes the same steps with the same results. The flags are
// cleared when the run begins and after every display and replay, so that
// what the display block, the window's events or a replay raised does not
// count against the next steps.
//
// The order of everything the steps do outside the arithmetic stays as
// IntegrationStep's: before a step whose display counter would overflow, and
// at a step that restarts the sweep (which tells the sink), the flags are
// tested first; a step that restarts the sweep does its bookkeeping with
// StoreChecks after the sink has been told.
//
// A record that holds an infinity or a NaN (the store that ended the last run,
// say) would carry it through a step without a flag: the run loop looks at the
// whole record when it begins, after every display and after a sweep restart,
// and steps with IntegrationStep while any number is not finite.
class Stepper {
public:
    explicit Stepper(const ModelState& s) { Look(s); }

    // After the window's events, which may have changed the record and the
    // flags.
    void Look(const ModelState& s) {
#if defined(ORLEK2_UNCHECKED)
        flagged_ = s.Neq == FlagChecks::Equations(s);
#else
        if (FaultRaised()) ClearFaults();
        flagged_ = kHaveFaultFlags && s.Neq == FlagChecks::Equations(s) && RecordFinite(s);
#endif
    }

    // Steps up to the next display or sweep restart; whether a display is due.
    bool Steps(ModelState& s, const RunOptions& options, DisplaySink& display) {
        if (flagged_) return FlaggedSteps(s, options, display);
        return IntegrationStep(s, options, display);
    }

private:
    bool FlaggedSteps(ModelState& s, const RunOptions& options, DisplaySink& display) {
        const StepWrites before(s);
        for (;;) {
            // The counter overflows in this step, after its arithmetic: the
            // flags are tested, then the step is made with StoreChecks.
            if (s.dispCount == INT16_MAX) {
                if (FaultRaised()) return Replay(s, before, options, display);
                return IntegrationStep(s, options, display);
            }
            Stages<FlagChecks>(s, options);
            if (AdvanceSweep<FlagChecks>(s, s)) {
                if (FaultRaised()) return Replay(s, before, options, display);
                s.tSweep = 0;
                display.RestartSweep();
                AfterSweep<StoreChecks>(s);
                const bool due = CountStep(s, s);
                Look(s);
                return due;
            }
            AfterSweep<FlagChecks>(s);
            if (CountStep(s, s)) break;
        }
        if (FaultRaised()) return Replay(s, before, options, display);
        return true;
    }

    // The steps since `before` made again with StoreChecks, up to the display.
    bool Replay(ModelState& s, const StepWrites& before, const RunOptions& options, DisplaySink& display) {
        before.Restore(s);
        ClearFaults();
        while (!IntegrationStep(s, options, display)) {
        }
        Look(s);
        return true;
    }

    bool flagged_ = false;
};

// The steps up to the next display. A function of its own, without a
// handler or a cleanup of its own, so that an error raised in a step passes
// straight through it to the run loop's handler: where exceptions are
// emscripten's (the web page), a call inside a try block goes out to the
// browser's script and back, which then happens once a display rather than
// once a step.
[[gnu::noinline]] void StepsToDisplay(Stepper& stepper, ModelState& s, const RunOptions& options,
                                      DisplaySink& display) {
    while (!stepper.Steps(s, options, display)) {
    }
}

}  // namespace

void DisplayBlock(ModelState& s, InputSource& inputs, DisplaySink& display) {
    ConvertedTexts texts;
    DisplayBlock(s, inputs, display, texts);
}

void DisplayBlock(ModelState& s, InputSource& inputs, DisplaySink& display, ConvertedTexts& texts) {
    for (const Input input : kRereadOrder) texts.StoreInput(s, input, inputs.InputText(input));

    DisplayValues values;
    ComputeDisplayValues(s, values);
    display.WriteDisplay(values);

    display.PlotPoints();
    display.DrawFrame();
}

// The run loop inside RunSteps' handler, without a handler or a cleanup of
// its own (the texts are the caller's), so that the calls of a display are
// plain calls where exceptions are emscripten's: each call inside a try
// block there goes out to the browser's script and back. The page's yield
// hands over from inside it, so its name keeps it among the functions the
// page's build prepares for that (RunSteps*, web/CMakeLists.txt).
[[gnu::noinline]] static RunEnd RunStepsLoop(ModelState& s, const WindowPorts& w, ConvertedTexts& texts) {
    // The controls change only while the window processes its events.
    RunOptions options = w.inputs.Options();
    Stepper stepper(s);
    for (;;) {
        StepsToDisplay(stepper, s, options, w.display);
        DisplayBlock(s, w.inputs, w.display, texts);
        if (!w.display.DisplayDone()) return RunEnd::Stopped;
        if (s.stopFlag == 1) return RunEnd::Stopped;
        if (!w.host.ProcessEvents()) return RunEnd::HostEnded;
        options = w.inputs.Options();
        stepper.Look(s);
    }
}

RunEnd RunSteps(ModelState& s, const WindowPorts& w) {
    ConvertedTexts texts;
    try {
        return RunStepsLoop(s, w, texts);
    } catch (const ModelError&) {
        w.host.ShowMessage(kRunErrorText);
    }
    return RunEnd::Failed;
}

}  // namespace orlek2
