/*
 * Builds the star row of a popup and plays its fill animation. Build gives each star image an
 * animator running the shared Controller, and Show later finds those animators by child name and
 * fires their trigger. StarNames ties the two together: a star is created and looked up under the
 * same name.
 */
#include "game/screens/StarDisplay.h"

#include <algorithm>
#include <array>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/Settings.h"
#include "game/screens/PopupLayout.h"
#include "game/util/SceneObjectHelper.h"

namespace taptail {
namespace {

// Built on the first call, after which callers share the one array.
const std::array<std::string, 3>& StarNames() {
    static const std::array<std::string, 3> names{Settings::StarUI1, Settings::StarUI2,
                                                  Settings::StarUI3};
    return names;
}

}  // namespace

void StarDisplay::Show(engine::GameObject* starUIs, int stars) {
    if (!starUIs) return;
    // A count of 5 lights three stars and -1 lights none.
    const int shown = std::clamp(stars, 0, static_cast<int>(StarNames().size()));
    for (int i = 0; i < shown; ++i) {
        auto* animator =
            SceneObjectHelper::GetComponentInChildren<engine::Animator>(*starUIs, StarNames()[i]);
        // A missing star or animator is skipped, and the remaining stars are still triggered.
        if (animator) animator->SetTrigger(Settings::ShowStarTrigger);
    }
}

std::shared_ptr<const engine::AnimatorController> StarDisplay::Controller() {
    // Made once and handed out as shared, read-only data, so all stars use one controller.
    static const auto controller = [] {
        auto made = std::make_shared<engine::AnimatorController>();
        made->states = {engine::AnimatorState::Looping("Empty", 1, {kEmptySprite}),
                        engine::AnimatorState::Once("Shown", 0.2f, {}, {kFilledSprite})};
        // No transition leads back out of "Shown", so a star cannot be emptied by a trigger.
        made->transitions = {
            engine::AnimatorTransition::OnTrigger("Empty", "Shown", Settings::ShowStarTrigger)};
        return std::shared_ptr<const engine::AnimatorController>(std::move(made));
    }();
    return controller;
}

engine::GameObject& StarDisplay::Build(engine::GameObject& parent, float starSize, float y) {
    engine::GameObject& row =
        PopupLayout::Element(parent, "StarUIs", {0, y}, {starSize * 3, starSize});
    for (std::size_t i = 0; i < StarNames().size(); ++i) {
        // The middle star sits a little higher, as on the map.
        const float x = (static_cast<float>(i) - 1) * starSize;
        const float lift = i == 1 ? starSize * 0.15f : 0;
        engine::Image& star = PopupLayout::Picture(row, StarNames()[i], kEmptySprite, {x, lift},
                                                   {starSize, starSize});
        star.gameObject().AddComponent<engine::Animator>().SetController(Controller());
    }
    return row;
}

}  // namespace taptail
