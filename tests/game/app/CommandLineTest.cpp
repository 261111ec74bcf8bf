/*
 * Runs the command line entry point inside the test process and checks its exit status and what it
 * writes to stdout and stderr. Usage errors must leave stdout empty, while help and version print
 * there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/CommandLine.h"
#include "game/progress/DataDirectory.h"
#include "support/ScratchRecord.h"

namespace taptail {
namespace {

struct Finished {
    int status = 0;
    std::string out;
    std::string err;
};

// The words are taken by value because argv points into their characters. The program name is
// inserted before the pointers are collected, since an insertion afterwards could move the strings
// and leave the pointers dangling.
Finished RunTaptail(std::vector<std::string> words) {
    words.insert(words.begin(), "taptail");
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    Finished run;
    run.status = RunCommandLine(static_cast<int>(argv.size()), argv.data());
    run.out = ::testing::internal::GetCapturedStdout();
    run.err = ::testing::internal::GetCapturedStderr();
    return run;
}

// Every usage error exits with the bad-input status, on one line of stderr
// that names the word and points to the help.
TEST(CommandLine, UsageErrorsNameTheWordAndExitWithTwo) {
    taptail::testing::ScratchRecord record;
    const struct {
        std::vector<std::string> args;
        std::string named;
    } cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"bogus"}, "bogus"},
        {{"--data-dir", "/tmp", "bogus"}, "bogus"},
        {{}, "subcommand"},
        {{"replay", "--bogus"}, "--bogus"},
        {{"replay", "--fps", "fast"}, "fast"},
        {{"profile", "extra"}, "extra"},
        {{"profile", "--data-dir", ""}, "--data-dir"},
    };
    // With no arguments there is no word to name, so the message has to mention the missing
    // subcommand instead.
    for (const auto& c : cases) {
        const Finished run = RunTaptail(c.args);
        SCOPED_TRACE(run.err);
        EXPECT_EQ(run.status, CommandLine::kBadInput);
        EXPECT_NE(run.err.find(c.named), std::string::npos);
        EXPECT_NE(run.err.find("taptail --help"), std::string::npos);
        // The first newline being the last character means exactly one line. An empty text would
        // pass this check alone, but the searches above already reject it.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1);
        EXPECT_TRUE(run.out.empty());
    }
}

TEST(CommandLine, VersionAndHelpGoToStdoutAndSucceed) {
    const Finished version = RunTaptail({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string(TAPTAIL_VERSION) + "\n");
    const Finished help = RunTaptail({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("replay"), std::string::npos);
    EXPECT_TRUE(help.err.empty());
}

}  // namespace
}  // namespace taptail
