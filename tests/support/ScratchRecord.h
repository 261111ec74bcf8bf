#pragma once

#include <algorithm>
#include <filesystem>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "game/progress/DataDirectory.h"
#include "game/progress/UserData.h"

namespace taptail::testing {

// Points the player record at a fresh folder of its own for the running
// test and puts everything back afterwards, so no test reads or writes the
// real data directory or another test's record.
class ScratchRecord {
  public:
    explicit ScratchRecord(const std::string& prefix = "taptail") {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps suites run side by side on one machine apart.
        std::string name = prefix + "-" + test->test_suite_name() + "-" + test->name() + "-" +
                           std::to_string(::getpid());
        std::replace(name.begin(), name.end(), '/', '-');
        directory_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(directory_);
        std::filesystem::create_directories(directory_);
        DataDirectory::Set(directory_.string());
        UserData::ForgetInstanceForTests();
    }
    ~ScratchRecord() {
        UserData::ForgetInstanceForTests();
        DataDirectory::UseDefault();
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }
    ScratchRecord(const ScratchRecord&) = delete;
    ScratchRecord& operator=(const ScratchRecord&) = delete;

    const std::filesystem::path& directory() const { return directory_; }

  private:
    std::filesystem::path directory_;
};

}  // namespace taptail::testing
