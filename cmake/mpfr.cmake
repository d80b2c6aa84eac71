# SPDX-License-Identifier: GPL-3.0-or-later
# MPFR (and GMP under it), the reference the tests and a fuzz target compare
# the correctly rounded functions of numerics/ with: a test-only dependency
# (scripts/deps.sh installs libmpfr-dev). Defines the target orlek2_mpfr and
# ORLEK2_HAVE_MPFR when both are found; without them those tests are left out.
find_path(ORLEK2_MPFR_INCLUDE_DIR mpfr.h)
find_library(ORLEK2_MPFR_LIBRARY mpfr)
find_library(ORLEK2_GMP_LIBRARY gmp)
if(ORLEK2_MPFR_INCLUDE_DIR AND ORLEK2_MPFR_LIBRARY AND ORLEK2_GMP_LIBRARY)
  set(ORLEK2_HAVE_MPFR ON)
  if(NOT TARGET orlek2_mpfr)
    add_library(orlek2_mpfr INTERFACE)
    target_include_directories(orlek2_mpfr INTERFACE ${ORLEK2_MPFR_INCLUDE_DIR})
    target_link_libraries(orlek2_mpfr INTERFACE ${ORLEK2_MPFR_LIBRARY} ${ORLEK2_GMP_LIBRARY})
  endif()
else()
  set(ORLEK2_HAVE_MPFR OFF)
  message(STATUS "MPFR not found (libmpfr-dev): the comparisons of numerics/ with it are left out")
endif()
