/*
 * Builds level scenes from small Tiled maps and checks what stands in them afterwards. A test
 * writes its map with BoardsMapWriter, then either has the fixture parse the text in memory and
 * build from it, or saves it in the scratch directory for LevelScene and LevelFiles to read from
 * disk. Common, GameManager and the pool are reached through static accessors, so the tests ask
 * for them only after a scene has been built. Boards with mistakes are judged by the return value,
 * the scene and the captured log together.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/board/BoardFile.h"
#include "game/board/BoardsMapWriter.h"
#include "game/board/EndPointController.h"
#include "game/board/LevelFiles.h"
#include "game/board/LevelScene.h"
#include "game/board/RockController.h"
#include "game/board/StartPointController.h"
#include "game/core/Common.h"
#include "game/core/GameManager.h"
#include "game/core/HudBand.h"
#include "game/core/Settings.h"
#include "game/util/ObjectPool.h"
#include "game/util/SceneObjectHelper.h"
#include "support/Frames.h"
#include "support/ScratchRecord.h"

namespace taptail {
namespace {

namespace fs = std::filesystem;
using testing::BoardsMapWriter;
using testing::MinimalBoard;

using testing::kFrame;

// A level scene in a scratch data directory.
class BoardsLevelSceneTest : public ::testing::Test {
  protected:
    // The assets directory is set through a static call and so outlives the fixture. Without this
    // reset, a test that pointed it at its scratch directory would leave later tests looking
    // there.
    void TearDown() override { LevelFiles::UseDefaultAssetsDirectory(); }

    // Covers the path from map text to a scene that has run one frame. A failed ASSERT leaves only
    // this function, not the calling test, so the checks after a refused board would run against a
    // scene that was never built.
    void Build(const BoardsMapWriter& writer) {
        const BoardLoadResult result = BoardFile::Parse(writer.Text(), "test.tmj");
        ASSERT_TRUE(result.board.has_value());
        LevelScene::Build(engine_, *result.board);
        engine_.Tick(kFrame);
    }

    engine::GameObject& Tagged(const std::string& tag) {
        engine::GameObject* found = engine_.scene().FindWithTag(tag);
        EXPECT_NE(found, nullptr) << tag;
        return *found;
    }

    testing::ScratchRecord record_{"taptail-boards"};  // first: outlives the engine
    engine::Engine engine_;
};

// Adds six elements to the minimal board's start point, star and end point, then checks the scene
// twice: the camera and singletons after the first frame, the tags and HUD after 180 more.
TEST_F(BoardsLevelSceneTest, HoldsCameraLevelFlowHudAndTaggedElements) {
    using P = BoardsMapWriter;
    BoardsMapWriter writer = MinimalBoard();
    // The camera is not expected to take this size as it stands: 3.0 goes through
    // HudBand::ViewHalfHeight first, which the check below repeats.
    writer.MapProperty("cameraSize", "float", 3.0);
    writer.Tile("Food", 1, 1);
    writer.Tile("ReverseFood", 2, 1);
    writer.Tile("StarFragment", 3, 1);
    writer.Tile("Rock", 5, 1);
    // The type property decides the tag. This rock is counted under "SmallRock" and the untyped
    // one before it under "Rock", so both counts below are 1 and not 2.
    writer.Tile("Rock", 6, 1, {P::Property("type", "string", "Chapter2Small")});
    writer.Tile("Helmet", 7, 1);
    Build(writer);

    const engine::Camera* camera = engine_.mainCamera();
    ASSERT_NE(camera, nullptr);
    // The board's view, between the HUD band and the prompt strip.
    EXPECT_EQ(camera->orthographicSize(), HudBand::ViewHalfHeight(3.0f));
    // 540 x 960 has the board's own 9 to 16 shape, at twice its 270 x 480 px.
    EXPECT_EQ(camera->pixelWidth(), 540);
    EXPECT_EQ(camera->pixelHeight(), 960);
    EXPECT_NE(Common::ShareInstance(), nullptr);
    EXPECT_NE(GameManager::Instance(), nullptr);

    // The HUD shows once the opening transition has cleared.
    for (int frame = 0; frame < 180; ++frame) engine_.Tick(kFrame);
    const engine::Scene& scene = engine_.scene();
    // The counts are exact, so an element built twice fails as well as a missing one. The two UI
    // tags have three slots each, although this board holds a single star and a single fragment.
    const std::pair<const char*, std::size_t> counts[] = {
        {"StartPoint", 1}, {"EndPoint", 1},    {"Star", 1},          {"StarFragment", 1},
        {"Food", 1},       {"ReverseFood", 1}, {"Rock", 1},          {"SmallRock", 1},
        {"Helmet", 1},     {"StarUI", 3},      {"StarFragmentUI", 3}};
    for (const auto& [tag, count] : counts)
        EXPECT_EQ(scene.FindGameObjectsWithTag(tag).size(), count) << tag;

    // The snake has not been started, so no star is collected yet and the slots are expected to
    // show the outline sprite.
    for (const std::string* name : {&Settings::StarUI1, &Settings::StarUI2, &Settings::StarUI3}) {
        const engine::GameObject* slot = scene.Find(*name);
        ASSERT_NE(slot, nullptr) << *name;
        const auto* image = slot->GetComponent<engine::Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(image->isVisible());
        EXPECT_EQ(image->sprite, GameManager::Instance()->starOutlineSprite);
        // Along the top of the screen.
        EXPECT_LT(image->screenPosition.y, 150);
    }
    // Unlike the star slots, a fragment slot is in the scene from the start but stays unseen.
    const auto* fragmentSlot = scene.Find(Settings::StarFragmentUI2)->GetComponent<engine::Image>();
    ASSERT_NE(fragmentSlot, nullptr);
    EXPECT_FALSE(fragmentSlot->isVisible());
    // The star's tile is in row 8, so its centre is at 8 * 30 + 15 = 255 px. That is 15 px below
    // the middle of the 480 px board, and at 100 px to the unit y is -0.15.
    EXPECT_EQ(Tagged("Star").transform().position().y, -0.15f);

    engine::GameObject* rock = scene.FindWithTag("SmallRock");
    EXPECT_EQ(rock->GetComponent<RockController>()->type,
              RockController::RockTypeChapter::Chapter2Small);
}

TEST_F(BoardsLevelSceneTest, StartAndEndPointsCarryTheirAuthoredParts) {
    Build(MinimalBoard());
    engine::GameObject& start = Tagged(Settings::StartPointTag);
    EXPECT_EQ(start.GetComponent<StartPointController>()->direction,
              StartPointController::StartPointDirection::Top);
    // The cover has to be present and switched off; a lookup that finds nothing would be a
    // different failure, hence the null check first.
    engine::GameObject* cover = SceneObjectHelper::FindInChildren(start, Settings::StartPointCover);
    ASSERT_NE(cover, nullptr);
    EXPECT_FALSE(cover->activeSelf());

    engine::GameObject& end = Tagged(Settings::EndPointTag);
    auto* controller = end.GetComponent<EndPointController>();
    EXPECT_EQ(controller->direction, EndPointController::EndPointDirection::Down);
    EXPECT_TRUE(controller->closeFx);
    EXPECT_TRUE(controller->openFx);
    // The end point's x axis points out through its opening (down here).
    EXPECT_NEAR(end.transform().right().y, -1, 1e-6);
    auto* animator =
        SceneObjectHelper::GetComponentInChildren<engine::Animator>(end, Settings::EndPointCover);
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->controller(), nullptr);
    // The state's name is remembered rather than spelled out, so the animation's states can be
    // renamed. What must hold is that the destroy trigger leaves this state and the reset trigger
    // comes back to it.
    const std::string closed = animator->currentStateName();
    animator->SetTrigger(Settings::DestroyEndPointCoverTrigger);
    // A trigger only takes effect as the animator is updated, so frames have to run before the
    // state is read again.
    engine_.RunFrames(2, kFrame);
    EXPECT_NE(animator->currentStateName(), closed);
    animator->SetTrigger(Settings::ResetEndPointCoverTrigger);
    engine_.RunFrames(2, kFrame);
    EXPECT_EQ(animator->currentStateName(), closed);
}

TEST_F(BoardsLevelSceneTest, TheSnakeStartsInsideTheStartPointAndLeavesItUnharmed) {
    Build(MinimalBoard());
    engine::GameObject* head = engine_.scene().Find(Settings::SnakeHead);
    ASSERT_NE(head, nullptr);
    const engine::Vec3 start = Tagged(Settings::StartPointTag).transform().position();
    // The head starts straight above the start point by 0.3, the width of one 30 px tile.
    EXPECT_NEAR(head->transform().position().x, start.x, 1e-5);
    EXPECT_NEAR(head->transform().position().y, start.y + 0.3f, 1e-5);

    Common& common = *Common::ShareInstance();
    // Setting the flag directly starts the run without any input. After 120 frames the snake must
    // be out, still able to move and with life at 0.
    common.isGameStart = true;
    engine_.RunFrames(120, kFrame);
    EXPECT_TRUE(common.isSnakeGoOut);
    EXPECT_FALSE(common.isCantMove);
    EXPECT_EQ(common.life, 0);
}

TEST_F(BoardsLevelSceneTest, ThePoolServesEveryEffectKind) {
    Build(MinimalBoard());
    ObjectPool* pool = ObjectPool::instance();
    ASSERT_NE(pool, nullptr);
    // The kinds are listed by hand, so a new pool kind is not covered until its name is added
    // here. A kind that yields nothing is named in the failure.
    for (const std::string* kind :
         {&Settings::TapEffectPool, &Settings::FoodEffectPool, &Settings::ReverseFoodEffectPool,
          &Settings::SnakeHitWallPool, &Settings::SnakeHitWaterPool, &Settings::SnakeHitMonsterPool,
          &Settings::StarParticleEffectPool, &Settings::StarFragmentParticleEffectPool,
          &Settings::ShieldParticleEffectPool, &Settings::SnakeSegmentPrefPool,
          &Settings::Lv1BreakingRockEffectSmallPool, &Settings::Lv1BreakingRockEffectBigPool,
          &Settings::Lv2BreakingRockEffectSmallPool, &Settings::Lv2BreakingRockEffectBigPool,
          &Settings::SmokeGateEffectPool, &Settings::KillMonsterEffectPool,
          &GameManager::DiedSnakePool})
        EXPECT_NE(pool->GetObjectForType(*kind, true, ObjectPool::NoReturn), nullptr) << *kind;
}

TEST_F(BoardsLevelSceneTest, ABoardThatDoesNotLoadBuildsNothing) {
    BoardsMapWriter writer = MinimalBoard();
    // The minimal board uses ids 1 to 3, so this object gets id 4, the number the expected error
    // names.
    writer.Tile("Lava", 1, 1);
    const fs::path file = record_.directory() / "Bad.tmj";
    // The stream is a temporary, closed at the end of the statement, so the whole text is on disk
    // before the board is read.
    std::ofstream(file) << writer.Text();
    // The capture has to exist before the build, since that is when the error is logged.
    engine::LogCapture log;
    EXPECT_FALSE(LevelScene::BuildFromFile(engine_, file));
    EXPECT_EQ(engine_.scene().ObjectCount(), 0u);
    EXPECT_TRUE(log.ContainsError(file.string() + ": object 4: unknown class \"Lava\""));
    // An engine left with an empty scene must still be able to run frames.
    engine_.RunFrames(3, kFrame);
}

TEST_F(BoardsLevelSceneTest, ABoardWithoutEndPointLoadsAndTheFlowReportsIt) {
    BoardsMapWriter writer = MinimalBoard();
    // Index 2 is the third object MinimalBoard adds, the end point. Removing it leaves the start
    // point and the star.
    writer.map()["layers"][0]["objects"].erase(2);
    const fs::path file = record_.directory() / "NoEnd.tmj";
    std::ofstream(file) << writer.Text();
    engine::LogCapture log;
    // A missing end point does not stop the load, unlike an unknown class. It shows up as a logged
    // error by the time two frames have run.
    EXPECT_TRUE(LevelScene::BuildFromFile(engine_, file));
    engine_.RunFrames(2, kFrame);
    EXPECT_TRUE(log.ContainsError("Cannot Find EndPoint Object"));
    EXPECT_NE(engine_.scene().FindWithTag(Settings::StartPointTag), nullptr);
}

TEST_F(BoardsLevelSceneTest, RegistersAScenePerShippedBoard) {
    const fs::path levels = record_.directory() / "assets" / "levels";
    fs::create_directories(levels);
    std::ofstream(levels / "Level3.tmj") << MinimalBoard().Text();
    std::ofstream(levels / "Level12.tmj") << MinimalBoard().Text();
    // This name and the next must not count as boards: one does not end in .tmj, the other has no
    // number after "Level". That leaves two of the four files.
    std::ofstream(levels / "Level3.tmj.bak") << "junk";
    std::ofstream(levels / "LevelOne.tmj") << "junk";
    // The directory given is the parent of "levels", not "levels" itself.
    LevelFiles::SetAssetsDirectory(record_.directory() / "assets");

    EXPECT_EQ(LevelScene::RegisterShipped(engine_), 2);
    EXPECT_TRUE(engine_.HasScene("Level3"));
    EXPECT_TRUE(engine_.HasScene("Level12"));
    EXPECT_FALSE(engine_.HasScene("LevelOne"));
    engine_.LoadScene("Level12");
    engine_.Tick(kFrame);
    EXPECT_EQ(engine_.activeSceneName(), "Level12");
    EXPECT_NE(engine_.scene().FindWithTag(Settings::EndPointTag), nullptr);
}

// A map button opens its board by number, so the map ends before the first
// number without a board.
TEST_F(BoardsLevelSceneTest, PlayableLevelsRunFromOneToTheFirstMissingBoard) {
    // With 1, 2, 4 and 5 on disk the gap at 3 ends the list at 2; with 2 and 3 the gap is at 1, so
    // nothing is playable.
    const struct {
        std::vector<int> boards;
        std::vector<int> playable;
    } cases[] = {
        {{1, 2, 3}, {1, 2, 3}},
        {{1, 2, 4, 5}, {1, 2}},
        {{2, 3}, {}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        const fs::path levels = record_.directory() / "assets" / "levels";
        // Boards of the previous case have to go first. If Level3 were left over from the first
        // case, the second would have no gap and would list five levels.
        fs::remove_all(levels);
        fs::create_directories(levels);
        // The files hold an empty JSON object, which is no loadable board, so the list has to come
        // out right without the boards being valid.
        for (const int board : c.boards)
            std::ofstream(levels / ("Level" + std::to_string(board) + ".tmj")) << "{}";
        LevelFiles::SetAssetsDirectory(record_.directory() / "assets");
        std::vector<int> playable;
        for (const LevelFiles::Level& level : LevelFiles::PlayableLevels())
            playable.push_back(level.number);
        EXPECT_EQ(playable, c.playable) << c.boards.size() << " boards";
    }
}

}  // namespace
}  // namespace taptail
