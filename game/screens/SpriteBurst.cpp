/*
 * Runs a scale tween, an alpha tween and a timed removal side by side, all started in Start and
 * all lasting duration, so the object goes when it has fully grown and faded.
 */
#include "game/screens/SpriteBurst.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"

namespace taptail {

void SpriteBurst::Start() {
    engine::GameObject& object = gameObject();
    object.transform().SetLocalScale(engine::Vec3{startScale, startScale, 1});
    engine::TweenManager& tweens = engine().tweens();
    tweens.Scale(object, {endScale, endScale, 1}, duration).SetEase(engine::Ease::OutSine);
    if (auto* renderer = object.GetComponent<engine::SpriteRenderer>()) {
        // The callback runs on later frames, so it holds a checked reference and skips the fade
        // once the renderer is gone.
        const engine::Ref<engine::SpriteRenderer> sprite(*renderer);
        tweens.Value(
            1, 0, duration,
            [sprite](float alpha) {
                if (sprite) sprite->color.a = alpha;
            },
            renderer);
    }
    StartRoutine(DestroyLater());
}

engine::Routine SpriteBurst::DestroyLater() {
    co_await engine::WaitForSeconds{duration};
    scene().Destroy(gameObject());
}

}  // namespace taptail
