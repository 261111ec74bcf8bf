/*
 * Turns a layer name into its index in a fixed list by linear search.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

namespace engine {

const std::vector<std::string>& SortingLayers::Names() {
    static const std::vector<std::string> names = {"Background", "Default", "Board", "Items",
                                                   "Snake",      "Effects", "Light", "UI"};
    return names;
}

int SortingLayers::IndexOf(std::string_view layer) {
    const auto& names = Names();
    auto found = std::find(names.begin(), names.end(), layer);
    // An unknown name yields 1, the index of "Default"; without that entry the result would be one
    // past the end.
    if (found == names.end()) found = std::find(names.begin(), names.end(), "Default");
    return static_cast<int>(found - names.begin());
}

}  // namespace engine
