#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

// Draws the mesh of its object's MeshFilter with one picture (by sprite
// name; empty fills the triangles with the colour alone), sorted with the
// sprite renderers by sorting layer and order.
class MeshRenderer : public Component {
  public:
    std::string texture;
    Color color = Color::White();
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool enabled = true;
    // Null until a material is shared in.
    std::shared_ptr<Material> sharedMaterial;
};

}  // namespace engine
