/*
 * Runs the profile command in-process against a temporary data directory. A test first puts a
 * record or a damaged file on disk, then Profile() captures and parses the printed JSON, and the
 * test checks that JSON, the exit code and what the directory holds afterwards. The cached record
 * is forgotten before each run, so the command has to load from disk as a new process would.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "ProgressTestSupport.h"
#include "game/app/CommandLine.h"

namespace taptail::testing {
namespace {

class ProgressProfileCommand : public ProgressTest {
  protected:
    // Runs "taptail profile --data-dir DIR" and returns the record it printed.
    nlohmann::json Profile() {
        // The argument vector needs writable char pointers, so the words live in named strings
        // that outlast the call.
        std::string program = "taptail", command = "profile", option = "--data-dir",
                    value = dir.string();
        char* argv[] = {program.data(), command.data(), option.data(), value.data()};
        UserData::ForgetInstanceForTests();
        ::testing::internal::CaptureStdout();
        exitCode = RunCommandLine(4, argv);
        return nlohmann::json::parse(::testing::internal::GetCapturedStdout());
    }

    int exitCode = -1;
};

TEST_F(ProgressProfileCommand, EmptyDirectoryPrintsAFreshRecord) {
    const nlohmann::json record = Profile();
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(record, nlohmann::json(Fresh()));
    EXPECT_EQ(record["_energy"], 10);
    EXPECT_EQ(record["_skinPurchaseIndexList"], nlohmann::json::array({0}));
}

TEST_F(ProgressProfileCommand, DueRefillIsAppliedAndSaved) {
    using namespace std::chrono;
    const double now = duration<double>(system_clock::now().time_since_epoch()).count();
    UserData data = Fresh();
    data.SetEnergy(7);
    // 2000 s hold two whole 900 s refill periods, so 7 becomes 9 and 200 s count towards the next
    // unit.
    data.SetEnergyStartSeconds(now - 2000);
    ASSERT_TRUE(data.Save());

    const nlohmann::json record = Profile();
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(record["_energy"], 9);
    EXPECT_EQ(LoadAsOnStart().Energy(), 9);
}

TEST_F(ProgressProfileCommand, DamagedFileIsRecoveredAndKeptAside) {
    UserData older = Sample();
    ASSERT_TRUE(older.Save());
    // The second save leaves a copy in the backup file, from which the record is restored once the
    // main file is cut short.
    ASSERT_TRUE(older.Save());
    WriteText(file(), "{\"_energy\": 3, \"_sco");

    const nlohmann::json record = Profile();
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(record["_username"], "Ana");
    EXPECT_EQ(record["_mapsData"], nlohmann::json(older.MapsData()));
    EXPECT_EQ(ReadText(corrupt()), "{\"_energy\": 3, \"_sco");
}

TEST_F(ProgressProfileCommand, TheAccessTokenIsNeverPrinted) {
    UserData data = Fresh();
    data.SetAccessToken("secret-token-123");
    ASSERT_TRUE(data.Save());

    const nlohmann::json record = Profile();
    EXPECT_EQ(record["_accessToken"], "(stored, not shown)");
    EXPECT_EQ(record.dump().find("secret-token-123"), std::string::npos);
    EXPECT_EQ(LoadAsOnStart().AccessToken(), "secret-token-123");  // the record keeps it
}

}  // namespace
}  // namespace taptail::testing
