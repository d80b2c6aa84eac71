// The shipped examples: each one runs to its stop time without a message and
// shows what its comment says it demonstrates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "io/experiment_file.h"
#include "model/control_numbers.h"
#include "model/number_text.h"
#include "tools/batch_run.h"

namespace orlek2 {
namespace {

// A trace as columns of numbers by name.
using Trace = std::map<std::string, std::vector<double>>;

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

double Max(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }
double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double MaxAbs(const std::vector<double>& v) { return std::max(Max(v), -Min(v)); }
double Last(const Trace& t, const char* name) { return t.at(name).back(); }

struct Example {
    const char* file;
    std::function<void(const Trace&)> shows;
};

TEST(Examples, EachRunsToItsStopTimeAndShowsItsEffect) {
    const Example examples[] = {
        {"01-carried.orlek2",
         [](const Trace& t) {
             EXPECT_LT(MaxAbs(t.at("Slk")), 0.001);  // always short of S0: never slips
             EXPECT_LT(Max(t.at("FXlk")), 4);        // below kfP*N
             EXPECT_NEAR(Last(t, "VXk"), Last(t, "Vl"), 0.02);
             EXPECT_NEAR(Last(t, "Xk") - Last(t, "Xl"), 0.1, 0.005);  // 0,36 m travelled together
         }},
        {"02-slipping.orlek2",
         [](const Trace& t) {
             for (std::size_t i = 0; i < t.at("t").size(); ++i) {
                 if (t.at("t")[i] > 0.05) {
                     ASSERT_NEAR(t.at("FXlk")[i], 3, 0.01) << "t = " << t.at("t")[i];
                 }
             }
             EXPECT_GT(Last(t, "Vl"), 3 * Last(t, "VXk"));
             EXPECT_GT(Last(t, "NlL") + Last(t, "NlP"), 9);  // still on the sheet
         }},
        {"03-tilt-and-drop.orlek2",
         [](const Trace& t) {
             EXPECT_GT(Max(t.at("fik")), 0.05);  // tilted by some 4 degrees
             EXPECT_EQ(Last(t, "NlL") + Last(t, "NlP"), 0);
             EXPECT_NEAR(Last(t, "NsL") + Last(t, "NsP"), 10, 0.1);  // lies on the table
             EXPECT_LT(std::fabs(Last(t, "VXk")), 1e-3);
             EXPECT_LT(Last(t, "Xk") + 0.1, 0.25);  // its right end still in the animation
         }},
        {"04-sine-loop.orlek2",
         [](const Trace& t) {
             // Slips both ways, a good part of the time at kfD*N.
             const auto& f = t.at("FXlk");
             const auto near = [&f](double level) {
                 return std::count_if(f.begin(), f.end(), [level](double v) { return std::fabs(v - level) < 0.01; });
             };
             EXPECT_GT(near(3), static_cast<long>(f.size() / 5));
             EXPECT_GT(near(-3), static_cast<long>(f.size() / 5));
             EXPECT_LE(MaxAbs(f), 4 + 1e-9);
             EXPECT_GT(Max(t.at("Slk")), 0.005);
             EXPECT_LT(Min(t.at("Slk")), -0.005);
             int turns = 0;
             for (std::size_t i = 1; i < f.size(); ++i) turns += (f[i] > 0) != (f[i - 1] > 0);
             EXPECT_GE(turns, 8);
         }},
        {"05-sleep-s0.orlek2",
         [](const Trace& t) {
             EXPECT_NEAR(Max(t.at("FXlk")), 4, 1e-6);  // the maximum at once
             EXPECT_NEAR(Min(t.at("FXlk")), -4, 1e-6);
             EXPECT_LT(Max(t.at("LXlk")), 1e-4);
             EXPECT_NEAR(Last(t, "VXk"), Last(t, "Vl"), 0.02);
         }},
        {"06-sideways.orlek2",
         [](const Trace& t) {
             EXPECT_GT(Last(t, "FZlk"), 1);
             EXPECT_NEAR(Last(t, "LZlk"), 0.5 * Last(t, "t"), 0.01);
             EXPECT_GT(Last(t, "VXk"), 0.4);  // about the sheet's mean speed
             EXPECT_GT(Last(t, "NlL") + Last(t, "NlP"), 9);
         }},
    };
    std::size_t shipped = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ORLEK2_EXAMPLES))
        shipped += entry.path().extension() == ".orlek2";
    EXPECT_EQ(shipped, std::size(examples)) << "an example without its check here, or a check without its file";

    for (const Example& example : examples) {
        SCOPED_TRACE(example.file);
        const std::string path = std::string(ORLEK2_EXAMPLES) + "/" + example.file;
        const ExperimentParse file = ReadExperimentFile(path);
        ASSERT_TRUE(file.experiment) << file.error.What();
        ASSERT_TRUE(file.experiment->until);
        const double until = *ParseNumber(*file.experiment->until);
        // The oscillogram must not restart its sweep (and clear) before the end.
        EXPECT_LT(until, 17.5 * *ParseNumber(file.experiment->texts[Input::Mt]));

        std::ostringstream out, err;
        EXPECT_EQ(RunBatch({"--experiment=" + path}, out, err), kExitOk);
        EXPECT_EQ(err.str(), "");
        const Trace trace = ReadTrace(out.str());
        ASSERT_GT(trace.at("t").size(), 1000u);
        EXPECT_GE(Last(trace, "t"), until);
        EXPECT_LT(trace.at("t")[trace.at("t").size() - 2], until);
        example.shows(trace);
    }
}

// What the task panel shows for each: a title and a task in the file's own
// language, Russian, and in English, each saying what to watch.
TEST(Examples, EachHasItsTitleAndTaskInRussianAndInEnglish) {
    auto cyrillic = [](const std::string& text) { return text.find("\xd0") != std::string::npos || text.find("\xd1") != std::string::npos; };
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

}  // namespace
}  // namespace orlek2
