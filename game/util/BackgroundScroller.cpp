/*
 * Drives a texture offset from the engine clock rather than by adding steps, so frame length
 * leaves no drift. Start saves the material's offset before Update first overwrites it, and
 * OnDisable writes that saved value back. The calls share the renderer found in Awake and do
 * nothing without it or its material.
 */
#include "game/util/BackgroundScroller.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace taptail {
namespace {

// Into [0, 1), negative values included.
float Wrap01(double value) {
    // Floor rounds down, so -0.25 becomes -0.25 + 1 = 0.75.
    const float wrapped = static_cast<float>(value - std::floor(value));
    // Rounding to float can land a value just under 1 on 1 itself.
    return wrapped < 1 ? wrapped : 0;
}

}  // namespace

engine::Vec2 BackgroundScroller::OffsetAt(double seconds, float scrollSpeed) {
    const double x = seconds * scrollSpeed;
    // At 25 s and speed 0.5, x is 12.5, giving offsets 0.5 and 0.25.
    return {Wrap01(x), Wrap01(x / 10)};
}

void BackgroundScroller::Awake() {
    renderer = gameObject().GetComponent<engine::MeshRenderer>();
    if (!renderer || !renderer->sharedMaterial)
        engine::Log::Error("BackgroundScroller on " + gameObject().name() +
                           ": no mesh renderer with a material to scroll");
}

void BackgroundScroller::Start() {
    if (renderer && renderer->sharedMaterial)
        savedOffset = renderer->sharedMaterial->mainTextureOffset;
}

void BackgroundScroller::Update() {
    if (renderer && renderer->sharedMaterial)
        renderer->sharedMaterial->mainTextureOffset = OffsetAt(engine().time().time, scrollSpeed);
}

void BackgroundScroller::OnDisable() {
    // savedOffset is empty until Start has run, and then the material is left alone.
    if (renderer && renderer->sharedMaterial && savedOffset)
        renderer->sharedMaterial->mainTextureOffset = *savedOffset;
}

}  // namespace taptail
