#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/boosters/ToolkitType.h"
#include "game/screens/PopupAnim.h"

namespace taptail {

// "Use this toolkit for {0} Coins?": Confirm charges the scoin, closes the
// in-level menu (resuming the board) and then runs the toolkit's effect;
// Cancel closes it with the menu still open; Help opens the toolkit's help
// over it. During the toolkit tutorial only Confirm acts, and it completes
// the tutorial. The balance was checked when the toolkit was tapped.
class PopupToolkitConfirm : public PopupAnim {
  public:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> messageText;
    std::function<void()> _callback;
    engine::Ref<engine::GameObject> tutorialToolkit;
    int cost = 0;
    ToolkitType _type = ToolkitType::TOOLKIT_REVERSE_FOOD;
    bool isBtnClicked = false;

    void SetText(int value, ToolkitType type);
    void ShowTutorial(bool enable);
    void Confirm();
    void Cancel();
    void Help();

  protected:
    void OnEnable() override;
    void OnCloseButton() override { Cancel(); }

  private:
    static bool IsTutorialRunning();
    void Report(const std::string& action) const;
};

}  // namespace taptail
