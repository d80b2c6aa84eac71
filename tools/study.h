// SPDX-License-Identifier: GPL-3.0-or-later
// Parameter studies of orlek2-run: with one or more --vary, every point of
// the grid is a complete run of its own on a thread pool, and the study
// writes one summary row per point, in grid order, whatever the number of
// threads.
#pragma once

#include <atomic>
#include <iosfwd>
#include <string>
#include <vector>

namespace orlek2 {

// The study's part of orlek2-run --help.
inline constexpr const char* kStudyUsage =
    "\n"
    "Parameter study: one summary row per point instead of the trace.\n"
    "  --vary=NAME=FROM:TO:STEP  vary an input over FROM, FROM+STEP, ... up to TO\n"
    "                 (exact decimal steps; a decimal comma or point)\n"
    "  --vary=NAME=V1;V2;...     vary an input over a list of texts\n"
    "                 several --vary make a grid, the last one varying fastest\n"
    "  --jobs=N       run N points at a time (default: the machine's cores)\n"
    "  --shard=I/N    run part I of N (1 <= I <= N): contiguous blocks of the grid\n"
    "                 in its order, as equal as possible; the N parts' rows in\n"
    "                 order under one header are the whole study, byte for byte\n"
    "  --count        print the number of points and run nothing; with --shard,\n"
    "                 the part's, and its first and last point\n"
    "  --output=FILE  write the summary to FILE, whole or not at all: the rows go\n"
    "                 to FILE.partial as they are done, renamed FILE at the end\n"
    "  --resume       with --output, go on from the rows FILE.partial holds (a\n"
    "                 row cut short is run again); nothing to run when FILE holds\n"
    "                 every point already\n"
    "  --merge PART...\n"
    "                 join parts run with --shard (or --output) into the whole\n"
    "                 study, to stdout or --output: the grid comes from the same\n"
    "                 study options, and each part must have the header, whole\n"
    "                 rows and only its own points, together every point once;\n"
    "                 otherwise nothing is written, and each missing, doubled or\n"
    "                 foreign range is named with the --shard=I/N that redoes it\n"
    "  --progress=SECONDS\n"
    "                 a progress line on stderr every SECONDS, wherever it goes\n"
    "  The other arguments apply to every point; --every and --header leave the\n"
    "  summary as it is.\n"
    "  Columns, after the varied inputs (a range's values with a point, a list's\n"
    "  texts as given with a decimal comma written as a point):\n"
    "    status       the point's exit status: 0 done, 2 bad input, 3 run error\n"
    "    reason       why the point ended with 2 or 3; empty for 0\n"
    "    t_end        model time at the last display, s\n"
    "    t_slip       first displayed t at which the book slides on the sheet while\n"
    "                 it lies on it (Nl > 0): |Slk| at its limit, or, with --vslk,\n"
    "                 any motion relative to the sheet; s, empty if never\n"
    "    t_table      first displayed t at which the book touches the table\n"
    "                 (NsL + NsP > 0), s; empty if never\n"
    "    fik_max_deg  largest |fik| over the displays, degrees\n"
    "    Ek           the book's kinetic energy at the last display, J\n"
    "    EXlk         energy spent on sheet/book friction along x, J\n"
    "    EXls         energy spent on sheet/table friction, J\n"
    "    EZlk         energy spent on book/sheet friction along z, J\n"
    "    LXlk         slip path sheet/book along x, m\n"
    "    LXls         slip path sheet/table, m\n"
    "  Energies and paths are those of the last display; the outcome columns are\n"
    "  empty when the point reached no display. A failing point gives its row and\n"
    "  the others run on. Progress goes to stderr when it is a terminal.\n"
    "Exit status of a study: 0 every row written; 2, before any run, a bad --vary,\n"
    "an experiment file that cannot be read or a fixed input every point would\n"
    "fail on (a text that does not convert; with h fixed, an --until h cannot\n"
    "reach), a FILE.partial --resume cannot go on from, or parts --merge refuses;\n"
    "3 stopped before every row was written; 64 usage error, 74 the rows could\n"
    "not be written.\n";

// Whether the arguments ask for a study (at least one --vary).
bool IsStudy(const std::vector<std::string>& args);

// Whether err is the process's standard error and that is a terminal.
bool ErrIsTerminal(const std::ostream& err);

// Runs the study the arguments describe: the CSV summary to out, a progress
// line to err when progress is true, the problem to err when the arguments
// are wrong; returns the exit code. Once *stop, when given, is set from
// another thread, every run ends at its next display, no point starts and
// the study returns kExitRunError with the rows written so far, in grid order
// (the Python module stops a study on Ctrl+C so).
int RunStudy(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool progress,
             const std::atomic<bool>* stop = nullptr);

}  // namespace orlek2
