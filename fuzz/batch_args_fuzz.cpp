// SPDX-License-Identifier: GPL-3.0-or-later
// The batch runner on any arguments (one per line of the input), with
// "--displays=1" added at the end so that every run is short: at most NC0
// steps, one display. Whatever the arguments and the parameters they set, the
// runner ends with one of its exit codes and never crashes; the sanitizers
// watch the physics on the way. A study (--vary) could ask for 10^9 runs and
// an experiment file is a path on this machine: both are left out here, the
// --vary and experiment parsers have targets of their own.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/orlek2_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orlek2;
    std::vector<std::string> args;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (!rest.empty() && args.size() < 64) {
        const std::size_t end = rest.find('\n');
        const std::string_view arg = rest.substr(0, end);
        if (arg.rfind("--vary", 0) != 0 && arg.rfind("--experiment", 0) != 0 && arg.rfind("--jobs", 0) != 0)
            args.emplace_back(arg);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    args.emplace_back("--displays=1");

    std::ostringstream out, err;
    const int code = RunBatch(args, out, err);
    const bool known = code == kExitOk || code == kExitBadInput || code == kExitRunError || code == kExitUsage ||
                       code == kExitWriteError;
    if (!known || (code != kExitOk && err.str().empty())) {
        std::fprintf(stderr, "exit code %d, message \"%s\"\n", code, err.str().c_str());
        std::abort();
    }
    return 0;
}
