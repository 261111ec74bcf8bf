#pragma once

#include <map>
#include <string>

#include "engine/render/Sprite.h"

namespace taptail {

// The geometry of the shipped pictures by resource name ("UI/Digits/7"),
// read from their SVG files on first use: size, border, pivot at the centre.
// Layout code asks here; the pixels themselves come from the drawing atlas.
class GameSprites {
  public:
    // A missing or unreadable picture logs once and gives a sprite without
    // texture that keeps the name.
    static const engine::Sprite& Get(const std::string& name);

    // Whether the picture ships (without reading or logging anything).
    static bool Exists(const std::string& name);

    static std::string Directory();

  private:
    static std::map<std::string, engine::Sprite>& Cache();
};

}  // namespace taptail
