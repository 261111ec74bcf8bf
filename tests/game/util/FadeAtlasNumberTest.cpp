/*
 * Checks a component that draws an integer as a row of sprite children, one child per decimal
 * digit. SetNumber picks the sprites from a digit atlas, makes or hides children to fit the digit
 * count, and places them by gap, anchor and offset. The fixture supplies a made-up atlas with one
 * narrow digit, so that layout has to use real widths instead of a fixed step. Two tests without
 * the fixture cover a component that has no atlas and the atlas that ships with the game.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/util/AtlasNumber.h"

namespace taptail {
namespace {

// Digits 60 px high, 40 px wide except a narrow 20 px one.
std::shared_ptr<const DigitAtlas> TestDigits() {
    // At 100 pixels per unit the digits measure 0.4 x 0.6 units and the "1" is 0.2 wide; the
    // layout tests below rely on these numbers.
    auto atlas = std::make_shared<DigitAtlas>();
    for (int d = 0; d < 10; ++d)
        atlas->digits[d] =
            engine::Sprite::Whole("d" + std::to_string(d), {d == 1 ? 20.0f : 40, 60});
    return atlas;
}

class FadeAtlasNumber : public ::testing::Test {
  protected:
    FadeAtlasNumber() {
        number_ = &engine_.scene().CreateObject("Score").AddComponent<AtlasNumber>();
        number_->atlas = TestDigits();
    }

    const std::vector<engine::GameObject*>& Children() const {
        return number_->gameObject().children();
    }
    // Sprite names of the active digits, left to right.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        // Goes by child order, so the result reads left to right only while the component keeps
        // its children in digit order. Hidden surplus digits are left out.
        for (engine::GameObject* child : Children())
            if (child->activeSelf())
                shown.push_back(child->GetComponent<engine::SpriteRenderer>()->sprite);
        return shown;
    }
    float X(std::size_t child) const { return Children()[child]->transform().localPosition().x; }
    float Y(std::size_t child) const { return Children()[child]->transform().localPosition().y; }

    engine::Engine engine_;
    AtlasNumber* number_ = nullptr;
};

TEST_F(FadeAtlasNumber, ShowsEachDecimalDigitLeftToRight) {
    const struct {
        int number;
        std::vector<std::string> shown;
    } cases[] = {{7, {"d7"}}, {120, {"d1", "d2", "d0"}}, {10, {"d1", "d0"}}, {0, {"d0"}}};
    // One component runs through the cases in turn, so 120 followed by 10 and then 0 also covers
    // hiding digits left over from a longer number.
    for (const auto& c : cases) {
        number_->SetNumber(c.number);
        EXPECT_EQ(Shown(), c.shown) << c.number;
    }
}

TEST_F(FadeAtlasNumber, GrowingMakesNamedDigitsAndShrinkingOnlyHidesThem) {
    // The style is set before the first SetNumber, so both the first child and the two made later
    // by growing to 120 have to pick it up.
    number_->_color = {1, 0, 0, 1};
    number_->_orderInLayer = 4;
    number_->sortingLayerName = "UI";
    number_->SetNumber(7);
    ASSERT_EQ(Children().size(), 1u);
    number_->SetNumber(120);
    ASSERT_EQ(Children().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Children()[i]->name(), std::to_string(i + 1));
        const auto* renderer = Children()[i]->GetComponent<engine::SpriteRenderer>();
        EXPECT_EQ(renderer->color, (engine::Color{1, 0, 0, 1}));
        EXPECT_EQ(renderer->sortingOrder, 4);
        EXPECT_EQ(renderer->sortingLayerName, "UI");
        EXPECT_EQ(Children()[i]->transform().localScale(), AtlasNumber::defaultScale);
    }
    // Children are kept when the number shrinks: the count stays at 3 and the last two are only
    // deactivated.
    number_->SetNumber(7);
    ASSERT_EQ(Children().size(), 3u);
    EXPECT_FALSE(Children()[1]->activeSelf());
    EXPECT_FALSE(Children()[2]->activeSelf());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"d7"}));
    number_->SetNumber(45);  // reuses the hidden child
    EXPECT_EQ(Children().size(), 3u);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"d4", "d5"}));
}

TEST_F(FadeAtlasNumber, ANegativeNumberShowsASingleZero) {
    number_->SetNumber(-45);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"d0"}));
    // Only the picture is clamped to zero; the stored number keeps its sign.
    EXPECT_EQ(number_->Number(), -45);
}

TEST_F(FadeAtlasNumber, MiddleCentreAtTheOriginCentresTheRowWithOrWithoutGaps) {
    // 120: widths 0.2, 0.4, 0.4 units.
    for (float gap : {0.0f, 0.1f}) {
        number_->_gap = gap;
        number_->SetNumber(120);
        // A child's position is the centre of its digit, so the row's edges lie half a digit
        // further out: 0.1 for the narrow "1" and 0.2 for the "0".
        const float left = X(0) - 0.1f, right = X(2) + 0.2f;
        EXPECT_NEAR(left, -right, 1e-5f) << "gap " << gap;
        EXPECT_NEAR(right - left, 1.0f + 2 * gap, 1e-5f);
        // Neighbouring centres are half of each digit plus the gap apart. With a gap of 0.1 the
        // row is 1.2 wide and the centres fall at -0.5, -0.1 and 0.4.
        EXPECT_NEAR(X(1) - X(0), 0.1f + gap + 0.2f, 1e-5f);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(Y(i), 0, 1e-5f);
    }
}

TEST_F(FadeAtlasNumber, TheAnchorPutsTheRowsCornerOnTheOffsetPoint) {
    number_->_offsetX = 1;
    number_->_offsetY = 2;
    const struct {
        TextAnchor anchor;
        float left, bottom;  // of the row of "45", 0.8 x 0.6 units
    } cases[] = {{TextAnchor::LowerLeft, 1, 2},
                 {TextAnchor::UpperRight, 0.2f, 1.4f},
                 {TextAnchor::MiddleLeft, 1, 1.7f}};
    // For UpperRight the row's upper right corner sits on (1, 2), so its left edge is 1 - 0.8 =
    // 0.2 and its bottom 2 - 0.6 = 1.4. The checks subtract half a digit, 0.2 and 0.3, to get from
    // the first centre to that corner.
    for (const auto& c : cases) {
        number_->_anchor = c.anchor;
        number_->SetNumber(45);
        EXPECT_NEAR(X(0) - 0.2f, c.left, 1e-5f);
        EXPECT_NEAR(Y(0) - 0.3f, c.bottom, 1e-5f);
    }
}

TEST(FadeAtlasNumberAlone, WithoutDigitsItSaysSoAndMakesNothing) {
    engine::Engine engine;
    auto& number = engine.scene().CreateObject("Score").AddComponent<AtlasNumber>();
    engine::LogCapture log;
    number.SetNumber(12);
    EXPECT_TRUE(number.gameObject().children().empty());
    EXPECT_TRUE(log.ContainsError("AtlasNumber on Score has no DigitAtlas"));
}

TEST(FadeAtlasNumberAlone, TheShippedDigitsAreAllThere) {
    const auto digits = DigitAtlas::Shipped();
    for (int d = 0; d < 10; ++d) {
        const engine::Sprite& sprite = digits->GetSprite(d);
        EXPECT_TRUE(sprite.hasTexture()) << d;
        EXPECT_EQ(sprite.name, "UI/Digits/" + std::to_string(d));
    }
    // Opened after the loop, so the two lines counted come from the two indices outside 0 to 9.
    engine::LogCapture log;
    EXPECT_FALSE(digits->GetSprite(10).hasTexture());
    EXPECT_FALSE(digits->GetSprite(-1).hasTexture());
    EXPECT_EQ(log.Lines().size(), 2u);
}

}  // namespace
}  // namespace taptail
