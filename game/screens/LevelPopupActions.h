#pragma once

#include <string>

namespace taptail {

// Where the level popups' buttons lead.
class LevelPopupActions {
  public:
    LevelPopupActions() = delete;

    // Changes scene behind the fade.
    static void LoadScene(const std::string& name);
};

}  // namespace taptail
