// SPDX-License-Identifier: GPL-3.0-or-later
// The experiment-file reader on any bytes: it either gives an experiment or
// names one thing wrong, and what it gives survives a save: the canonical text
// of a read experiment reads back as the same experiment (when it still fits
// in a file), which is what the window's save relies on. The titles and the
// tasks are keyed by language codes only and hold no line break (a title) or
// no control character but the line feed and the tab (a task); what the
// runner is given does not depend on them.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "io/experiment_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orlek2;
    using fuzz::Check;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const ExperimentParse parse = ParseExperiment(bytes);
    if (!parse.experiment) {
        Check(parse.error.problem != ExperimentProblem::None, "a refused file names its problem");
        Check(!parse.error.What().empty(), "the problem has words");
        Check(parse.error.line >= 0, "the line is not negative");
        return 0;
    }
    const LessonTexts& lesson = parse.experiment->lesson;
    for (const auto* texts : {&lesson.titles, &lesson.tasks})
        for (const auto& [language, text] : *texts) {
            Check(language.empty() || IsLanguageCode(language), "a text's key is a language code");
            for (const char ch : text) {
                const auto b = static_cast<unsigned char>(ch);
                const bool control = b < 0x20 || b == 0x7F;
                const bool allowed = texts == &lesson.tasks && (ch == '\n' || ch == '\t');
                Check(!control || allowed, "a title or a task holds no control character");
            }
        }
    Experiment bare = *parse.experiment;
    bare.lesson = {};
    const std::string bareText = FormatExperiment(bare);
    Check(bareText.find("\ntitle") == std::string::npos && bareText.find("\ntask") == std::string::npos,
          "without texts neither a title nor a task is written");
    if (bareText.size() <= kMaxExperimentBytes) {
        const ExperimentParse bareParse = ParseExperiment(bareText);
        Check(bareParse.experiment && *bareParse.experiment == bare, "the texts change nothing else");
    }
    const std::string saved = FormatExperiment(*parse.experiment);
    if (saved.size() > kMaxExperimentBytes) return 0;
    const ExperimentParse again = ParseExperiment(saved);
    Check(again.experiment.has_value(), "a saved experiment reads back");
    Check(*again.experiment == *parse.experiment, "a saved experiment reads back unchanged");
    Check(FormatExperiment(*again.experiment) == saved, "the canonical text is stable");
    return 0;
}
