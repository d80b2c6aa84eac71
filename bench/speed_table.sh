#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The tables of docs/speed.md, measured on this machine and printed as
# Markdown ready to paste, with the date:
#   - the core: nanoseconds a step of orlek2_bench_core's runs (the run loop
#     alone, and the batch runner writing its CSV rows) beside the same core
#     built on the C library's sin, cos, tan and atan (orlek2_bench_core_libm);
#   - the main window at «Максимальная», offscreen: model seconds per wall
#     second of orlek2_bench_window's BM_WindowRun/0 beside the core alone in
#     the same program (BM_CoreRun);
#   - parameter studies (bench/study_speed.sh): seconds, points per second
#     and the speed-ups over one job;
#   - the web page against the window (tests/web/run_tests.mjs --speed), when
#     chromium, emscripten and the browser tests' node modules are there
#     (scripts/web_deps.sh);
#   - instructions a step of the integration, counted by callgrind (which the
#     machine's load does not change), when valgrind is installed.
# Each round runs the programs of a pair one right after the other, so that a
# change of the machine's load falls on both; the tables give the medians of
# the rounds and, for the wall-clock figures, the least and greatest.
#
#   bench/speed_table.sh [BUILD_DIR]    build/ by default; configured
#                                       (Release) and built where needed
#   ROUNDS=N    rounds (default 5)      JOBS=N   compilers (default 6)
#   NO_PAGE=1   without the page        NO_CALLGRIND=1   without callgrind
#
# Progress goes to stderr, the Markdown to stdout. A few minutes.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build}")
rounds=${ROUNDS:-5}
jobs=${JOBS:-6}
python=/usr/bin/python3
[ -x "$python" ] || python=python3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
note() { echo "speed_table.sh: $*" >&2; }

# What to build: the benchmarks, the runner, and the window's reference
# program for the page.
if [ ! -f "$build/CMakeCache.txt" ]; then
  note "configuring $build"
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DORLEK2_BENCH=ON >/dev/null
fi
grep -q '^ORLEK2_BENCH:BOOL=ON' "$build/CMakeCache.txt" ||
  { note "$build is configured without the benchmarks (-DORLEK2_BENCH=ON)"; exit 2; }
targets=(orlek2_bench_core orlek2_bench_core_libm orlek2-run)
ui=""
if grep -q '^ORLEK2_UI:BOOL=ON' "$build/CMakeCache.txt"; then
  ui=1
  targets+=(orlek2_bench_window orlek2-web-reference)
fi
note "building ${targets[*]}"
cmake --build "$build" -j"$jobs" --target "${targets[@]}" >"$work/build.log" 2>&1 ||
  { cat "$work/build.log" >&2; exit 1; }

# Google Benchmark's JSON: "name counter value" for each run.
bench_values() {  # counter, then the program and its arguments
  local counter=$1
  shift
  "$@" --benchmark_format=json 2>/dev/null | "$python" -c '
import json, sys
for b in json.load(sys.stdin)["benchmarks"]:
    if sys.argv[1] in b:
        print(b["name"].split("/iterations")[0], sys.argv[1], b[sys.argv[1]])
' "$counter"
}

# 1. The core, the program's functions and the C library's in turns.
note "core: $rounds rounds"
for r in $(seq 1 "$rounds"); do
  bench_values ns_per_step "$build/orlek2_bench_core" | sed 's/^/own /' >>"$work/core"
  bench_values ns_per_step "$build/orlek2_bench_core_libm" | sed 's/^/libm /' >>"$work/core"
  note "  round $r"
done

# 2. The window and the core alone, in turns.
if [ -n "$ui" ]; then
  note "window: $rounds rounds"
  for r in $(seq 1 "$rounds"); do
    QT_QPA_PLATFORM=offscreen bench_values model_s_per_wall_s "$build/orlek2_bench_window" \
      --benchmark_filter='BM_WindowRun/0/' >>"$work/window"
    QT_QPA_PLATFORM=offscreen bench_values model_s_per_wall_s "$build/orlek2_bench_window" \
      --benchmark_filter='BM_CoreRun' >>"$work/window"
  done
fi

# 3. Parameter studies.
note "studies: $rounds rounds each"
ORLEK2_RUN="$build/orlek2-run" "$root/bench/study_speed.sh" "$rounds" 2>"$work/study" >/dev/null

# 4. The page against the window.
page_reason=""
if [ -n "${NO_PAGE:-}" ]; then
  page_reason="left out (NO_PAGE)"
elif [ -z "$ui" ]; then
  page_reason="not measured: $build has no window (ORLEK2_UI) to compare the page with"
elif ! command -v chromium >/dev/null 2>&1 && ! command -v chromium-browser >/dev/null 2>&1; then
  page_reason="not measured: no chromium"
elif [ ! -d "$root/tests/web/node_modules/playwright-core" ]; then
  page_reason="not measured: the browser tests' node modules are missing (scripts/web_deps.sh)"
elif [ ! -f "$build/web/index.html" ] && ! command -v emcmake >/dev/null 2>&1; then
  page_reason="not measured: no page in $build/web and no emscripten to build it"
else
  note "page: building it into $build/web"
  if JOBS=$jobs "$root/scripts/web.sh" "$build/web" >"$work/web.log" 2>&1; then
    note "page: $rounds rounds"
    for r in $(seq 1 "$rounds"); do
      node "$root/tests/web/run_tests.mjs" --page "$build/web" --runner "$build/orlek2-run" \
        --reference "$build/orlek2-web-reference" --source "$root" --speed 2>/dev/null |
        sed -n 's/.*page \([0-9.]*\), desktop \([0-9.]*\) model.*/page \1 \2/p' >>"$work/page"
    done
  else
    cat "$work/web.log" >&2
    page_reason="not measured: the page did not build"
  fi
fi
echo "$page_reason" >"$work/page_reason"

# 5. Instructions a step of the integration: the difference between runs to
# t = 0,2 s and 0,1 s (10 000 steps of h = 1e-5) with a display every 1000
# steps, so that the displays' share is a thousandth.
if [ -n "${NO_CALLGRIND:-}" ] || ! command -v valgrind >/dev/null 2>&1; then
  echo "${NO_CALLGRIND:+left out (NO_CALLGRIND)}" >"$work/callgrind_reason"
  [ -n "${NO_CALLGRIND:-}" ] || echo "not counted: no valgrind" >"$work/callgrind_reason"
else
  note "callgrind"
  instructions() {  # until, then the runner's arguments
    local until=$1 out="$work/callgrind.out"
    shift
    valgrind --tool=callgrind --callgrind-out-file="$out" "$build/orlek2-run" "$@" NC0=1000 \
      --until="$until" --every=1000000000 >/dev/null 2>&1
    sed -n 's/^summary: *\([0-9]*\).*/\1/p;s/^totals: *\([0-9]*\).*/\1/p' "$out" | head -1
  }
  for scenario in "defaults" "sine --mode=sin"; do
    read -r name args <<<"$scenario"
    # shellcheck disable=SC2086
    a=$(instructions 0.1 $args)
    # shellcheck disable=SC2086
    b=$(instructions 0.2 $args)
    echo "$name $(((b - a) / 10000))" >>"$work/callgrind"
  done
fi

# The tables.
"$python" - "$work" "$rounds" "$(date -u +%Y-%m-%d)" "$(nproc)" \
  "$(sed -n 's/^model name[^:]*: //p' /proc/cpuinfo | head -1)" "$(cut -d' ' -f1-3 /proc/loadavg)" \
  "$(git -C "$root" rev-parse --short HEAD 2>/dev/null || echo '?')" <<'EOF'
import os, re, statistics, sys

work, rounds, date, cores, cpu, load, commit = sys.argv[1:8]

def comma(x, digits):
    return f"{x:.{digits}f}".replace(".", ",")

def grouped(n):
    return f"{n:,}".replace(",", " ")

def digits_for(x):
    return 0 if x >= 100 else (1 if x >= 10 else 2)

def spread(values):
    m = statistics.median(values)
    d = digits_for(m)
    lo, hi = min(values), max(values)
    if comma(lo, d) == comma(hi, d):
        return comma(m, d)
    return f"{comma(m, d)} ({comma(lo, d)} – {comma(hi, d)})"

def read(name):
    path = os.path.join(work, name)
    return open(path).read().splitlines() if os.path.exists(path) else []

print(f"Measured on {date} by `bench/speed_table.sh` (commit {commit}): {cores} cores, {cpu}, "
      f"load {load.replace('.', ',')} at the start; "
      + ("one round." if rounds == "1" else f"medians of {rounds} rounds, in brackets the least and the greatest."))
print()

# The core.
core = {}
for line in read("core"):
    build, name, _, value = line.split()
    core.setdefault((build, name), []).append(float(value) * 1e9)
scenarios = [
    ("BM_Defaults", "defaults, «V0+/-dVl», the book dragged on the sheet, 0,1 s"),
    ("BM_WlUntilDropped", "«Wl*t» until the book has dropped onto the table, 0,8 s"),
    ("BM_SineLaw", "«V0+dVl*sin(w0*t)», 0,1 s"),
    ("BM_SidewaysKineticOnly", "VZk = 0,5 with «VSlk=VX+VZ», 0,1 s"),
]
print("| core, ns a step (`orlek2_bench_core`) | the run loop | with the C library's sin, cos, tan, atan "
      "| the run loop, own / C library's | the batch runner with its CSV rows |")
print("|---|---|---|---|---|")
for key, label in scenarios:
    own = core.get(("own", key + "/quiet"), [])
    libm = core.get(("libm", key + "/quiet"), [])
    csv = core.get(("own", key + "/csv"), [])
    if not own:
        continue
    ratio = comma(statistics.median(own) / statistics.median(libm), 2) if libm else "–"
    print(f"| {label} | {spread(own)} | {spread(libm) if libm else '–'} | {ratio} | "
          f"{spread(csv) if csv else '–'} |")
print()

# The window.
window = {}
for line in read("window"):
    name, _, value = line.split()
    window.setdefault(name, []).append(float(value))
w, c = window.get("BM_WindowRun/0", []), window.get("BM_CoreRun", [])
if not (w and c):
    print("| the window at «Максимальная» | not measured: the build has no window (ORLEK2_UI) |")
    print("|---|---|")
    print()
else:
    ratios = [a / b for a, b in zip(w, c)]
    print("| «Максимальная», offscreen, 0,5 s of model time, every channel box ticked | model s per wall s |")
    print("|---|---|")
    print(f"| the main window (`BM_WindowRun/0`) | {spread(w)} |")
    print(f"| the core alone, the same run (`BM_CoreRun`) | {spread(c)} |")
    print(f"| the window against the core, round by round | {spread(ratios)} |")
    print()

# The studies.
def study_name(label):
    m = re.match(r"study --jobs=(\d+)( \(cores\))?$", label)
    if m:
        return f"`--jobs={m.group(1)}`" + (" (the cores)" if m.group(2) else "")
    m = re.match(r"study, default jobs \((\d+)\)$", label)
    if m:
        return f"default jobs ({m.group(1)})"
    if "separate" in label:
        return label.replace(" (traces)", ", traces to /dev/null")
    return label

rows, group, one = [], "", {}
for line in read("study"):
    m = re.match(r"^(\d[\d ]*) points", line)
    if m:
        group = m.group(1)
        continue
    m = re.match(r"^\s+(.+?)\s+([\d.]+) s\s+([\d.]+) points/s", line)
    if m:
        label, seconds, rate = m.group(1), float(m.group(2)), float(m.group(3))
        if label == "study --jobs=1":
            one[group] = seconds
        rows.append((group, label, seconds, rate))
if rows:
    print("| parameter study (`bench/study_speed.sh`) | s | points per s | speed-up over `--jobs=1` |")
    print("|---|---|---|---|")
    for group, label, seconds, rate in rows:
        speedup = comma(one[group] / seconds, 2) if group in one and label.startswith("study") else "–"
        print(f"| {group} points: {study_name(label)} | {comma(seconds, 3)} | {grouped(round(rate))} | {speedup} |")
    print()

# The page.
page = [tuple(map(float, l.split()[1:])) for l in read("page")]
reason = "".join(read("page_reason")).strip()
print("| the page at «Максимальная», defaults to T = 1, headless Chromium | model s per wall s |")
print("|---|---|")
if page:
    print(f"| the page (best of three runs after a first one) | {spread([p for p, _ in page])} |")
    print(f"| the window (`orlek2-web-reference speed 1`, best of three) | {spread([d for _, d in page])} |")
    print(f"| the page against the window, round by round | {spread([p / d for p, d in page])} |")
else:
    print(f"| {reason} | – |")
print()

# Instructions.
counts = dict(l.split() for l in read("callgrind"))
reason = "".join(read("callgrind_reason")).strip()
print("| instructions a step of the integration (callgrind, NC0 = 1000) | defaults | «V0+dVl*sin(w0*t)» |")
print("|---|---|---|")
if counts:
    print(f"| `orlek2-run`, runs to 0,2 s less runs to 0,1 s, over 10 000 steps | "
          f"{grouped(int(counts.get('defaults', 0)))} | {grouped(int(counts.get('sine', 0)))} |")
else:
    print(f"| {reason} | – | – |")
EOF
