// The experiment-file reader on any bytes: it either gives an experiment or
// names one thing wrong, and what it gives survives a save: the canonical text
// of a read experiment reads back as the same experiment (when it still fits
// in a file), which is what the window's save relies on.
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
    const std::string saved = FormatExperiment(*parse.experiment);
    if (saved.size() > kMaxExperimentBytes) return 0;
    const ExperimentParse again = ParseExperiment(saved);
    Check(again.experiment.has_value(), "a saved experiment reads back");
    Check(*again.experiment == *parse.experiment, "a saved experiment reads back unchanged");
    Check(FormatExperiment(*again.experiment) == saved, "the canonical text is stable");
    return 0;
}
