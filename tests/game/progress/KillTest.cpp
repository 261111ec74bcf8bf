#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <string>

#include "ProgressTestSupport.h"
#include "engine/log/Log.h"

namespace taptail::testing {
namespace {

using ProgressKill = ProgressTest;

// TAPTAIL_KILL_ROUNDS raises the number of kills (make soak runs 1,000).
int KillRounds() {
    const char* rounds = std::getenv("TAPTAIL_KILL_ROUNDS");
    const int asked = rounds ? std::atoi(rounds) : 0;
    return asked > 0 ? asked : 30;
}

// The child: saves the record over and over, one more scoin each time, and
// reports every save that returned over the pipe. It never returns.
[[noreturn]] void SaveForever(int reportFd, int from) {
    engine::Log::SetSink(&engine::Log::Discard);
    UserData::ForgetInstanceForTests();
    UserData& record = UserData::Instance();
    for (int scoin = from + 1;; ++scoin) {
        record.SetScoin(scoin);
        record.SetHightestLevel(scoin % 1000);
        if (!record.Save()) _exit(3);
        if (::write(reportFd, &scoin, sizeof scoin) != sizeof scoin) _exit(4);
    }
}

// The last scoin the child reported as saved, once the pipe is drained.
int LastReported(int readFd, int fallback) {
    int last = fallback;
    for (int value = 0; ::read(readFd, &value, sizeof value) == sizeof value;) last = value;
    return last;
}

// A process killed at any moment of a save leaves a record that loads and
// holds the progress of the last save that returned, or of the one cut off;
// never less, never a damaged or fresh record.
TEST_F(ProgressKill, KilledWhileSavingKeepsTheLastSavedOrTheInterruptedProgress) {
    std::mt19937 random(20261224);
    std::uniform_int_distribution<int> pauseMicroseconds(0, 4000);
    UserData start = Sample();
    start.SetScoin(0);
    ASSERT_TRUE(start.Save());
    int saved = 0;
    const int rounds = KillRounds();
    for (int round = 0; round < rounds; ++round) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            SaveForever(pipeFds[1], saved);
        }
        ::close(pipeFds[1]);
        ::usleep(static_cast<useconds_t>(pauseMicroseconds(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with " << status;
        const int reported = LastReported(pipeFds[0], saved);
        ::close(pipeFds[0]);

        engine::LogCapture log;
        const UserData loaded = LoadAsOnStart();
        SCOPED_TRACE("round " + std::to_string(round) + ", last reported save " +
                     std::to_string(reported));
        EXPECT_GE(loaded.Scoin(), reported);
        EXPECT_LE(loaded.Scoin(), reported + 1);
        EXPECT_EQ(loaded.Username(), start.Username());
        EXPECT_FALSE(RecordNotices::Take()) << "the record was found damaged";
        saved = loaded.Scoin();
        if (HasFailure()) break;
    }
}

}  // namespace
}  // namespace taptail::testing
