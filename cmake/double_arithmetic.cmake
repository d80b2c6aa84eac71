# SPDX-License-Identifier: GPL-3.0-or-later
# Every double operation must round to double, as IEEE 754 says, or the runs
# differ in their last bits from one machine to another. A 32-bit x86 build
# that leaves doubles to the x87 unit keeps them at 80 bits between operations
# (FLT_EVAL_METHOD 2): numerics/double_double.h refuses to compile then, deep
# in the build; this says it at configure time, with the flags that mend it.
#
# The test compiles a source without any header and links nothing, so it
# answers for the compiler and the flags alone (CMAKE_CXX_FLAGS, a toolchain
# file's too), even where the target's libraries are missing.
include(CheckCXXSourceCompiles)
include(CMakePushCheckState)

# Asked at every configure, with the flags of that configure.
unset(ORLEK2_DOUBLE_ARITHMETIC CACHE)
cmake_push_check_state(RESET)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
set(CMAKE_REQUIRED_QUIET ON)
check_cxx_source_compiles("
#if defined(__FLT_EVAL_METHOD__) && __FLT_EVAL_METHOD__ != 0
#error doubles are evaluated at a wider precision
#endif
#if defined(__i386__) && !defined(__SSE2_MATH__)
#error doubles are left to the x87 unit
#endif
int orlek2_double_arithmetic = 0;
" ORLEK2_DOUBLE_ARITHMETIC)
cmake_pop_check_state()

if(NOT ORLEK2_DOUBLE_ARITHMETIC)
  message(FATAL_ERROR
    "Orlek2 needs SSE2 double arithmetic, -msse2 -mfpmath=sse: with these flags (CMAKE_CXX_FLAGS "
    "\"${CMAKE_CXX_FLAGS}\") the compiler keeps doubles wider than 64 bits between operations (x87), "
    "and the runs would not give the same numbers as on every other machine. Configure with "
    "-DCMAKE_CXX_FLAGS=\"-msse2 -mfpmath=sse\" (added to any -m32).")
endif()
