#pragma once

#include "engine/math/Vector.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
}

namespace taptail {

// Base of the components drawn as a mesh: the object also carries a
// MeshFilter (the geometry) and a MeshRenderer (picture, colour, sorting).
// Each setter pushes its value to the renderer when there is one;
// Validate() rebuilds everything, geometry included, after direct edits.
class MeshBehaviour : public engine::Component {
  public:
    const engine::Sprite& Sprite() const { return _sprite; }
    void SetSprite(engine::Sprite sprite);
    engine::Color Color() const { return _color; }
    void SetColor(engine::Color color);
    // Index into the engine's sorting layers; one past the list falls back
    // to "Default" with a log line.
    int SortingLayerIndex() const { return _sortingLayerIndex; }
    void SetSortingLayerIndex(int index);
    int SortingOrder() const { return _orderInLayer; }
    void SetSortingOrder(int order);

    void Validate() { Rebuild(); }
    // The object's mesh, made (named after the component's class) when its
    // filter has none; null without a MeshFilter.
    engine::Mesh* GetMesh();

  protected:
    // Pushes picture, colour and sorting to the renderer; subclasses extend
    // it with their geometry.
    virtual void Rebuild();

  private:
    engine::MeshRenderer* Renderer() const;
    void PushTexture(engine::MeshRenderer& renderer) const;
    void PushSortingLayer(engine::MeshRenderer& renderer) const;

    engine::Sprite _sprite;
    engine::Color _color = engine::Color::White();
    int _sortingLayerIndex = 0;
    int _orderInLayer = 0;
};

}  // namespace taptail
