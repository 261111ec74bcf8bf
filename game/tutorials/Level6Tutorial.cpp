/*
 * Plays the gift of scoin as a timed chain once the hint is up. OnShow stops the root clock and
 * waits for the panel to fade in, CountCoins raises the balance while an arrow points at the
 * counter, and PointAtMenu clears the words and hands over to ToolkitManager. Each stage starts
 * the next through a tween callback, so the order rests on those callbacks and not on Update.
 */
#include "game/tutorials/Level6Tutorial.h"

#include <cmath>

#include "engine/clock/ClockRegistry.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/boosters/GameClocks.h"
#include "game/boosters/ToolkitManager.h"
#include "game/core/Common.h"
#include "game/core/GUIController.h"
#include "game/core/Settings.h"
#include "game/progress/StatsManager.h"
#include "game/progress/UserData.h"
#include "game/screens/PopupLayout.h"
#include "game/tutorials/TutorialCanvas.h"

namespace taptail {
namespace {

constexpr float kPause = 0.5f;
constexpr float kGrowSeconds = 0.5f;
constexpr engine::Vec3 kGrown{1.5f, 1.5f, 0};
constexpr engine::Vec3 kRest{1, 1, 0};
constexpr engine::Vec2 kHintArrowSize{140, 140};
// An arrow stands below what it points at, tip up.
constexpr float kArrowBelow = 120;

const std::string kArrowSprite = "Tutorial/Arrow";

}  // namespace

Level6Tutorial::Level6Tutorial()
    : HintScript("Level6Tutorial", Rule{Gate::Level, true, 0.85f, -7}) {}

void Level6Tutorial::Start() {
    HintScript::Start();
    if (!scoinText) scoinText = scene().Find(GUIController::ScoinTextName);
    // The arrow hangs on the tutorial canvas and not on the panel, so it has to be hidden
    // separately in PointAtMenu.
    engine::Image& arrow =
        PopupLayout::Picture(TutorialCanvas::Get(engine()), "Level6TutorialArrowCoin", kArrowSprite,
                             {0, 0}, kHintArrowSize);
    arrow.raycastTarget = false;
    arrow.gameObject().SetActive(false);
    arrowCoin = &arrow.gameObject();
}

void Level6Tutorial::PointAtCoins() {
    if (!arrowCoin) return;
    // Without a counter the arrow stands at the canvas centre, since positions are measured from
    // there.
    engine::Vec2 at{0, 0};
    if (scoinText)
        at = TutorialCanvas::FromElement(engine(), *scoinText) - engine::Vec2{0, kArrowBelow};
    if (auto* rect = arrowCoin->GetComponent<engine::RectTransform>()) rect->anchoredPosition = at;
    arrowCoin->SetActive(true);
}

void Level6Tutorial::Arm() {
    // Passing true leaves WasPlayedTutorial set, so arming this hint does not wake the scripts
    // gated on the first steps.
    ArmUnless(UserData::Instance().CompleteToolkitTutorial(), true);
}

bool Level6Tutorial::MayShow() const {
    // With no active monster on the board, contact with the trigger does not show the hint.
    return !ActiveWithTag(Settings::MonsterTag).empty();
}

void Level6Tutorial::OnShow() {
    if (engine::GlobalClock* root = engine().clocks().Get(GameClocks::Root))
        root->SetLocalTimeScale(0);
    if (Common* common = Common::ShareInstance()) common->isGameTutorial = false;
    // The callback holds a Ref and tests it, because the script may be gone by the time the delay
    // ends.
    engine::Ref<Level6Tutorial> self(this);
    engine().tweens().DelayedCall(TutorialPanel::kFadeSeconds + kPause, [self] {
        if (self) self->CountCoins();
    });
}

void Level6Tutorial::CountCoins() {
    engine::TweenManager& tweens = engine().tweens();
    PointAtCoins();
    // Read once as the base of the count: from 50, the value runs to 250 over two seconds.
    const int from = UserData::Instance().EarnScoin();
    engine::Sequence& sequence = tweens.CreateSequence();
    if (scoinText) sequence.Append(tweens.Scale(*scoinText, kGrown, kGrowSeconds));
    sequence.Append(tweens
                        .Value(static_cast<float>(from), static_cast<float>(from + kGift),
                               kCountSeconds,
                               [](float value) {
                                   // Writes the running total, not an increment, so repeated or
                                   // skipped frames cannot change the final sum. Rounding matters
                                   // because the tween's float may fall just short of a whole
                                   // number.
                                   if (auto* stats = StatsManager::Instance())
                                       stats->SetEarnScoin(static_cast<int>(std::lround(value)));
                               })
                        .SetEase(engine::Ease::OutSine));
    // Growing, counting and shrinking follow one another, 0.5 + 2 + 0.5 seconds; without a counter
    // only the two seconds of counting remain.
    if (scoinText) sequence.Append(tweens.Scale(*scoinText, kRest, kGrowSeconds));
    engine::Ref<Level6Tutorial> self(this);
    sequence.OnComplete([self] {
        if (self) self->PointAtMenu();
    });
}

// Dismisses the panel directly, with no callback, instead of through HintScript's Dismiss, which
// would resume the board while the player still has to use the menu. If the panel is gone, the
// toolkit tutorial is not started.
void Level6Tutorial::PointAtMenu() {
    if (arrowCoin) arrowCoin->SetActive(false);
    if (!tutorial) return;
    // The words slide away and the dimming lifts so the menu is in sight.
    tutorial->Dismiss(rule().slide, nullptr);
    if (ToolkitManager* toolkits = ToolkitManager::Instance()) toolkits->StartToolkitTutorial();
}

}  // namespace taptail
