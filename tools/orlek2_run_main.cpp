#include <iostream>
#include <string>
#include <vector>

#include "tools/batch_run.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::vector<std::string> args(argv + 1, argv + argc);
    return orlek2::RunBatch(args, std::cout, std::cerr);
}
