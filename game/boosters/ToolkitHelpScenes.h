#pragma once

#include "engine/scene/Prefab.h"
#include "game/boosters/ToolkitType.h"

namespace taptail {

// The help popup's animated scenes, one per toolkit, each showing in a few
// seconds what the toolkit does on a board.
class ToolkitHelpScenes {
  public:
    ToolkitHelpScenes() = delete;

    static constexpr float kWidth = 640;
    static constexpr float kHeight = 420;

    static engine::Prefab For(ToolkitType type);
};

}  // namespace taptail
