/*
 * Keeps picture, colour and sorting as fields and copies them to the object's mesh renderer.
 * Setters store first and push afterwards, so a value set without a renderer is not lost and goes
 * out with a later Rebuild. Rebuild pushes all of them, and subclasses then fill the mesh obtained
 * from GetMesh.
 */
#include "game/util/MeshBehaviour.h"

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/log/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/GameObject.h"
#include "game/util/RendererHelper.h"
#include "game/util/TypeName.h"

namespace taptail {

engine::MeshRenderer* MeshBehaviour::Renderer() const {
    return gameObject().GetComponent<engine::MeshRenderer>();
}

void MeshBehaviour::SetSprite(engine::Sprite sprite) {
    _sprite = std::move(sprite);
    if (auto* renderer = Renderer()) PushTexture(*renderer);
}

void MeshBehaviour::SetColor(engine::Color color) {
    _color = color;
    RendererHelper::SetColor(Renderer(), _color);
}

void MeshBehaviour::SetSortingLayerIndex(int index) {
    _sortingLayerIndex = index;
    if (auto* renderer = Renderer()) PushSortingLayer(*renderer);
}

void MeshBehaviour::SetSortingOrder(int order) {
    _orderInLayer = order;
    if (auto* renderer = Renderer()) renderer->sortingOrder = _orderInLayer;
}

void MeshBehaviour::PushTexture(engine::MeshRenderer& renderer) const {
    // A sprite without texture passes an empty name, even if the sprite itself has one.
    RendererHelper::SetTexture(&renderer, _sprite.hasTexture() ? _sprite.name : std::string());
}

void MeshBehaviour::PushSortingLayer(engine::MeshRenderer& renderer) const {
    const auto& layers = engine::SortingLayers::Names();
    // Checked before indexing, which does no range check of its own. The stored index is kept, so
    // a later push tests it again.
    if (_sortingLayerIndex < 0 || _sortingLayerIndex >= static_cast<int>(layers.size())) {
        engine::Log::Error("No sorting layer " + std::to_string(_sortingLayerIndex) +
                           "; drawing on Default");
        renderer.sortingLayerName = "Default";
        return;
    }
    renderer.sortingLayerName = layers[_sortingLayerIndex];
}

void MeshBehaviour::Rebuild() {
    engine::MeshRenderer* renderer = Renderer();
    // Only the renderer values are skipped here; a subclass's override still continues with its
    // geometry.
    if (!renderer) return;
    PushTexture(*renderer);
    RendererHelper::SetColor(renderer, _color);
    PushSortingLayer(*renderer);
    renderer->sortingOrder = _orderInLayer;
}

engine::Mesh* MeshBehaviour::GetMesh() {
    auto* filter = gameObject().GetComponent<engine::MeshFilter>();
    if (!filter) return nullptr;
    // A mesh already on the filter is returned as it is, contents and name included.
    if (!filter->mesh) {
        filter->mesh = std::make_shared<engine::Mesh>();
        // typeid on the object gives its dynamic class, so an InOutSprite's mesh is named for
        // InOutSprite and not for this base.
        filter->mesh->name = TypeName::WithoutNamespace(TypeName::Demangle(typeid(*this).name()));
    }
    // The filter keeps ownership; the raw pointer is valid only while that mesh lives.
    return filter->mesh.get();
}

}  // namespace taptail
