// SPDX-License-Identifier: GPL-3.0-or-later
// The tables of inputs and channels against everything that names them: the
// runner's arguments and usage text, the experiment files, and the lists of
// the README, so that an input added to the table is known everywhere and a
// list that falls behind is caught.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "form/channels.h"
#include "form/inputs.h"
#include "io/experiment_file.h"
#include "tests/tools/run_tool.h"

namespace orlek2 {
namespace {

std::string ReadSource(const std::string& path) {
    std::ifstream in(std::string(ORLEK2_SOURCE_DIR) + "/" + path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text with every run of blanks and line breaks as one space.
std::string OneLine(const std::string& text) {
    std::string out;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\n' || c == '\t' || c == '\r';
        if (!blank)
            out += c;
        else if (!out.empty() && out.back() != ' ')
            out += ' ';
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// The names in file order, joined by `separator`.
std::string InputNames(const std::string& separator) {
    std::string names;
    for (const Input input : kFileOrder) names += (names.empty() ? "" : separator) + std::string(Row(input).name);
    return names;
}

TEST(FormTables, EveryInputHasARunnerNameAFileKeyATipAndAPlace) {
    const std::string canonical = FormatExperiment(OpeningExperiment());
    std::size_t previous = 0;
    for (const Input input : kFileOrder) {
        const InputRow& row = Row(input);
        SCOPED_TRACE(std::string(row.name));
        EXPECT_EQ(FindInput(row.name), input);
        EXPECT_EQ(InputOfTextNo(row.textNo), input);
        // The runner takes NAME=TEXT for it, and so does a file.
        EXPECT_EQ(UsageProblem({std::string(row.name) + "=1"}), "");
        const ExperimentParse file = ParseExperiment("orlek2-experiment=1\n" + std::string(row.name) + "=7,5\n");
        ASSERT_TRUE(file.experiment) << file.error.What();
        EXPECT_EQ(file.experiment->texts[input], "7,5");
        // A saved file lists it with its default text, in file order.
        const std::size_t at = canonical.find(
            "\n" + std::string(row.name) + "=" + std::string(row.defaultText) + "\n");
        ASSERT_NE(at, std::string::npos);
        EXPECT_GT(at, previous);
        previous = at;
        // Its texts for the form and the runner's documentation.
        EXPECT_NE(std::string(row.caption), "");
        EXPECT_NE(std::string(row.tip).find(std::string(row.name) + " — "), std::string::npos) << row.tip;
        EXPECT_FALSE(row.description.empty());
        EXPECT_GT(row.place.width, 0);
        // NC0 alone is a 16-bit count; every other input is a real of the record.
        EXPECT_EQ(row.type == InputType::Whole16, input == Input::NC0);
    }
}

TEST(FormTables, TheUsageTextListsTheInputsInFileOrder) {
    const Result help = RunTool({"--help"});
    ASSERT_EQ(help.code, kExitOk);
    const std::size_t from = help.out.rfind('\n', help.out.find("point): ")) + 1;
    const std::string block = help.out.substr(from, help.out.find(';', from) - from);
    const std::string listed = block.substr(block.find("point): ") + 8);
    EXPECT_EQ(OneLine(listed), InputNames(" "));
    // Wrapped within the usage text's width.
    std::istringstream lines(block);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 78u) << line;
}

// The README lists the inputs twice (the runner's NAME=TEXT and the file's
// keys) and the channels once; each list is the table's, in its order.
TEST(FormTables, TheReadmeListsAreTheTables) {
    const std::string readme = OneLine(ReadSource("README.md"));
    const std::string inputs = InputNames(" ");
    std::size_t count = 0;
    for (std::size_t at = readme.find(inputs); at != std::string::npos; at = readme.find(inputs, at + 1)) ++count;
    EXPECT_EQ(count, 2u) << "README.md lists the inputs as: " << inputs;
    std::string channels, opening;
    for (const ChannelRow& c : kChannels) {
        channels += (channels.empty() ? "" : ",") + std::string(c.name);
        if (c.tickedAtStart) opening += (opening.empty() ? "" : ",") + std::string(c.name);
    }
    EXPECT_NE(readme.find("`" + channels + "`"), std::string::npos) << channels;
    EXPECT_NE(readme.find("`" + opening + "`"), std::string::npos) << opening;
}

// The tables of the form depend on nothing but each other: the model reads
// them, never the other way round, so that a header of form/ including one of
// model/ (or of any other folder) is caught here.
TEST(FormTables, TheFormIncludesNothingOutsideItself) {
    std::size_t headers = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(ORLEK2_SOURCE_DIR) + "/form")) {
        if (entry.path().extension() != ".h") continue;
        ++headers;
        std::istringstream source(ReadSource("form/" + entry.path().filename().string()));
        for (std::string line; std::getline(source, line);) {
            if (line.rfind("#include \"", 0) == 0) {
                EXPECT_EQ(line.rfind("#include \"form/", 0), 0u) << entry.path().filename() << ": " << line;
            }
        }
    }
    EXPECT_GT(headers, 0u);
}

}  // namespace
}  // namespace orlek2
