/*
 * Builds the HUD band in a scene without a real game and compares its labels and the board camera
 * with the layout constants. The first test changes the fields of Common and ticks the engine,
 * since the labels take their text from that shared state during a tick. The second needs no tick:
 * it places a camera with HudBand's formulas and projects the board's edges to pixels.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Common.h"
#include "game/core/HudBand.h"
#include "game/core/HudLives.h"
#include "game/core/HudScore.h"

namespace taptail {
namespace {

const engine::Text& TextOf(engine::Engine& e, const std::string& name) {
    engine::GameObject* label = e.scene().Find(name);
    EXPECT_NE(label, nullptr) << name;
    return *label->GetComponent<engine::Text>();
}

engine::UiRect RectOf(engine::Engine& e, const std::string& name) {
    return e.scene().Find(name)->GetComponent<engine::RectTransform>()->ScreenRect();
}

TEST(UiHudBand, TheLabelsSitInTheBandClearOfTheStarsAndFollowTheLevelState) {
    engine::Engine e;
    Common& common = e.scene().CreateObject("GameManager").AddComponent<Common>();
    HudBand::Build(e.scene(), 12);
    e.Tick(1.0 / 60);
    EXPECT_EQ(TextOf(e, HudBand::kLevelLabelName).text(), "LEVEL 12");
    EXPECT_EQ(TextOf(e, HudScore::kLabelName).text(), "0");
    EXPECT_EQ(TextOf(e, HudLives::kLabelName).text(), "1") << "the run's one life";
    for (const char* name :
         {HudBand::kLevelLabelName.c_str(), HudScore::kLabelName, HudLives::kLabelName}) {
        const engine::UiRect rect = RectOf(e, name);
        EXPECT_LE(rect.max.y, HudBand::kHeight) << name;
        // Two spans overlap when each starts before the other ends. A star at x 210 covers 190 to
        // 230, so a label from 180 to 200 would fail and one ending at 190 would pass. Only x is
        // compared, as labels and stars share the band.
        for (const engine::Vec2 star : HudBand::kStarSlots)
            EXPECT_FALSE(rect.min.x < star.x + 20 && star.x - 20 < rect.max.x) << name;
        EXPECT_GT(rect.min.x, HudBand::kMenuButtonSlot.x + 35) << name << " leaves the menu room";
        EXPECT_LT(rect.max.x, HudBand::kScoinSlot.x - 35) << name << " leaves the scoin room";
    }

    common.score = 1250;
    common.isSurvivalSnake = true;
    e.Tick(1.0 / 60);
    EXPECT_EQ(TextOf(e, HudScore::kLabelName).text(), "1250");
    EXPECT_EQ(TextOf(e, HudLives::kLabelName).text(), "\u221e") << "the survival toolkit";
    // Cleared before the game is marked as over, so that the expected 0 comes from the loss and
    // not from the survival sign.
    common.isSurvivalSnake = false;
    common.isGameOver = true;
    e.Tick(1.0 / 60);
    EXPECT_EQ(TextOf(e, HudLives::kLabelName).text(), "0") << "the level is lost";
}

TEST(UiHudBand, TheCameraShowsTheWholeBoardBetweenTheBandAndThePromptStrip) {
    // Two board sizes show that rise and view height scale together: 4.8 or 9.6 world units must
    // fill the same span of pixels.
    for (const float cameraSize : {2.4f, 4.8f}) {
        engine::Engine e;
        engine::GameObject& object = e.scene().CreateObject("Main Camera");
        object.transform().SetPosition({0, HudBand::CameraRise(cameraSize), -10});
        auto& camera = object.AddComponent<engine::Camera>();
        camera.SetOrthographicSize(HudBand::ViewHalfHeight(cameraSize));
        camera.SetPixelSize(540, 960);
        const engine::Vec2 top = camera.WorldToScreenPoint({0, cameraSize, 0});
        const engine::Vec2 bottom = camera.WorldToScreenPoint({0, -cameraSize, 0});
        EXPECT_NEAR(top.y, HudBand::kHeight, 0.01f) << cameraSize;
        // Screen y grows downwards from the top edge, so the strip's height is taken off the full
        // 960.
        EXPECT_NEAR(bottom.y, 960 - HudBand::kPromptStripHeight, 0.01f) << cameraSize;
    }
}

}  // namespace
}  // namespace taptail
