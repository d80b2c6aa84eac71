// Errors that end Start or a run. Start answers every one of them with
// "Введите правильно данные", the run loop with "Ошибка решения уравнений".
#pragma once

#include <stdexcept>

namespace orlek2 {

// A division by zero, an overflow or an invalid operation in a stored result,
// a 16-bit overflow or a vector index outside 0 to 11.
struct ArithmeticError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A text that does not convert to a number (or to a 16-bit integer).
struct ConversionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline constexpr const char* kStartErrorText = "Введите правильно данные";
inline constexpr const char* kRunErrorText = "Ошибка решения уравнений";

}  // namespace orlek2
