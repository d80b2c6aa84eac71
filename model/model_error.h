// SPDX-License-Identifier: GPL-3.0-or-later
// Errors that end Start or a run. Start answers every one of them with
// "Введите правильно данные", the run loop with "Ошибка решения уравнений".
#pragma once

#include <stdexcept>

namespace orlek2 {

// Whatever ends Start or a run; each handler catches this base.
struct ModelError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A division by zero, an overflow or an invalid operation in a stored result,
// a 16-bit overflow or a vector index outside 0 to 11.
struct ArithmeticError : ModelError {
    using ModelError::ModelError;
};

// A text that does not convert to a number (or to a 16-bit integer).
struct ConversionError : ModelError {
    using ModelError::ModelError;
};

inline constexpr const char* kStartErrorText = "Введите правильно данные";
inline constexpr const char* kRunErrorText = "Ошибка решения уравнений";

}  // namespace orlek2
