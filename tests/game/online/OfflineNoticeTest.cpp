#include "game/screens/OfflineNotice.h"

#include "game/online/OnlineFixture.h"
#include "game/screens/PopupManager.h"

namespace taptail::testing {
namespace {

// A game server address where nothing listens.
class OfflineNoticeTest : public OnlineFixture {
  protected:
    OfflineNoticeTest() { Connect("http://127.0.0.1:1", "key"); }

    // A sign-in that gets no answer at all.
    // Answers whether it raised the notice.
    bool FailedLogin() {
        log_.Clear();
        Api().Login(nullptr);
        EXPECT_TRUE(Pump([&] { return LogMentions("Server call failed"); }));
        return log_.Contains("Offline notice: " + OfflineNotice::kMessage);
    }
};

TEST_F(OfflineNoticeTest, AnUnreachableServerIsToldOncePerScreen) {
    EXPECT_TRUE(FailedLogin());
    EXPECT_TRUE(PopupManager::Instance()->isShown(Settings::PopupNotification));
    EXPECT_FALSE(FailedLogin());

    engine_.LoadScene("Empty");
    engine_.Tick(kFrame);
    EXPECT_TRUE(FailedLogin());
}

}  // namespace
}  // namespace taptail::testing
