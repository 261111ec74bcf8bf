#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelImage.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace render_test {

// A portrait board camera at the world origin: 2.7 x 4.8 units on 540 x 960
// pixels, so 200 pixels per world unit and the origin at pixel (270, 480).
inline engine::Camera& AddBoardCamera(engine::Engine& e) {
    engine::GameObject& object = e.scene().CreateObject("Main Camera");
    object.SetTag("MainCamera");
    auto& camera = object.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(2.4f);
    camera.SetPixelSize(540, 960);
    return camera;
}

inline engine::SpriteRenderer& AddSprite(engine::Engine& e, const std::string& name,
                                         const std::string& sprite, const std::string& layer,
                                         int order, engine::Vec3 position = {}) {
    engine::GameObject& object = e.scene().CreateObject(name);
    object.transform().SetPosition(position);
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.sortingLayerName = layer;
    renderer.sortingOrder = order;
    return renderer;
}

// A flat-coloured picture of w x h pixels, 0xRRGGBBAA.
inline engine::PixelImage Solid(int w, int h, std::uint32_t rgba) {
    return {w, h, rgba};
}

}  // namespace render_test
