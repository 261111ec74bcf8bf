/*
 * Shows a toolkit's price and passes taps on to the manager.
 */
#include "game/boosters/Toolkit.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/boosters/ToolkitManager.h"
#include "game/screens/UiSound.h"

namespace taptail {

void Toolkit::OnEnable() {
    // The label is written on enabling, so a cost changed later shows at the next enable.
    if (price) price->SetText(std::to_string(cost));
}

void Toolkit::OnClick() {
    if (ToolkitManager* manager = ToolkitManager::Instance()) manager->OnToolkitClick(type, cost);
    PlayUiSound(SoundID::ButtonOpen);
}

}  // namespace taptail
