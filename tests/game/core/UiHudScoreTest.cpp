/*
 * Adds the score label alone, without the rest of the band, and checks its corner position and
 * that it follows Common's score from one tick to the next.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Common.h"
#include "game/core/HudScore.h"

namespace taptail {
namespace {

TEST(UiHudScore, LabelInTheTopLeftCornerFollowsTheScore) {
    engine::Engine e;
    Common& common = e.scene().CreateObject("GameManager").AddComponent<Common>();
    HudScore::AddTo(e.scene());
    e.Tick(1.0 / 60);
    engine::GameObject* label = e.scene().Find(HudScore::kLabelName);
    ASSERT_NE(label, nullptr);
    const engine::Text& text = *label->GetComponent<engine::Text>();
    EXPECT_EQ(text.text(), "0");
    const engine::UiRect rect = label->GetComponent<engine::RectTransform>()->ScreenRect();
    // The star slot is centred at x 210 and reaches 20 to its left, so the label must end before
    // 190.
    EXPECT_LT(rect.max.x, 210 - 20);  // clear of the first star slot
    EXPECT_LT(rect.max.y, 100);

    common.score = 1250;
    e.Tick(1.0 / 60);
    // The reference was taken before the score changed, so the same Text component must have been
    // updated in place.
    EXPECT_EQ(text.text(), "1250");
}

}  // namespace
}  // namespace taptail
