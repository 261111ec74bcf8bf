/*
 * Moves a monster round a circle by turning its offset from the centre a little each frame and
 * placing it at centre plus offset. Sprite and offset turn by the same angle, so the same side
 * keeps facing the centre.
 */
#include "game/board/MonsterCircleController.h"

#include "engine/scene/GameObject.h"

namespace taptail {

void MonsterCircleController::Start() {
    originalPosition = transform().position();
    originalRotation = transform().rotationZ();
    FindCentre();
}

void MonsterCircleController::FindCentre() {
    center = transform().position() + MonsterMotion::Toward(direction, radius);
    v = transform().position() - center;
}

void MonsterCircleController::Update() {
    if (RunIsStopped() || !SnakeIsOut()) return;
    // At -65 degrees per second, a step of 0.1 s turns it by -6.5 degrees.
    const float angle = degreesPerSecond * time().deltaTime();
    // Carried round the centre, its heading turning with it.
    v = MonsterMotion::Rotate(v, angle);
    transform().SetPosition(center + v);
    transform().RotateZ(angle);
}

void MonsterCircleController::OnSnakeHit() {
    PlaySound(SoundID::Bee);
}

void MonsterCircleController::ResetMonster() {
    // The place must be restored before FindCentre, which measures from where the monster stands.
    transform().SetPosition(originalPosition);
    transform().SetRotationZ(originalRotation);
    FindCentre();
}

}  // namespace taptail
