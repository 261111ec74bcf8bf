#include "game/core/GameManager.h"

#include "engine/core/Engine.h"
#include "game/core/Common.h"
#include "game/progress/UserData.h"
#include "game/screens/SoundManager.h"

namespace taptail {

void GameManager::Awake() {
    if (!instance_) instance_ = this;
}

void GameManager::ReduceLife() {
    Common* common = Common::ShareInstance();
    if (!common || common->isCantMove) return;
    common->isCantMove = true;
    common->teleportCount = 0;
    UserData& record = UserData::Instance();
    record.SetDied(record.Died() + 1);
    record.Save();
    common->life += 1;
    lastTimeDie = static_cast<float>(engine().time().time);
    if (auto* sound = SoundManager::Instance()) sound->PlaySound(SoundID::SnakeDamage, SoundType::Replace, 0);
    if (auto* sound = SoundManager::Instance()) sound->PlaySound(SoundID::Punch, SoundType::Replace, 0);
    if (!common->isSurvivalSnake) {
        OnGameOver();
        if (auto* sound = SoundManager::Instance()) sound->PlaySound(SoundID::LoseGame, SoundType::Replace, 0);
    }
}

void GameManager::OnGameOver() {
    if (Common* common = Common::ShareInstance()) common->isGameOver = true;
}

}  // namespace taptail
