#include "game/screens/PopupMessage.h"

namespace taptail {

void PopupMessage::SetText(const std::string& titleText, const std::string& message) {
    if (title) title->SetText(titleText);
    if (messageText) messageText->SetText(message);
}

bool PopupMessage::RunAndClose(const Callback& action) {
    if (!ClaimButtonClick()) return false;
    // A copy: the action may open this popup again and replace its actions.
    if (Callback run = action) run();
    DeactivePopupAnim(gameObject());
    return true;
}

}  // namespace taptail
