#pragma once

#include "engine/scene/Prefab.h"

namespace taptail {

// The level start, level finished and game-over popups, built with the
// shared popup look and carrying their controllers, buttons wired.
class LevelPopupTemplates {
  public:
    LevelPopupTemplates() = delete;

    // "PopupPlayLevel": level title, three stars, best score, Play and close.
    static engine::Prefab PlayLevel();
    // "PopupFinishLevel": stars, score, the chapter's food and the scoin it
    // becomes, replay and next (hidden until the counting ends), share.
    static engine::Prefab FinishLevel();
    // "MenuGameOver", tagged "MenuPopup": a line of cheer, replay and map.
    static engine::Prefab GameOver();
};

}  // namespace taptail
