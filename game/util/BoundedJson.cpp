/*
 * Parses text through a callback that aborts by exception as soon as a container opens too deep.
 */
#include "game/util/BoundedJson.h"

#include <string>

namespace taptail {

nlohmann::json BoundedJson::Parse(std::string_view text, int maxDepth) {
    using Event = nlohmann::json::parse_event_t;
    const auto limit = [maxDepth](int depth, Event event, nlohmann::json&) {
        // The outermost container reports depth 0, so with maxDepth 2 the third "[" of "[[["
        // throws.
        if ((event == Event::object_start || event == Event::array_start) && depth >= maxDepth)
            throw TooDeep("arrays and objects nest more than " + std::to_string(maxDepth) +
                          " levels deep");
        return true;
    };
    return nlohmann::json::parse(text.begin(), text.end(), limit);
}

}  // namespace taptail
