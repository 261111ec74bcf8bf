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
#include "game/core/Common.h"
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
constexpr engine::Vec2 kArrowSize{140, 140};
// An arrow stands below what it points at, tip up.
constexpr float kArrowBelow = 120;

const std::string kArrowSprite = "Tutorial/Arrow";

}  // namespace

Level6Tutorial::Level6Tutorial()
    : HintScript("Level6Tutorial", Rule{Gate::Level, true, 0.85f, -7}) {}

void Level6Tutorial::Start() {
    HintScript::Start();
    if (!scoinText) scoinText = scene().Find(kScoinTextName);
    if (!menuButton) menuButton = scene().Find(kMenuButtonName);
    arrowCoin = &MakeArrow("Level6TutorialArrowCoin");
    arrow = &MakeArrow("Level6TutorialArrowMenu");
}

engine::GameObject& Level6Tutorial::MakeArrow(const std::string& name) {
    engine::Image& image =
        PopupLayout::Picture(TutorialCanvas::Get(engine()), name, kArrowSprite, {0, 0}, kArrowSize);
    image.raycastTarget = false;
    image.gameObject().SetActive(false);
    return image.gameObject();
}

void Level6Tutorial::PointAt(engine::GameObject& pointer,
                             const engine::Ref<engine::GameObject>& target) {
    engine::Vec2 at{0, 0};
    if (target) at = TutorialCanvas::FromElement(engine(), *target) - engine::Vec2{0, kArrowBelow};
    if (auto* rect = pointer.GetComponent<engine::RectTransform>()) rect->anchoredPosition = at;
    pointer.SetActive(true);
}

void Level6Tutorial::Arm() {
    ArmUnless(UserData::Instance().CompleteToolkitTutorial(), true);
}

bool Level6Tutorial::MayShow() const {
    return !ActiveWithTag(Settings::MonsterTag).empty();
}

void Level6Tutorial::OnShow() {
    if (engine::GlobalClock* root = engine().clocks().Get(GameClocks::Root))
        root->SetLocalTimeScale(0);
    if (Common* common = Common::ShareInstance()) common->isGameTutorial = false;
    engine::Ref<Level6Tutorial> self(this);
    engine().tweens().DelayedCall(TutorialPanel::kFadeSeconds + kPause, [self] {
        if (self) self->CountCoins();
    });
}

void Level6Tutorial::CountCoins() {
    engine::TweenManager& tweens = engine().tweens();
    if (arrowCoin) PointAt(*arrowCoin, scoinText);
    const int from = UserData::Instance().EarnScoin();
    engine::Sequence& sequence = tweens.CreateSequence();
    if (scoinText) sequence.Append(tweens.Scale(*scoinText, kGrown, kGrowSeconds));
    sequence.Append(tweens
                        .Value(static_cast<float>(from), static_cast<float>(from + kGift),
                               kCountSeconds,
                               [](float value) {
                                   if (auto* stats = StatsManager::Instance())
                                       stats->SetEarnScoin(static_cast<int>(std::lround(value)));
                               })
                        .SetEase(engine::Ease::OutSine));
    if (scoinText) sequence.Append(tweens.Scale(*scoinText, kRest, kGrowSeconds));
    engine::Ref<Level6Tutorial> self(this);
    sequence.OnComplete([self] {
        if (self) self->PointAtMenu();
    });
}

void Level6Tutorial::PointAtMenu() {
    if (arrowCoin) arrowCoin->SetActive(false);
    if (!tutorial) return;
    // The words slide away and the dimming lifts so the menu is in sight.
    tutorial->Dismiss(rule().slide, nullptr);
    if (arrow) PointAt(*arrow, menuButton);
}

void Level6Tutorial::Update() {
    if (!isShowed || !UserData::Instance().CompleteToolkitTutorial()) return;
    if (arrow) arrow->SetActive(false);
    if (tutorial && tutorial->isShown()) tutorial->gameObject().SetActive(false);
}

}  // namespace taptail
