// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped examples: each one runs to its stop time without a message, and
// every claim of its «Что смотреть» holds in the batch runner's trace of it,
// which is the window's run of the same file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <numeric>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "form/control_numbers.h"
#include "io/experiment_file.h"
#include "model/number_text.h"
#include "tools/orlek2_run.h"

namespace orlek2 {
namespace {

// A trace as columns of numbers by name.
using Trace = std::map<std::string, std::vector<double>>;
using Column = std::vector<double>;

Trace ReadTrace(const std::string& csv) {
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line);
    std::vector<std::string> names;
    std::istringstream header(line);
    for (std::string name; std::getline(header, name, ',');) names.push_back(name);
    Trace trace;
    while (std::getline(lines, line)) {
        std::istringstream cells(line);
        std::size_t c = 0;
        for (std::string cell; std::getline(cells, cell, ','); ++c) trace[names.at(c)].push_back(std::stod(cell));
    }
    return trace;
}

double Max(const Column& v) { return *std::max_element(v.begin(), v.end()); }
double Min(const Column& v) { return *std::min_element(v.begin(), v.end()); }
double MaxAbs(const Column& v) { return std::max(Max(v), -Min(v)); }
double Mean(const Column& v) { return std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size()); }
double Last(const Trace& t, const char* name) { return t.at(name).back(); }
double Degrees(double radians) { return radians * 180 / 3.141592654; }

// The values of a column at the rows where `when` holds for t.
Column Where(const Trace& trace, const char* name, const std::function<bool(double t)>& when) {
    Column out;
    const Column& t = trace.at("t");
    for (std::size_t i = 0; i < t.size(); ++i)
        if (when(t[i])) out.push_back(trace.at(name)[i]);
    return out;
}
// The first t at which `at` holds for row i; none if never.
std::optional<double> First(const Trace& trace, const std::function<bool(std::size_t i)>& at) {
    const Column& t = trace.at("t");
    for (std::size_t i = 0; i < t.size(); ++i)
        if (at(i)) return t[i];
    return std::nullopt;
}
// The first t at which the book slides on the sheet: |Slk| at its limit S0
// (the study's t_slip; these examples slide first from the full limit).
std::optional<double> SlipStart(const Trace& t, double S0) {
    return First(t, [&](std::size_t i) { return std::fabs(t.at("Slk")[i]) >= S0; });
}
bool NonDecreasing(const Column& v) { return std::is_sorted(v.begin(), v.end()); }
long CountNear(const Column& v, double level, double within) {
    return std::count_if(v.begin(), v.end(), [&](double x) { return std::fabs(x - level) < within; });
}

Trace RunTrace(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    EXPECT_EQ(RunBatch(args, out, err), kExitOk) << err.str();
    EXPECT_EQ(err.str(), "");
    return ReadTrace(out.str());
}

std::string ExamplePath(const char* file) { return std::string(ORLEK2_EXAMPLES) + "/" + file; }

struct Example {
    const char* file;
    std::function<void(const Trace&)> shows;
};

const Example kExamples[] = {
    {"01-carried.orlek2",
     [](const Trace& t) {
         // The book and the sheet move together: no slip, the velocities alike.
         EXPECT_EQ(SlipStart(t, 0.001), std::nullopt);
         Column slip;
         for (std::size_t i = 0; i < t.at("t").size(); ++i) slip.push_back(t.at("Vl")[i] - t.at("VXk")[i]);
         EXPECT_LT(MaxAbs(slip), 0.02);
         // FXlk swings about mk*Wl = 1 N and stays short of kfP*N = 4 N.
         EXPECT_NEAR(Mean(t.at("FXlk")), 1, 0.05);
         EXPECT_GT(Max(t.at("FXlk")), 1.5);
         EXPECT_LT(Max(t.at("FXlk")), 4);
         // Slk stays below S0.
         EXPECT_LT(MaxAbs(t.at("Slk")), 0.001);
         EXPECT_NEAR(Last(t, "Xk") - Last(t, "Xl"), 0.1, 0.005);  // 0,36 m travelled together
     }},
    {"02-slipping.orlek2",
     [](const Trace& t) {
         // It slides at once ...
         const std::optional<double> slip = SlipStart(t, 0.001);
         ASSERT_TRUE(slip);
         EXPECT_LT(*slip, 0.05);
         // ... FXlk soon at kfD*N = 3 N ...
         for (const double f : Where(t, "FXlk", [](double time) { return time > 0.05; })) ASSERT_NEAR(f, 3, 0.01);
         // ... the sheet's velocity grows three times (10/3) as fast as the book's ...
         const std::size_t mid = t.at("t").size() / 2;
         EXPECT_NEAR((Last(t, "Vl") - t.at("Vl")[mid]) / (Last(t, "VXk") - t.at("VXk")[mid]), 10.0 / 3, 0.05);
         // ... the slip velocity, the paths and the energy grow ...
         Column slipVelocity;
         for (std::size_t i = mid; i < t.at("t").size(); ++i)
             slipVelocity.push_back(t.at("Vl")[i] - t.at("VXk")[i]);
         EXPECT_TRUE(NonDecreasing(slipVelocity));
         for (const char* name : {"LXlk", "LXls", "EXlk"}) EXPECT_TRUE(NonDecreasing(t.at(name))) << name;
         EXPECT_GT(Last(t, "LXlk"), 1);
         // ... and the long sheet holds it to the end: never on the table.
         EXPECT_EQ(Max(t.at("NsL")) + Max(t.at("NsP")), 0);
         EXPECT_GT(Last(t, "NlL") + Last(t, "NlP"), 9);
     }},
    {"03-tilt-and-drop.orlek2",
     [](const Trace& t) {
         // It slides on the sheet ...
         const std::optional<double> slip = SlipStart(t, 0.001);
         ASSERT_TRUE(slip);
         EXPECT_LT(*slip, 0.05);
         // ... its left corner reaches the table first ...
         const std::optional<double> left = First(t, [&](std::size_t i) { return t.at("NsL")[i] > 0; });
         const std::optional<double> right = First(t, [&](std::size_t i) { return t.at("NsP")[i] > 0; });
         ASSERT_TRUE(left && right);
         EXPECT_LT(*left, *right);
         // ... it tilts a few degrees on the sheet's edge, for a moment ...
         EXPECT_GT(Degrees(Max(t.at("fik"))), 2);
         EXPECT_LT(Degrees(Max(t.at("fik"))), 10);
         EXPECT_LT(Degrees(std::fabs(Last(t, "fik"))), 0.01);
         // ... the sheet's reactions give way to the table's ...
         EXPECT_GT(Max(t.at("NlL")) + Max(t.at("NlP")), 9);
         EXPECT_EQ(Last(t, "NlL") + Last(t, "NlP"), 0);
         EXPECT_NEAR(Last(t, "NsL") + Last(t, "NsP"), 10, 0.1);
         // ... and it travels a little on the table and stops.
         const std::optional<double> off = First(t, [&](std::size_t i) {
             return t.at("NlL")[i] + t.at("NlP")[i] == 0 && t.at("NsP")[i] > 0;
         });
         ASSERT_TRUE(off);
         const Column onTable = Where(t, "Xk", [&](double time) { return time >= *off; });
         EXPECT_GT(onTable.back() - onTable.front(), 0.02);
         EXPECT_LT(onTable.back() - onTable.front(), 0.2);
         EXPECT_LT(std::fabs(Last(t, "VXk")), 1e-3);
         EXPECT_LT(Last(t, "Xk") + 0.1, 0.25);  // its right end still in the animation
     }},
    {"04-sine-loop.orlek2",
     [](const Trace& t) {
         const Column& f = t.at("FXlk");
         const Column& s = t.at("Slk");
         // The levels +-kfD*N = +-3 N, a good part of the time each.
         EXPECT_GT(CountNear(f, 3, 0.01), static_cast<long>(f.size() / 5));
         EXPECT_GT(CountNear(f, -3, 0.01), static_cast<long>(f.size() / 5));
         EXPECT_LE(MaxAbs(f), 4 + 1e-9);
         // Carried and slipping both ways, many times.
         int turns = 0;
         for (std::size_t i = 1; i < f.size(); ++i) turns += (f[i] > 0) != (f[i - 1] > 0);
         EXPECT_GE(turns, 8);
         // Slk between -S0 and +S0 (clamped just past them).
         EXPECT_GT(Max(s), 0.005);
         EXPECT_LT(Min(s), -0.005);
         EXPECT_LE(MaxAbs(s), 1.01 * 0.005 + 1e-12);
         // In the static range the force is kfP*N*Slk/limit: after a turn
         // (limit S0/2) twice as steep as after zero (limit S0).
         long gentle = 0, steep = 0, other = 0;
         for (std::size_t i = 0; i < f.size(); ++i) {
             if (std::fabs(s[i]) < 1e-5 || std::fabs(f[i]) > 2.9) continue;
             const double slope = f[i] / s[i] / (0.4 * (t.at("NlL")[i] + t.at("NlP")[i]) / 0.005);
             if (std::fabs(slope - 1) < 0.01)
                 ++gentle;
             else if (std::fabs(slope - 2) < 0.01)
                 ++steep;
             else
                 ++other;
         }
         EXPECT_GT(gentle, 1000);
         EXPECT_GT(steep, 1000);
         EXPECT_LT(other, 10);
     }},
    {"05-sleep-s0.orlek2",
     [](const Trace& t) {
         const Column& f = t.at("FXlk");
         const Column& s = t.at("Slk");
         // Four levels only: +-kfP*N = +-4 N carried, +-kfD*N = +-3 N slipping
         // (a point or two at zero, at a turn).
         long four = 0, three = 0, off = 0;
         for (std::size_t i = 0; i < f.size(); ++i) {
             const bool atLimit = std::fabs(std::fabs(s[i]) - 1.01 * 0.005) < 1e-9 ||
                                  std::fabs(std::fabs(s[i]) - 1.01 * 0.0025) < 1e-9;
             if (std::fabs(std::fabs(f[i]) - 4) < 0.01) {
                 ++four;
                 EXPECT_FALSE(atLimit) << "t = " << t.at("t")[i];
             } else if (std::fabs(std::fabs(f[i]) - 3) < 0.01) {
                 ++three;
                 EXPECT_TRUE(atLimit) << "t = " << t.at("t")[i];
             } else {
                 ++off;
             }
         }
         EXPECT_GT(four, static_cast<long>(f.size() / 5));
         EXPECT_GT(three, static_cast<long>(f.size() / 5));
         EXPECT_LE(off, 5);
         // From +4 N straight to -4 N where Slk passes zero, and from 4 N to 3 N at the limit.
         int jumps = 0, drops = 0;
         for (std::size_t i = 1; i < f.size(); ++i) {
             if (std::fabs(f[i] - f[i - 1]) > 7.9) {
                 ++jumps;
                 EXPECT_NE(s[i] > 0, s[i - 1] > 0) << "t = " << t.at("t")[i];
             }
             drops += std::fabs(std::fabs(f[i - 1]) - 4) < 0.01 && std::fabs(std::fabs(f[i]) - 3) < 0.01;
         }
         EXPECT_GE(jumps, 8);
         EXPECT_GE(drops, 8);
         // Slk between -S0 and +S0 still.
         EXPECT_GT(Max(s), 0.005);
         EXPECT_LT(Min(s), -0.005);
     }},
    {"06-sideways.orlek2",
     [](const Trace& t) {
         // The sideways force and the angle.
         EXPECT_GT(Min(t.at("FZlk")), 1);
         EXPECT_GT(MaxAbs(t.at("Alfa")), 0.5);
         // FXlk nearly viscous: for a small slip kfD*N/VZk = 6 N per m/s of it.
         int small = 0;
         for (std::size_t i = 0; i < t.at("t").size(); ++i) {
             const double slip = t.at("Vl")[i] - t.at("VXk")[i];
             if (std::fabs(slip) < 0.02 || std::fabs(slip) > 0.15) continue;
             ++small;
             EXPECT_NEAR(t.at("FXlk")[i] / slip, 6, 0.3) << "t = " << t.at("t")[i];
         }
         EXPECT_GT(small, 100);
         // The book nearly gets the sheet's mean velocity of 0,5 m/s, smoothly.
         const double early = Mean(Where(t, "VXk", [](double time) { return time >= 0.4 && time < 0.6; }));
         const double late = Mean(Where(t, "VXk", [](double time) { return time >= 0.8; }));
         EXPECT_LT(early, late);
         EXPECT_GT(late, 0.4);
         EXPECT_LT(late, 0.5);
         EXPECT_NEAR(Last(t, "VXk"), 0.45, 0.01);
         // The path and the energy along z grow; the long sheet holds the book.
         EXPECT_NEAR(Last(t, "LZlk"), 0.5 * Last(t, "t"), 0.01);
         EXPECT_TRUE(NonDecreasing(t.at("LZlk")));
         EXPECT_TRUE(NonDecreasing(t.at("EZlk")));
         EXPECT_GT(Last(t, "NlL") + Last(t, "NlP"), 9);
         // Without the sideways slip the book nearly stands still.
         const Trace straight = RunTrace({"--experiment=" + ExamplePath("06-sideways.orlek2"), "VZk=0"});
         EXPECT_LT(Last(straight, "Xk") - straight.at("Xk").front(), 0.1);
         EXPECT_GT(Last(straight, "Xl") - straight.at("Xl").front(), 0.5);
     }},
    {"07-slip-onset.orlek2",
     [](const Trace& t) {
         // Wl = 1,99: FXlk nearly reaches kfP*N = 4 N near t = 0,05 s, swinging
         // between 0 and 4 N about mk*Wl = 2 N; Slk nearly S0; no slip.
         const Column& f = t.at("FXlk");
         const auto peak = std::max_element(f.begin(), f.end());
         EXPECT_GT(*peak, 3.9);
         EXPECT_LT(*peak, 4);
         EXPECT_NEAR(t.at("t")[peak - f.begin()], 0.05, 0.005);
         EXPECT_LT(Min(Where(t, "FXlk", [](double time) { return time > 0.06; })), 0.05);
         EXPECT_NEAR(Mean(f), 2, 0.1);
         EXPECT_GT(Max(t.at("Slk")), 0.00099);
         EXPECT_EQ(SlipStart(t, 0.001), std::nullopt);
         // Wl = 2,01: Slk reaches S0 near t = 0,047 s, the force is kfD*N = 3 N
         // for 4 to 5 ms, then the book is carried again, the force between 1 and 3 N.
         const Trace above = RunTrace({"--experiment=" + ExamplePath("07-slip-onset.orlek2"), "Wl=2,01"});
         const std::optional<double> slip = SlipStart(above, 0.001);
         ASSERT_TRUE(slip);
         EXPECT_NEAR(*slip, 0.047, 0.001);
         const Column slipping = Where(above, "Slk", [](double) { return true; });
         const long kinetic = std::count_if(slipping.begin(), slipping.end(), [](double s) { return s >= 0.001; });
         const double h = 0.00001 * 10;  // one display
         EXPECT_GE(kinetic * h, 0.004);
         EXPECT_LE(kinetic * h, 0.005);
         for (const double force :
              Where(above, "FXlk", [&](double time) { return time >= *slip && time < *slip + 0.004; }))
             EXPECT_NEAR(force, 3, 0.01);
         const Column after = Where(above, "FXlk", [](double time) { return time > 0.06; });
         EXPECT_GT(Min(after), 1);
         EXPECT_LT(Max(after), 3 + 1e-3);
     }},
};

TEST(Examples, EachRunsToItsStopTimeAndShowsWhatItsTextSays) {
    std::size_t shipped = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ORLEK2_EXAMPLES))
        shipped += entry.path().extension() == ".orlek2";
    EXPECT_EQ(shipped, std::size(kExamples)) << "an example without its check here, or a check without its file";

    for (const Example& example : kExamples) {
        SCOPED_TRACE(example.file);
        const std::string path = ExamplePath(example.file);
        const ExperimentParse file = ReadExperimentFile(path);
        ASSERT_TRUE(file.experiment) << file.error.What();
        ASSERT_TRUE(file.experiment->until);
        const double until = *ParseNumber(*file.experiment->until);
        // The oscillogram must not restart its sweep (and clear) before the end.
        EXPECT_LT(until, 17.5 * *ParseNumber(file.experiment->texts[Input::Mt]));

        const Trace trace = RunTrace({"--experiment=" + path});
        ASSERT_GT(trace.at("t").size(), 1000u);
        EXPECT_GE(Last(trace, "t"), until);
        EXPECT_LT(trace.at("t")[trace.at("t").size() - 2], until);
        example.shows(trace);
    }
}

// The threshold the slip-onset example and the README name: with the
// defaults and «Wl*t», the book first slides at Wl = 2,001 to 0,001 (just
// above kfP*g/2 = 2, far below kfP*g = 4), and lands on the table within the
// first second from Wl = 3,14 to 0,01.
TEST(Examples, TheSlipOnsetAndTheLandingOfTheDefaultsAreWhereTheTextsSay) {
    std::ostringstream out, err;
    ASSERT_EQ(RunBatch({"--mode=wl", "--vary=Wl=2;2.001;3.13;3.14"}, out, err), kExitOk) << err.str();
    std::istringstream rows(out.str());
    std::string line;
    std::getline(rows, line);
    ASSERT_EQ(line.rfind("Wl,status,reason,t_end,t_slip,t_table,", 0), 0u);
    std::map<std::string, std::vector<std::string>> cells;
    while (std::getline(rows, line)) {
        std::vector<std::string> row;
        std::istringstream parts(line);
        for (std::string cell; std::getline(parts, cell, ',');) row.push_back(cell);
        row.resize(6);
        cells[row[0]] = row;
    }
    EXPECT_EQ(cells.at("2")[4], "");      // no slip at 2
    EXPECT_NE(cells.at("2.001")[4], "");  // a slip at 2,001
    EXPECT_EQ(cells.at("3.13")[5], "");   // not on the table within 1 s at 3,13
    EXPECT_NE(cells.at("3.14")[5], "");   // on it at 3,14
}

// What the task panel shows for each: a title and a task in the file's own
// language, Russian, and in English, each saying what to watch.
TEST(Examples, EachHasItsTitleAndTaskInRussianAndInEnglish) {
    auto cyrillic = [](const std::string& text) {
        return text.find("\xd0") != std::string::npos || text.find("\xd1") != std::string::npos;
    };
    std::size_t seen = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ORLEK2_EXAMPLES)) {
        if (entry.path().extension() != ".orlek2") continue;
        ++seen;
        SCOPED_TRACE(entry.path().filename().string());
        const ExperimentParse file = ReadExperimentFile(entry.path().string());
        ASSERT_TRUE(file.experiment) << file.error.What();
        const LessonTexts& lesson = file.experiment->lesson;
        EXPECT_EQ(lesson.titles.size(), 2u);
        EXPECT_EQ(lesson.tasks.size(), 2u);
        std::string key;
        EXPECT_TRUE(cyrillic(lesson.Title("ru", &key)));
        EXPECT_EQ(key, "");
        EXPECT_NE(lesson.Task("ru").find("Что смотреть"), std::string::npos);
        const std::string title = lesson.Title("en", &key);
        EXPECT_EQ(key, "en");
        EXPECT_FALSE(title.empty());
        EXPECT_FALSE(cyrillic(title)) << title;
        const std::string task = lesson.Task("en", &key);
        EXPECT_EQ(key, "en");
        EXPECT_NE(task.find("What to watch"), std::string::npos);
        EXPECT_FALSE(cyrillic(task)) << task;
    }
    EXPECT_GE(seen, 6u);
}

// A task that sends the reader to another example names it as the examples
// menu does in the same language: by its title in full, or by the title's
// beginning and «…». Each mention in one language has its mention in the other.
TEST(Examples, ATaskNamesAnotherExampleByItsTitleInTheSameLanguage) {
    struct Lesson {
        std::string file;
        LessonTexts texts;
    };
    std::vector<Lesson> lessons;
    for (const auto& entry : std::filesystem::directory_iterator(ORLEK2_EXAMPLES)) {
        if (entry.path().extension() != ".orlek2") continue;
        const ExperimentParse file = ReadExperimentFile(entry.path().string());
        ASSERT_TRUE(file.experiment) << entry.path() << ": " << file.error.What();
        lessons.push_back({entry.path().filename().string(), file.experiment->lesson});
    }
    // How often `task` quotes `title`, whole or begun.
    auto mentions = [](const std::string& task, const std::string& title) {
        int count = 0;
        for (std::size_t at = task.find("«"); at != std::string::npos; at = task.find("«", at + 1)) {
            const std::size_t open = at + std::string("«").size();
            const std::size_t close = task.find("»", open);
            if (close == std::string::npos) break;
            std::string quoted = task.substr(open, close - open);
            const std::string ellipsis = "…";
            const bool begun = quoted.size() > ellipsis.size() &&
                               quoted.compare(quoted.size() - ellipsis.size(), ellipsis.size(), ellipsis) == 0;
            if (begun) quoted.resize(quoted.size() - ellipsis.size());
            if (quoted == title || (begun && !quoted.empty() && title.rfind(quoted, 0) == 0)) ++count;
        }
        return count;
    };
    int seen = 0;
    for (const Lesson& from : lessons)
        for (const Lesson& to : lessons) {
            if (&from == &to) continue;
            SCOPED_TRACE(from.file + " naming " + to.file);
            const int russian = mentions(from.texts.Task("ru"), to.texts.Title("ru"));
            const int english = mentions(from.texts.Task("en"), to.texts.Title("en"));
            EXPECT_EQ(english, russian) << "the English task names \"" << to.texts.Title("en") << "\" otherwise";
            seen += russian;
        }
    // Example 05 sends the reader to example 04 twice.
    EXPECT_GE(seen, 2);
}

}  // namespace
}  // namespace orlek2
