// SPDX-License-Identifier: GPL-3.0-or-later
// Checked arithmetic: every stored result is tested. The value is stored first,
// so the record keeps the failing statement's result, then a result that is
// infinite or NaN (a division by zero, an overflow, an invalid operation)
// raises ArithmeticError.
//
// The physics of a step is written once, as templates on one of two ways of
// checking, whose functions each template takes under the plain names:
//     template <class Checks> void F(...) {
//         constexpr auto Store = Checks::Store;
//         Store(f.Nl, ...);
// StoreChecks tests every result as it is stored; FlagChecks stores it as it
// is, and the run loop learns of an infinite or NaN result from the
// floating-point exception flags raised by the operation that made it, then
// makes the steps again with StoreChecks (model/run_steps.cpp). The plain
// Store and Checked below are StoreChecks'.
#pragma once

#include <cmath>
#include <cstdint>

#include "model/model_error.h"
#include "model/model_state.h"

namespace orlek2 {

[[noreturn]] void RaiseArithmetic(const char* what);

// Every result tested as it is stored: one compare and a branch that is never
// taken in a sound run. The equations are Start's Neq, each element of the
// work vectors checked against their size (At).
struct StoreChecks {
#if defined(ORLEK2_UNCHECKED)
    static void Store(double& field, double value) { field = value; }
    static double Checked(double value) { return value; }
#else
    static void Store(double& field, double value) {
        field = value;
        if (!std::isfinite(value)) [[unlikely]]
            RaiseArithmetic("arithmetic fault");
    }
    // For results kept in a local variable rather than a field.
    static double Checked(double value) {
        if (!std::isfinite(value)) [[unlikely]]
            RaiseArithmetic("arithmetic fault");
        return value;
    }
#endif
    static int Equations(const Constants& c) { return c.Neq; }
};

// The operation that made `value` is carried out, even where nothing uses its
// result, so that it raises its flags: the value is handed to an empty
// statement that the compiler must keep, in the register it is in, with no
// store and no load. Elsewhere it is written to a volatile variable.
[[gnu::always_inline]] inline void KeepComputed(double value) {
#if defined(__GNUC__) && defined(__x86_64__)
    asm volatile("" : : "x"(value));
#elif defined(__GNUC__) && defined(__aarch64__)
    asm volatile("" : : "w"(value));
#else
    [[maybe_unused]] volatile double computed = value;
#endif
}

// Around the calls of the trigonometric functions: a call keeps no value in
// the floating-point registers, and the compiler, knowing that the functions
// touch no memory, would hold the record's values in registers across them
// and copy each to the stack and back. Told that memory may have changed, it
// has what it holds written to the record before and reads it back from
// there after, with no copies on the stack.
[[gnu::always_inline]] inline void ReadBackAfterCalls() {
#if defined(__GNUC__)
    asm volatile("" : : : "memory");
#endif
}

// No test at the store: the result is written as it is, and the operations
// that computed it are kept (KeepComputed) even when a later store
// overwrites it (an operation that is not carried out raises no flag), so
// the compiler may keep the value in a register, read it back from there and
// drop a store that a later one replaces. Used only for the six equations
// that Start sets up, which makes every element of the work vectors a
// constant one.
struct FlagChecks {
    static void Store(double& field, double value) {
        field = value;
        KeepComputed(value);
    }
    static double Checked(double value) {
        KeepComputed(value);
        return value;
    }
    static constexpr int Equations(const Constants&) { return 6; }
};

inline void Store(double& field, double value) { StoreChecks::Store(field, value); }
inline double Checked(double value) { return StoreChecks::Checked(value); }

// A 16-bit counter plus one; past 32767 it overflows.
inline void Increment16(std::int16_t& field) {
    if (field == INT16_MAX) [[unlikely]]
        RaiseArithmetic("16-bit overflow");
    field = static_cast<std::int16_t>(field + 1);
}

// Element i of a work vector, i within 0 to 11.
inline double& At(double (&v)[kVectorSize], int i) {
    if (i < 0 || i >= kVectorSize) [[unlikely]]
        RaiseArithmetic("index out of range");
    return v[i];
}

}  // namespace orlek2
