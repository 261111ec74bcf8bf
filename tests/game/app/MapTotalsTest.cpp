#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/app/GameScenes.h"
#include "game/core/Settings.h"
#include "game/progress/UserData.h"
#include "support/Frames.h"
#include "support/ScratchRecord.h"

namespace taptail {
namespace {

using testing::kFrame;

std::string Label(engine::Engine& engine, const std::string& name) {
    engine::GameObject* object = engine.scene().Find(name);
    return object ? object->GetComponent<engine::Text>()->text() : "(missing)";
}

// The map's top bar shows the player's totals as the game opens on it,
// before anything has touched the energy and scoin ledger.
TEST(MapTotals, TheTopBarShowsTheRecordsTotalsFromTheFirstFrames) {
    testing::ScratchRecord record{"taptail-map-totals"};  // first: outlives the engine
    UserData& data = UserData::Instance();
    data.MapsData().emplace_back(1, 30000, 3);
    data.MapsData().emplace_back(2, 12000, 2);
    data.SetHightestLevel(2);
    data.SetEarnScoin(70);
    data.SetUsedScoin(20);

    engine::Engine engine;
    GameScenes::Register(engine);
    ASSERT_TRUE(GameScenes::Start(engine, Settings::MapSelectScene));
    engine.RunFrames(2, kFrame);

    EXPECT_EQ(Label(engine, Settings::AllStarValue), "5");
    EXPECT_EQ(Label(engine, Settings::AllScoreValue), "42000");
    EXPECT_EQ(Label(engine, Settings::ScoinValue), "50");
}

}  // namespace
}  // namespace taptail
