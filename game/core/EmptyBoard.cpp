/*
 * Assembles the least a snake needs to run: clocks, level state, a segment pool and the snake
 * itself. Build creates them in the engine's current scene, and Pieces then walks the finished
 * chain.
 */
#include "game/core/EmptyBoard.h"

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "game/boosters/GameClocks.h"
#include "game/core/Common.h"
#include "game/core/GameManager.h"
#include "game/core/MySnake.h"
#include "game/core/Settings.h"
#include "game/core/SnakeSegment.h"
#include "game/core/SnakeTemplates.h"
#include "game/util/ObjectPool.h"
#include "game/util/SceneObjectHelper.h"

namespace taptail {

EmptyBoard EmptyBoard::Build(engine::Engine& engine) {
    engine::Scene& scene = engine.scene();
    GameClocks::Declare(engine.clocks());
    EmptyBoard board;
    engine::GameObject& level = scene.CreateObject("Level");
    board.common = &level.AddComponent<Common>();
    level.AddComponent<GameManager>();
    auto& pool = scene.CreateObject("Pool").AddComponent<ObjectPool>();
    pool.templates = {SnakeTemplates::SnakeSegment()};
    pool.amountToBuffer = {8};
    engine::GameObject& holder = scene.Instantiate(SnakeTemplates::SnakeHolder());
    // The holder template must contain an object named Settings::SnakeHead, as the result is used
    // unchecked. The pointers handed out belong to scene objects and are valid only as long as
    // those live.
    board.snake =
        SceneObjectHelper::FindInChildren(holder, Settings::SnakeHead)->GetComponent<MySnake>();
    return board;
}

// Follows prevSegment from the head's own segment until it is null. It needs the snake set by
// Build.
std::vector<SnakeSegment*> EmptyBoard::Pieces() const {
    std::vector<SnakeSegment*> pieces;
    for (SnakeSegment* piece = snake->segment.Get(); piece; piece = piece->prevSegment.Get())
        pieces.push_back(piece);
    return pieces;
}

}  // namespace taptail
