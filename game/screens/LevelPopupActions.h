#pragma once

#include <string>

#include "game/screens/SoundID.h"

namespace taptail {

// What the level popups' buttons do beyond the popup itself.
class LevelPopupActions {
  public:
    LevelPopupActions() = delete;

    // The button sound, replacing one still playing.
    static void PlaySound(SoundID sound);
    // Changes scene behind the fade.
    static void LoadScene(const std::string& name);
};

}  // namespace taptail
