/*
 * Keeps one endless game going in a single scene. Start creates the snake from the chosen template
 * and lays it out; a crash (ReduceLife) and a full board (OnBoardFull) both end in OnGameOver,
 * which records the score and then opens the popup. The popup's callback leads to ResetGame, which
 * puts the same snake pieces back rather than creating new ones. The flags in the shared Common
 * keep the order: isCantMove stops a second crash from counting, and isGameOver stops a second
 * ending.
 */
#include "game/core/GameManagerSurvival.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "game/board/BoardElement.h"
#include "game/core/Common.h"
#include "game/core/LevelOpening.h"
#include "game/core/MySnake.h"
#include "game/core/Settings.h"
#include "game/core/SnakeSegment.h"
#include "game/core/SnakeTemplates.h"
#include "game/progress/UserData.h"
#include "game/screens/PopupGameOverController.h"
#include "game/screens/PopupManager.h"
#include "game/screens/StringConstrain.h"
#include "game/util/ObjectPool.h"
#include "game/util/SceneObjectHelper.h"

namespace taptail {

GameManagerSurvival::GameManagerSurvival() : snakeHolderList{SnakeTemplates::SnakeHolder()} {}

GameManagerSurvival* GameManagerSurvival::Instance() {
    // Null when the current manager is of another type, so a caller has to check the result.
    return dynamic_cast<GameManagerSurvival*>(GameManager::Instance());
}

engine::Vec3 GameManagerSurvival::GetParentDirection(float rotationZ) {
    return SnakeSegment::GetParentDirection(rotationZ);
}

void GameManagerSurvival::Start() {
    const int skin = UserData::Instance().SelectedSkinIndex();
    // An index outside the list falls back to the first template: with the constructor's single
    // entry, skin 2 gives index 0. An empty list leaves snakeHolder as it was.
    if (!snakeHolderList.empty())
        snakeHolder = snakeHolderList[skin >= 0 && skin < static_cast<int>(snakeHolderList.size())
                                          ? static_cast<std::size_t>(skin)
                                          : 0];
    snakeHead = LevelOpening::CreateSnake(scene(), snakeHolder, true);
    if (snakeHead) {
        if (!midSegment) midSegment = scene().Find(Settings::SnakeMidSegment);
        if (!lastSegment) lastSegment = scene().Find(Settings::SnakeLastSegment);
    }
    LayOutSnake();
    ShowBestScore();
    if (auto* popups = PopupManager::Instance()) popups->ShowTapToPlay();
    PlayLevelMusic();
}

void GameManagerSurvival::LayOutSnake() {
    if (!snakeHead || !midSegment || !lastSegment) return;
    engine::Transform& head = snakeHead->transform();
    // The rotation has to come first, since up() and the behind-offset are read from it. With a
    // spacing of 0.3 the head lands at (0, 0.3), the middle piece at (0, 0) and the last at (0,
    // -0.3).
    head.SetRotationZ(static_cast<float>(Settings::Direction::Up));
    const engine::Vec2 up = head.up() * Settings::SnakeComponentSpace;
    head.SetLocalPosition({up.x, up.y, head.localPosition().z});
    const engine::Vec3 behind = GetParentDirection(head.rotationZ());
    midSegment->transform().SetRotationZ(head.rotationZ());
    midSegment->transform().SetPosition(head.position() + behind);
    lastSegment->transform().SetRotationZ(head.rotationZ());
    lastSegment->transform().SetPosition(midSegment->transform().position() + behind);
}

void GameManagerSurvival::ReduceLife() {
    Common* common = Common::ShareInstance();
    if (!common || common->isCantMove || common->isGameOver) return;
    common->isCantMove = true;
    StopCornerAnim();
    snakeGhost = LevelOpening::Crash(engine(), snakeHead.Get());
    BoardElement::PlaySound(SoundID::SnakeDamage);
    BoardElement::PlaySound(SoundID::Punch);
    // Sets isGameOver at once, so InputController::IsPlaying returns before its branch that resets
    // the board on a tap; the next run waits for the popup's callback.
    OnGameOver();
    BoardElement::PlaySound(SoundID::LoseGame);
}

void GameManagerSurvival::OnBoardFull() {
    Common* common = Common::ShareInstance();
    if (!common || common->isGameOver) return;
    common->isCantMove = true;
    // Set before OnGameOver, which hands it to the popup as the kind of ending.
    isBoardFull = true;
    OnGameOver();
    BoardElement::PlaySound(SoundID::WinGame);
}

void GameManagerSurvival::OnGameOver() {
    Common* common = Common::ShareInstance();
    if (!common) return;
    common->isGameOver = true;
    // Must precede the popup, which reads the stored best: with a best of 12 and a score of 15, it
    // is given 15 for both. An equal score saves nothing.
    RecordBestScore();
    PopupManager* popups = PopupManager::Instance();
    if (!popups) return;
    popups->OpenPopupGameOver();
    engine::GameObject* popup = popups->popupObject(Settings::PopupGameOver);
    if (auto* controller = popup ? popup->GetComponent<PopupGameOverController>() : nullptr) {
        // The callback may outlive this manager, so it holds a Ref and tests it instead of
        // capturing a bare this.
        engine::Ref<GameManagerSurvival> self(this);
        controller->ShowSurvivalResult(common->score, UserData::Instance().BestSurvivalScore(),
                                       isBoardFull, [self] {
                                           if (self) self->ResetGame();
                                       });
    }
}

void GameManagerSurvival::RecordBestScore() {
    const Common* common = Common::ShareInstance();
    UserData& record = UserData::Instance();
    if (!common || common->score <= record.BestSurvivalScore()) return;
    record.SetBestSurvivalScore(common->score);
    record.Save();
    ShowBestScore();
}

void GameManagerSurvival::ShowBestScore() {
    if (bestScoreText)
        bestScoreText->SetText(
            StringConstrain::BestScoreFormat(UserData::Instance().BestSurvivalScore()));
}

void GameManagerSurvival::ResetGame() {
    Common* common = Common::ShareInstance();
    if (!common) return;
    if (auto* popups = PopupManager::Instance()) popups->ShowTapToPlay();
    for (const auto& corner : snakeCornerList)
        if (corner) scene().Destroy(*corner);
    snakeCornerList.clear();
    if (snakeGhost) {
        if (ObjectPool* pool = ObjectPool::instance()) pool->PoolObject(*snakeGhost);
        // Drops the reference once the ghost is back in the pool, so a later reset can't return
        // the same object twice.
        snakeGhost.Reset();
    }
    if (snakeHead) {
        if (auto* snake = snakeHead->GetComponent<MySnake>()) snake->ResetSnake();
        SceneObjectHelper::SetAnimatorTrigger(snakeHead.Get(), Settings::SnakeResetTrigger);
    }
    LayOutSnake();
    common->ResetRun();
    // The run ended with the popup: the new one is not over.
    common->isGameOver = false;
    isBoardFull = false;
}

}  // namespace taptail
