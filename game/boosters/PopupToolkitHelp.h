#pragma once

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Text.h"
#include "game/boosters/ToolkitType.h"
#include "game/screens/PopupAnim.h"

namespace taptail {

// A toolkit's name over a small animated scene of what it does. Opens on
// top of the confirm popup, which stays open beneath it.
class PopupToolkitHelp : public PopupAnim {
  public:
    engine::Prefab reverseHelp, immortalHelp, monsterHunterHelp, shieldHelp, starEaterHelp,
        starFragmentEaterHelp, survivalHelp, timeFreezeHelp, timeSlowHelp;
    engine::Ref<engine::Text> title;
    // Where the help scene is shown.
    engine::Ref<engine::GameObject> tutorialImage;
    engine::Ref<engine::GameObject> currentHelp;
    bool isBtnClicked = false;

    static constexpr float kShowSeconds = 1.0f;
    static constexpr float kHideSeconds = 0.5f;

    void SetText(ToolkitType type);
    void ShowHelp(const engine::Prefab& helpTemplate);
    void HideHelp();
    void Cancel();

  protected:
    void OnEnable() override;
    void OnCloseButton() override { Cancel(); }

  private:
    const engine::Prefab* TemplateOf(ToolkitType type) const;
};

}  // namespace taptail
