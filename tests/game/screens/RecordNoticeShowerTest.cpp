#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/Settings.h"
#include "game/progress/DataDirectory.h"
#include "game/progress/RecordNotices.h"
#include "game/progress/UserData.h"
#include "game/screens/PopupManager.h"
#include "game/screens/PopupNotification.h"
#include "game/screens/SharedScreens.h"
#include "support/Frames.h"
#include "support/ScratchRecord.h"

namespace taptail {
namespace {

using testing::kFrame;

// A save into a data directory that cannot be made tells the player in the
// window, once, while the game plays on.
TEST(RecordNoticeShower, AFailedSaveShowsOneNoticeInTheWindow) {
    testing::ScratchRecord record("taptail-notice");
    RecordNotices::Reset();
    engine::LogCapture quiet;
    engine::Engine engine;
    SharedScreens::Ensure(engine);
    engine.Tick(kFrame);  // the energy ledger's start-up save still lands
    PopupManager& popups = *PopupManager::Instance();
    EXPECT_FALSE(popups.isShown(Settings::PopupNotification));

    std::ofstream(record.directory() / "occupied") << "a file where the folder should be";
    DataDirectory::Set((record.directory() / "occupied" / "taptail").string());

    EXPECT_FALSE(UserData::Instance().Save());
    EXPECT_FALSE(UserData::Instance().Save());
    engine.Tick(kFrame);
    ASSERT_TRUE(popups.isShown(Settings::PopupNotification));
    const auto* notice =
        popups.popupObject(Settings::PopupNotification)->GetComponent<PopupNotification>();
    ASSERT_TRUE(notice && notice->title);
    EXPECT_EQ(notice->title->text(), "Cannot save");
    EXPECT_FALSE(RecordNotices::Take());  // the second failure added nothing
    RecordNotices::Reset();
}

}  // namespace
}  // namespace taptail
