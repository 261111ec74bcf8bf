#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "FuzzTarget.h"
#include "engine/log/Log.h"

namespace taptail::fuzz {
namespace {

namespace fs = std::filesystem;

// Every input a fuzzer ever found crashing, kept as a file under
// regressions/<Target>/, and the seeds of each corpus, run through their
// target in the ordinary suite (the sanitizer run catches what a crash would
// not show). An input that crashes here fails the whole run.
TEST(FuzzRegressions, EveryKeptInputRunsCleanThroughItsTarget) {
    engine::LogCapture quiet;
    int inputs = 0;
    for (const fs::path& root : {fs::path(TAPTAIL_FUZZ_DIR) / "regressions",
                                 fs::path(TAPTAIL_FUZZ_DIR) / "seeds"}) {
        for (const auto& [name, target] : Targets()) {
            std::error_code missing;
            for (const auto& entry : fs::directory_iterator(root / name, missing)) {
                if (!entry.is_regular_file()) continue;
                SCOPED_TRACE(entry.path().string());
                std::ifstream in(entry.path(), std::ios::binary);
                const std::string data{std::istreambuf_iterator<char>(in),
                                       std::istreambuf_iterator<char>()};
                target(data);
                ++inputs;
            }
        }
    }
    EXPECT_GT(inputs, 0) << "no kept inputs under " << TAPTAIL_FUZZ_DIR;
}

TEST(FuzzRegressions, EveryTargetHasADictionary) {
    for (const auto& [name, target] : Targets())
        EXPECT_TRUE(fs::exists(fs::path(TAPTAIL_FUZZ_DIR) / "dictionaries" / (name + ".dict")))
            << name;
}

}  // namespace
}  // namespace taptail::fuzz
