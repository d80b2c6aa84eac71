// Checked arithmetic: every stored result is tested. The value is stored first,
// so the record keeps the failing statement's result, then a result that is
// infinite or NaN (a division by zero, an overflow, an invalid operation)
// raises ArithmeticError. The test is one compare and a branch that is never
// taken in a sound run, cheap enough for the integration loop.
#pragma once

#include <cmath>
#include <cstdint>

#include "model/model_error.h"
#include "model/model_state.h"

namespace orlek2 {

[[noreturn]] void RaiseArithmetic(const char* what);

#if defined(ORLEK2_UNCHECKED)
inline void Store(double& field, double value) { field = value; }
inline double Checked(double value) { return value; }
#else
inline void Store(double& field, double value) {
    field = value;
    if (!std::isfinite(value)) [[unlikely]]
        RaiseArithmetic("arithmetic fault");
}
// For results kept in a local variable rather than a field.
inline double Checked(double value) {
    if (!std::isfinite(value)) [[unlikely]]
        RaiseArithmetic("arithmetic fault");
    return value;
}
#endif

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
