#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The project's sorting layers, back to front. Renderers on a layer not in
// the list draw with "Default".
class SortingLayers {
  public:
    static const std::vector<std::string>& Names();
    static int IndexOf(std::string_view layer);
};

}  // namespace engine
