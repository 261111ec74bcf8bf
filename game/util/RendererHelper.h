#pragma once

#include <string>

#include "engine/math/Vector.h"

namespace engine {
class MeshRenderer;
}

namespace taptail {

// Sets a mesh renderer's picture (by sprite name) or colour; a missing
// renderer changes nothing.
class RendererHelper {
  public:
    static void SetTexture(engine::MeshRenderer* renderer, const std::string& texture);
    static void SetColor(engine::MeshRenderer* renderer, engine::Color color);
};

}  // namespace taptail
