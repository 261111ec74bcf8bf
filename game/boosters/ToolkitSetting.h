#pragma once

#include <vector>

#include "engine/scene/Prefab.h"

namespace taptail {

// The toolkit button templates, indexed by ToolkitType value.
struct ToolkitSetting {
    std::vector<engine::Prefab> toolkitList;
};

}  // namespace taptail
