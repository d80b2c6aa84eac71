#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# No elementary function of the C library in the libraries whose numbers must
# be the same on every machine: their undefined symbols, as nm lists them,
# hold none of the C library's transcendental functions (in any of their
# float, double and long double variants, or glibc's internal names). The
# model and numerics/ call none at all; the views (the animation) none of the
# trigonometric ones. fmod, round and sqrt are exact and allowed.
#
# usage: no_libm_calls.sh NM [--all|--trig] LIBRARY... [--all|--trig] LIBRARY...
set -uo pipefail
nm=$1
shift
all='sin|cos|tan|sincos|asin|acos|atan|atan2|sinh|cosh|tanh|asinh|acosh|atanh|exp|exp2|exp10|expm1|log|log2|log10|log1p|logb|pow|cbrt|hypot|erf|erfc|lgamma|tgamma'
trig='sin|cos|tan|sincos|asin|acos|atan|atan2'
set=$all
failures=0
for arg in "$@"; do
    case $arg in
    --all) set=$all; continue ;;
    --trig) set=$trig; continue ;;
    esac
    if [ ! -f "$arg" ]; then
        echo "FAIL: no library $arg"
        failures=$((failures + 1))
        continue
    fi
    found=$("$nm" -u --format=just-symbols "$arg" | grep -Ex "(__)?($set)(f|l|f32|f64|f128)?(_finite|_fma|_avx2)?(@.*)?" | sort -u | tr '\n' ' ')
    if [ -n "$found" ]; then
        echo "FAIL: $arg calls $found"
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ] && echo "no C library transcendental function called"
exit $((failures > 0))
