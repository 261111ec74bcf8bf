#pragma once

#include <optional>
#include <string>

#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"

namespace engine {

// What the root element of a sprite's SVG file says about it: its size in
// authored pixels and, for nine-cell frames, its border written as
// data-border="left bottom right top" in the same pixels.
struct SvgHeader {
    // Guards against absurd sizes written in a file: no sprite needs more.
    static constexpr float kMaxPixels = 2048;

    Vec2 size;
    SpriteBorder border;

    // Empty when the root element has no usable width and height; a border
    // that is malformed or does not fit inside the picture is ignored.
    static std::optional<SvgHeader> Parse(const std::string& svg);
    // Reads the file; empty when it cannot be read or parsed.
    static std::optional<SvgHeader> Read(const std::string& path);
};

}  // namespace engine
