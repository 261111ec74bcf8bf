#pragma once

#include <string>
#include <vector>

namespace bench {

// One run of a child process, timed from its start to its exit.
struct ProcessRun {
    double seconds = 0;
    double peakMiB = 0;  // largest resident set
    bool succeeded = false;
};

// Runs the program with the arguments and extra NAME=VALUE environment
// entries; its output goes to outputPath (or nowhere when empty).
ProcessRun RunProcess(const std::vector<std::string>& arguments,
                      const std::vector<std::string>& environment,
                      const std::string& outputPath = {});

}  // namespace bench
