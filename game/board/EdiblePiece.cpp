/*
 * Remembers a piece's starting scale and position, and runs the routine that draws it into a
 * snake's head once Swallow is called. ResetFood stops that routine first and then restores what
 * Start saved, so Start must have run before a reset.
 */
#include "game/board/EdiblePiece.h"

#include "engine/core/Engine.h"
#include "game/board/BoardMath.h"
#include "game/core/Common.h"

namespace taptail {

using engine::Vec3;

void EdiblePiece::Start() {
    originalScale = transform().localScale();
    originalPos = transform().position().xy();
}

void EdiblePiece::ResetFood() {
    // A swallow still under way would switch the piece off again.
    StopAllRoutines();
    isEaten = false;
    transform().SetLocalScale(originalScale);
    transform().SetPosition({originalPos.x, originalPos.y, 0});
    gameObject().SetActive(true);
}

void EdiblePiece::Swallow(engine::GameObject& head, float factor) {
    StartRoutine(SwallowInto(&head, factor));
}

engine::Routine EdiblePiece::SwallowInto(engine::Ref<engine::GameObject> head, float factor) {
    isEaten = true;
    for (;;) {
        const Common* common = Common::ShareInstance();
        const bool stopped = !common || common->isCantMove;
        // Each frame covers a fraction of what is left, so the scale nears zero without landing on
        // it: with t = 0.1 it goes 1, 0.9, 0.81. The approximate test ends the loop. A vanished
        // head or a halted game switches the piece off at once.
        if (!head || stopped || BoardMath::Approximately(transform().localScale(), Vec3{})) {
            gameObject().SetActive(false);
            co_return;
        }
        // The same fraction every frame, whatever the frame rate.
        const float t = BoardMath::Clamp01(factor * engine().time().fixedDeltaTime);
        transform().SetLocalScale(Vec3::Lerp(transform().localScale(), Vec3{}, t));
        // The mouth is read anew each frame because the head keeps moving and turning.
        const engine::Transform& mouth = head->transform();
        const Vec3 target = mouth.position() + Vec3(mouth.up() * kMouthDistance);
        Vec3 position = Vec3::Lerp(transform().position(), target, t);
        position.z = 0;
        transform().SetPosition(position);
        co_await engine::NextFrame{};
    }
}

}  // namespace taptail
