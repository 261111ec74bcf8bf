#pragma once

#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"

namespace taptail {

// The back key on a screen of its own (the start screen, the map): when it
// is pressed and released with no popup up, the confirmation popup asks the
// question and the action runs on yes. A press that closes a popup does not
// ask: the popups take the key while it is held, so the question waits for
// the release of a press that began with none shown.
class BackKeyPrompt : public engine::Behaviour {
  public:
    std::string title;
    std::string message;
    std::function<void()> onConfirm;

  protected:
    void Update() override;

  private:
    // Something else has the player's attention: a popup, the activity
    // indicator or a scene change under way.
    bool IsBusy() const;

    bool armed_ = false;
};

}  // namespace taptail
