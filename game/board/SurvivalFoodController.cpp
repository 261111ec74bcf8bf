/*
 * Runs the single food of the survival board, which is moved after each bite rather than replaced.
 * A touch by the head goes to Eat, which grows the snake, scores, and asks FindFreePlace for the
 * next position. isTurnOther marks reverse food and turnRedCount counts down to it; Update picks
 * the sprite from that flag.
 */
#include "game/board/SurvivalFoodController.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/BoardElement.h"
#include "game/core/Common.h"
#include "game/core/GameManagerSurvival.h"
#include "game/core/MySnake.h"
#include "game/core/Settings.h"

namespace taptail {

void SurvivalFoodController::Start() {
    if (const engine::Camera* camera = engine().mainCamera()) {
        // Both margins come from the width, the vertical one too.
        const int width = camera->pixelWidth();
        // The division is between integers, so a width of 1085 gives a margin of 108.
        horizontalBound = static_cast<float>(width / 10);
        verticalBound = static_cast<float>(width / 10);
    }
    // Clear of the frame from the start, like every later place.
    transform().SetPosition(FindFreePlace().value_or(RandomLocation()));
    isTurnOther = false;
    turnRedCount = DrawTurnRedCount();
    Update();
}

// The sprite is chosen again on each update, so Eat only has to change the flag. Start calls this
// too, to show the right sprite at once.
void SurvivalFoodController::Update() {
    if (auto* renderer = gameObject().GetComponent<engine::SpriteRenderer>())
        renderer->sprite = isTurnOther ? reverse : food;
}

int SurvivalFoodController::DrawTurnRedCount() {
    // The integer Range leaves out its upper bound, so the + 1 is what lets 4 be drawn.
    return engine().random().Range(kMinTurnRedCount, kMaxTurnRedCount + 1);
}

engine::Vec3 SurvivalFoodController::RandomLocation() {
    const engine::Camera* camera = engine().mainCamera();
    if (!camera) return {};
    const auto width = static_cast<float>(camera->pixelWidth());
    const auto height = static_cast<float>(camera->pixelHeight());
    engine::Random& random = engine().random();
    const float x = random.Range(horizontalBound, width - horizontalBound);
    const float y = random.Range(verticalBound, height - verticalBound);
    const engine::Vec3 world = camera->ScreenToWorldPoint({x, y});
    return {world.x, world.y, 0};
}

void SurvivalFoodController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!BoardElement::IsSnakeHead(other)) return;
    Eat(other.gameObject());
}

void SurvivalFoodController::Eat(engine::GameObject& head) {
    BoardElement::SetEatTrigger(head);
    auto* snake = head.GetComponent<MySnake>();
    if (snake) snake->AddChild();
    Common* common = Common::ShareInstance();
    if (common) common->score += Settings::FoodScore;
    // Played before isTurnOther changes below, so the sound belongs to the food just eaten.
    BoardElement::PlaySound(isTurnOther ? SoundID::GetRevert : SoundID::GetFood);

    const std::optional<engine::Vec3> place = FindFreePlace();
    if (!place) {
        engine::Log::Info("The snake fills the survival board");
        if (GameManagerSurvival* manager = GameManagerSurvival::Instance()) manager->OnBoardFull();
        // The last bite has already grown the snake and scored; the food itself stays where it is.
        return;
    }
    transform().SetPosition(*place);

    // A reverse bite returns before the countdown, so it does not use up one of the ordinary
    // foods.
    if (isTurnOther) {
        if (common) common->isTurnRight = !common->isTurnRight;
        if (snake) snake->ShowDirection();
        isTurnOther = false;
        return;
    }
    // With a count of 3, two bites leave 2 and 1; the third draws a new count and makes the next
    // food a reverse one.
    if (--turnRedCount <= 0) {
        turnRedCount = DrawTurnRedCount();
        isTurnOther = true;
    }
}

std::optional<engine::Vec3> SurvivalFoodController::FindFreePlace() {
    for (int i = 0; i < kRandomTries; ++i) {
        const engine::Vec3 place = RandomLocation();
        if (IsFree(place)) return place;
    }
    const engine::Camera* camera = engine().mainCamera();
    if (!camera) return std::nullopt;
    const float left = horizontalBound;
    const float right = static_cast<float>(camera->pixelWidth()) - horizontalBound;
    const float top = verticalBound;
    const float bottom = static_cast<float>(camera->pixelHeight()) - verticalBound;
    if (right < left || bottom < top) return std::nullopt;
    // A width of 1080 with margins of 108 leaves 864 pixels, so the step is 864 / 23, about 37.6.
    // The minimum of 1 keeps the loops below moving when both edges coincide and the division
    // gives 0.
    const float step = std::max(1.0f, (right - left) / static_cast<float>(kGridColumns - 1));
    std::vector<engine::Vec3> free;
    for (float y = top; y <= bottom; y += step)
        for (float x = left; x <= right; x += step) {
            const engine::Vec3 world = camera->ScreenToWorldPoint({x, y});
            const engine::Vec3 place{world.x, world.y, 0};
            if (IsFree(place)) free.push_back(place);
        }
    if (free.empty()) return std::nullopt;
    return free[static_cast<std::size_t>(
        engine().random().Range(0, static_cast<int>(free.size())))];
}

bool SurvivalFoodController::IsFree(engine::Vec3 place) {
    // The food's own collider is skipped, or places near its present position would count as
    // taken.
    for (engine::Collider2D* collider :
         engine().physics().OverlapCircleAll(place.xy(), kFreeRadius))
        if (&collider->gameObject() != &gameObject()) return false;
    return true;
}

}  // namespace taptail
