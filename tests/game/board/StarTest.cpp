/*
 * Lets the snake eat stars and star fragments and follows each pickup from the counters to the
 * HUD. A pickup changes the shared counters at once and spawns an effect, which rises, waits for
 * its spin if it has one, flies to a slot and updates it on arrival before it disappears. The
 * tests therefore check counters at contact, but slots only after the effect has arrived. The last
 * test places too many pieces and looks for the error in the log.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "game/board/StarController.h"
#include "game/board/StarEffect.h"
#include "game/board/StarFragmentController.h"
#include "game/board/StarFragmentEffect.h"
#include "tests/game/board/BoardTestSupport.h"

namespace taptail::boardtest {
namespace {

using engine::Vec3;

const std::string kFilledStar = "HUD/Star";
const std::string kOutline = "HUD/StarOutline";

// Stars and fragments in front of the snake, the HUD slots on the screen and
// a camera to find their world points.
class BoardStarTest : public BoardTest {
  protected:
    BoardStarTest() {
        AddMainCamera(engine_);
        for (int i = 0; i < 3; ++i) {
            const float x = 150.0f + 120.0f * static_cast<float>(i);
            // Slots are named from 1, as effects are numbered: the effect with starIndex 1 fills
            // starSlots_[0]. The three stand at x 150, 270 and 390.
            starSlots_[i] = &Slot("StarUI" + std::to_string(i + 1), Settings::StarUITag, {x, 40});
            // A star slot shows its state by its sprite and a fragment slot by being enabled, so
            // each kind starts in its empty state.
            starSlots_[i]->sprite = kOutline;
            fragmentSlots_[i] = &Slot("StarFragmentUI" + std::to_string(i + 1),
                                      Settings::StarFragmentUITag, {x, 100});
            fragmentSlots_[i]->enabled = false;
        }
        // The fragment effect is given no sprite in this fixture, so a star made from fragments
        // depends on this one.
        GameManager::Instance()->starSprite = kFilledStar;
    }

    engine::Image& Slot(const std::string& name, const std::string& tag, engine::Vec2 at) {
        engine::GameObject& slot = engine_.scene().CreateObject(name);
        slot.SetTag(tag);
        auto& image = slot.AddComponent<engine::Image>();
        image.screenPosition = at;
        return image;
    }

    StarController& AddStar(float y) {
        auto& star = PlaceElement<StarController>({0, y}, Settings::StarTag);
        // The lambda reads spin_ when it builds the effect, so a test that wants the spin sets it
        // before calling AddStar.
        star.starEffectPref = {"StarEffect", [this](engine::GameObject& root) {
                                   root.AddComponent<StarEffect>().starSprite = kFilledStar;
                                   if (spin_) AddSpin(root);
                               }};
        return star;
    }
    StarFragmentController& AddFragment(float y) {
        auto& fragment = PlaceElement<StarFragmentController>({0, y}, Settings::StarFragmentTag);
        fragment.starFragmentEffectPref = {"StarFragmentEffect", [](engine::GameObject& root) {
                                               root.AddComponent<StarFragmentEffect>();
                                           }};
        return fragment;
    }

    // A spin the effect waits for before it flies, off until the rise ends.
    static void AddSpin(engine::GameObject& root) {
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->states = {engine::AnimatorState::Looping("Idle", 1),
                              engine::AnimatorState::Once(FlyingStarEffect::kRotateStar, 0.5f)};
        // Trigger and state share one name: setting the trigger from any state enters the spin,
        // which plays once for 0.5 s.
        controller->transitions = {engine::AnimatorTransition::OnTrigger(
            engine::kAnyState, FlyingStarEffect::kRotateStar, FlyingStarEffect::kRotateStar)};
        auto& animator = root.AddComponent<engine::Animator>();
        animator.SetController(controller);
        animator.SetEnabled(false);
    }

    // Star and fragment effects carry the same tag, so this finds both kinds.
    std::vector<engine::GameObject*> Effects() {
        return engine_.scene().FindGameObjectsWithTag(Settings::StarEffectTag);
    }
    // Takes the last object found as the newest, which holds as long as the scene lists them in
    // creation order. Real indices start at 1, so 0 means that no effect is out.
    int NewestEffectIndex() {
        const auto effects = Effects();
        return effects.empty() ? 0 : effects.back()->GetComponent<FlyingStarEffect>()->starIndex;
    }
    bool NoEffectsLeft() { return Effects().empty(); }

    engine::Image* starSlots_[3] = {};
    engine::Image* fragmentSlots_[3] = {};
    bool spin_ = false;
};

TEST_F(BoardStarTest, AStarScoresAndItsEffectFillsItsSlot) {
    auto& star = AddStar(0.4f);
    StartRun();
    ASSERT_TRUE(RunUntil([&] { return common().star == 1; }));
    EXPECT_EQ(common().score, Settings::StarScore);
    EXPECT_FALSE(star.gameObject().activeSelf());
    EXPECT_EQ(CountSound(SoundID::GetStar), 1);
    EXPECT_EQ(NewestEffectIndex(), 1);

    // Eating only deactivates the star's object, so the reference is still usable for this second
    // call.
    star.EatStar();  // a star already taken is not counted again
    EXPECT_EQ(common().star, 1);
    EXPECT_EQ(common().score, Settings::StarScore);

    ASSERT_TRUE(RunUntil([&] { return NoEffectsLeft(); }));
    EXPECT_EQ(starSlots_[0]->sprite, kFilledStar);
    EXPECT_EQ(starSlots_[1]->sprite, kOutline);
    EXPECT_EQ(EffectsOut(Settings::StarParticleEffectPool), 1);
}

TEST_F(BoardStarTest, AFourthStarFliesToTheOriginWithoutFillingASlot) {
    AddStar(0.4f);
    // Starting from three taken stars makes this one the fourth, for which the HUD has no slot.
    common().star = 3;
    StartRun();
    ASSERT_TRUE(RunUntil([&] { return common().star == 4; }));
    EXPECT_EQ(NewestEffectIndex(), 4);
    // The Ref turns false once the effect is destroyed, which the loop below waits for; a plain
    // pointer would dangle there.
    engine::Ref<engine::GameObject> effect = Effects().back();
    Vec3 last;
    ASSERT_TRUE(RunUntil([&] {
        // Stored after each frame in which the effect is alive, so at the end it holds the last
        // position before the effect vanished.
        if (effect) last = effect->transform().position();
        return !effect;
    }));
    // It rose to y 1.4 first, then flew to the origin.
    EXPECT_LT(last.Length(), FlyingStarEffect::kArrivalDistance);
    for (engine::Image* slot : starSlots_) EXPECT_EQ(slot->sprite, kOutline);
    // The particles belong to filling a slot: the first star's test expects one, this flight none.
    EXPECT_EQ(EffectsOut(Settings::StarParticleEffectPool), 0);
}

TEST_F(BoardStarTest, TheEffectFliesOnlyOnceItsSpinHasEnded) {
    spin_ = true;
    AddStar(0.4f);
    StartRun();
    ASSERT_TRUE(RunUntil([&] { return common().star == 1; }));
    auto* animator = Effects().back()->GetComponent<engine::Animator>();
    ASSERT_TRUE(
        RunUntil([&] { return animator->currentStateName() == FlyingStarEffect::kRotateStar; }));
    // AddSpin left the animator off, so the effect itself must have switched it on after rising.
    EXPECT_TRUE(animator->enabled());
    const Vec3 risen = animator->transform().position();
    EXPECT_NEAR(risen.y, 0.4f + 1.0f, 0.05f);  // where the star was, one unit up
    EXPECT_NEAR(animator->transform().localScale().x, 0.4f, 1e-3f);
    // Still inside the 0.5 s spin, so the position must match exactly; a flight begun at the end
    // of the rise would have moved it.
    RunSeconds(0.3);
    EXPECT_EQ(animator->transform().position(), risen);
    ASSERT_TRUE(RunUntil([&] { return NoEffectsLeft(); }));
    EXPECT_EQ(starSlots_[0]->sprite, kFilledStar);
}

// The fragments lie 0.4 apart, so the snake takes them one after another and each count can be
// seen.
TEST_F(BoardStarTest, ThreeFragmentsMakeAStarAtTheThird) {
    AddFragment(0.4f);
    AddFragment(0.8f);
    AddFragment(1.2f);
    StartRun();
    for (int collected = 1; collected <= 2; ++collected) {
        ASSERT_TRUE(RunUntil([&] { return common().starfragments == collected; }));
        EXPECT_EQ(NewestEffectIndex(), collected);
        EXPECT_EQ(common().star, 0);
    }
    // The third fragment sets the fragment counter back to 0 as it adds the star, so waiting for a
    // count of 3 would never succeed.
    ASSERT_TRUE(RunUntil([&] { return common().star == 1; }));
    EXPECT_EQ(common().starfragments, 0);
    EXPECT_EQ(NewestEffectIndex(), 3);
    // A star made from fragments brings no StarScore, unlike one eaten whole.
    EXPECT_EQ(common().score, 0);
    EXPECT_EQ(CountSound(SoundID::GetStar), 3);
    // The end point's flag is checked one frame after the set is complete, which gives the board a
    // tick to react to the new star.
    engine_.Tick(kFrame);
    EXPECT_TRUE(common().isEndPointOpening);

    // The first two have lit their slots by now; the third makes the set a star.
    EXPECT_TRUE(fragmentSlots_[0]->enabled);
    EXPECT_TRUE(fragmentSlots_[1]->enabled);
    EXPECT_GE(EffectsOut(Settings::StarFragmentParticleEffectPool), 1);
    ASSERT_TRUE(RunUntil([&] { return starSlots_[0]->sprite == kFilledStar; }));
    // The arrival that fills the star slot also clears the fragment row, ready for the next set.
    for (engine::Image* slot : fragmentSlots_) EXPECT_FALSE(slot->enabled);
}

TEST_F(BoardStarTest, ABoardWithTooManyStarsOrFragmentsIsReported) {
    struct Case {
        const char* line;
        int count;
        bool reported;
    };
    // Each limit is tried at its edge: 3 stars or 9 fragments stay silent, one more is reported.
    const Case cases[] = {{" Only have 3 stars on map", 3, false},
                          {" Only have 3 stars on map", 4, true},
                          {" Only have 9 star fragments on map", 9, false},
                          {" Only have 9 star fragments on map", 10, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.line) + " with " + std::to_string(c.count));
        // A new capture for each case, so an error logged by an earlier one cannot count.
        engine::LogCapture log;
        // The kind to place is taken from the message: only the fragment line contains
        // "fragments".
        const bool stars = std::string(c.line).find("fragments") == std::string::npos;
        std::vector<engine::GameObject*> placed;
        for (int i = 0; i < c.count; ++i) {
            // Spread from x 2 to at most 3.8, the tenth piece's place, away from the snake's
            // column. They are moved there before any tick, so none is met at the origin.
            const float x = 2 + 0.2f * static_cast<float>(i);
            placed.push_back(stars ? &AddStar(0).gameObject() : &AddFragment(0).gameObject());
            placed.back()->transform().SetPosition({x, 0, 0});
        }
        engine_.Tick(kFrame);
        EXPECT_EQ(log.ContainsError(c.line), c.reported);
        // Without this clean-up the pieces would add to the next case: 3 left over and 4 new would
        // make 7. The tick that follows lets the removal take effect.
        for (engine::GameObject* object : placed) engine_.scene().Destroy(*object);
        engine_.Tick(kFrame);
    }
}

}  // namespace
}  // namespace taptail::boardtest
