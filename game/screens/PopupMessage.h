#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/screens/PopupAnim.h"

namespace taptail {

// What the notice and the confirmation share: a title, a message and
// buttons that run an optional action and close.
class PopupMessage : public PopupAnim {
  public:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> messageText;

    void SetText(const std::string& titleText, const std::string& message);

  protected:
    // Once per showing: runs the action (if any), then starts the close
    // animation. False when a button already fired.
    bool RunAndClose(const Callback& action);
};

}  // namespace taptail
