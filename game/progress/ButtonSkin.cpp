/*
 * Records whether a catalogue entry is selected and switches its highlight object, if it has one,
 * to match.
 */
#include "game/progress/ButtonSkin.h"

#include "engine/log/Log.h"

namespace taptail {

void ButtonSkin::SetSelected(bool selected) {
    isSelected = selected;
    if (selectedBG) selectedBG->SetActive(selected);
    engine::Log::Info(std::string("Selected: ") + (selected ? "True" : "False"));
}

}  // namespace taptail
