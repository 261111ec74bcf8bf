/*
 * Builds the looping animations that show what a toolkit does, drawn with plain UI pictures. For
 * looks up the toolkit's builder and wraps it in a prefab; when that is built, its root gets a
 * background and a ToolkitHelpScene, and the builder adds its pictures once and sets the scene's
 * animate callback. The callback works everything out from the loop phase alone, so nothing builds
 * up from one loop to the next. Pictures added later draw on top, which makes the order of the Add
 * calls matter.
 */
#include "game/boosters/ToolkitHelpScenes.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/boosters/ToolkitHelpScene.h"
#include "game/boosters/ToolkitTemplates.h"
#include "game/screens/PopupLayout.h"

namespace taptail {
namespace {

using Picture = engine::Ref<engine::Image>;
using engine::Vec2;

constexpr Vec2 kPiece{80, 80};
constexpr float kPi = 3.14159265f;

const std::string kHead = "Snake/Skin0/dau";
const std::string kHurtHead = "Snake/Skin0/dau_died";
const std::string kBody = "Snake/Skin0/than";

// t is held within 0 to 1, so the result never passes either end; Lerp(-60, 160, 0.5) gives 50.
float Lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}
// 0 before `from`, 1 after `to`, linear between.
float Span(float phase, float from, float to) {
    // The two ends must differ, as equal ones would divide by zero. Span(p, 0.6, 0.7) at phase
    // 0.65 gives 0.5.
    return std::clamp((phase - from) / (to - from), 0.0f, 1.0f);
}

Picture Add(engine::GameObject& scene, const std::string& sprite, Vec2 at, Vec2 size = kPiece) {
    engine::Image& image = PopupLayout::Picture(scene, sprite, sprite, at, size);
    image.raycastTarget = false;
    return Picture(&image);
}

// An empty Ref or a picture with no RectTransform is skipped, so the animate callbacks need no
// checks of their own.
void MoveTo(const Picture& picture, Vec2 at) {
    if (picture)
        if (auto* rect = picture->gameObject().GetComponent<engine::RectTransform>())
            rect->anchoredPosition = at;
}

// Sets only the alpha and leaves the tint as it is.
void Fade(const Picture& picture, float alpha) {
    if (picture) picture->color.a = std::clamp(alpha, 0.0f, 1.0f);
}

// A snake heading right: the head and two body pieces behind it.
struct HelpSnake {
    Picture head, body1, body2;

    // The gaps of 70 and 140 match those in AddSnake; change them together, or the snake jumps
    // when its first frame is animated.
    void At(float x, float y) const {
        MoveTo(head, {x, y});
        MoveTo(body1, {x - 70, y});
        MoveTo(body2, {x - 140, y});
    }
};

HelpSnake AddSnake(engine::GameObject& scene, float x, float y) {
    // Tail first, so the head draws on top.
    HelpSnake snake;
    snake.body2 = Add(scene, kBody, {x - 140, y}, {64, 64});
    snake.body1 = Add(scene, kBody, {x - 70, y}, {70, 70});
    snake.head = Add(scene, kHead, {x, y});
    return snake;
}

using Builder = void (*)(engine::GameObject& scene, ToolkitHelpScene& loop);

// The elixir flips the side taps turn to: the arrow over the head swaps.
void Reverse(engine::GameObject& scene, ToolkitHelpScene& loop) {
    const HelpSnake snake = AddSnake(scene, -60, -40);
    // Both arrows share one spot and move together; their alpha alone decides which one shows.
    const Picture right = Add(scene, "direction_right", {-60, 60}, {70, 70});
    const Picture left = Add(scene, "direction_left", {-60, 60}, {70, 70});
    const Picture elixir = Add(scene, ToolkitTemplates::IconOf(ToolkitType::TOOLKIT_REVERSE_FOOD),
                               {200, 100}, {110, 110});
    loop.animate = [=](float p) {
        const float x = Lerp(-60, 160, p);
        snake.At(x, -40);
        MoveTo(right, {x, 60});
        MoveTo(left, {x, 60});
        // The swap falls within the elixir's fade (0.35 to 0.5), so using up the elixir seems to
        // cause it.
        const bool flipped = p > 0.45f;
        Fade(right, flipped ? 0 : 1);
        Fade(left, flipped ? 1 : 0);
        Fade(elixir, 1 - Span(p, 0.35f, 0.5f));
    };
}

// The helmet breaks the rock in the snake's way.
void Shield(engine::GameObject& scene, ToolkitHelpScene& loop) {
    const Picture rock = Add(scene, "Board/RockChapter1Big", {200, -20}, {110, 110});
    const HelpSnake snake = AddSnake(scene, -200, -20);
    const Picture helmet = Add(scene, "Board/Helmet", {-200, 40}, {70, 70});
    loop.animate = [=](float p) {
        const float x = Lerp(-200, 240, p);
        snake.At(x, -20);
        MoveTo(helmet, {x, 40});
        // The head's front edge, 40 ahead of x, moves from 104 at phase 0.6 to 148 at 0.7, and the
        // rock's near edge is at 200 - 55 = 145. Rock and helmet share this value, so both are
        // gone just as the snake arrives.
        const float hit = Span(p, 0.6f, 0.7f);
        Fade(rock, 1 - hit);
        Fade(helmet, 1 - hit);
    };
}

// A monster is picked out and vanishes.
void MonsterHunter(engine::GameObject& scene, ToolkitHelpScene& loop) {
    const Picture monster = Add(scene, "Board/Monster", {0, 0}, {110, 110});
    const Picture sight = Add(scene, ToolkitTemplates::IconOf(ToolkitType::TOOLKIT_MONSTER_HUNTER),
                              {0, 0}, {150, 150});
    const Picture burst = Add(scene, "HUD/Highlight", {0, 0}, {160, 160});
    loop.animate = [=](float p) {
        // Half a sine wave: the monster goes from 0 out to 150 at phase 0.25 and rests at 0 from
        // phase 0.5 on.
        const float x = 150 * std::sin(Lerp(0, kPi, Span(p, 0, 0.5f)));
        MoveTo(monster, {x, 0});
        // The Lerp aims at the monster's current x, so the sight closes in on a moving mark and
        // stays on it from phase 0.45.
        MoveTo(sight, {Lerp(-250, x, Span(p, 0, 0.45f)), Lerp(150, 0, Span(p, 0, 0.45f))});
        MoveTo(burst, {x, 0});
        Fade(sight, 1 - Span(p, 0.55f, 0.65f));
        Fade(monster, 1 - Span(p, 0.55f, 0.7f));
        // Appears at full strength as the sight and the monster start to fade, and outlasts them:
        // they are gone by 0.65 and 0.7, the burst by 0.85.
        Fade(burst, p < 0.55f ? 0 : 1 - Span(p, 0.6f, 0.85f));
    };
}

// A monster patrols; freeze stops it dead, slow lets it creep.
void MonsterClock(engine::GameObject& scene, ToolkitHelpScene& loop, ToolkitType type) {
    const Picture monster = Add(scene, "Board/Monster", {0, 0}, {110, 110});
    const Picture icon = Add(scene, ToolkitTemplates::IconOf(type), {230, 130}, {100, 100});
    const bool freeze = type == ToolkitType::TOOLKIT_TIME_FREEZE;
    loop.animate = [=](float p) {
        // Fast for the first third, then stopped (freeze) or a third as fast (slow).
        const float before = std::min(p, 0.35f) * 6 * kPi;
        // Added to the first angle, so the monster doesn't jump when its speed changes. At phase
        // 0.35 the angle is 2.1 pi, x about 62; freeze holds it there, while slow carries it on to
        // 3.4 pi, x about -190, by the end.
        const float after = freeze ? 0 : std::max(0.0f, p - 0.35f) * 2 * kPi;
        MoveTo(monster, {200 * std::sin(before + after), 0});
        const bool on = p > 0.35f;
        // The colour is written every frame, white included, so the frozen tint is gone when the
        // loop starts again.
        if (monster)
            monster->color =
                on && freeze ? engine::Color{0.6f, 0.85f, 1, 1} : engine::Color::White();
        Fade(icon, on ? 1 : 0.35f);
    };
}

void TimeFreeze(engine::GameObject& scene, ToolkitHelpScene& loop) {
    MonsterClock(scene, loop, ToolkitType::TOOLKIT_TIME_FREEZE);
}

void TimeSlow(engine::GameObject& scene, ToolkitHelpScene& loop) {
    MonsterClock(scene, loop, ToolkitType::TOOLKIT_TIME_SLOW);
}

// A crash no longer ends the level: the snake comes back to try again.
void Survival(engine::GameObject& scene, ToolkitHelpScene& loop) {
    Add(scene, "Board/Wall", {240, -20}, {60, 180});
    const HelpSnake snake = AddSnake(scene, -150, -20);
    const Picture heart =
        Add(scene, ToolkitTemplates::IconOf(ToolkitType::TOOLKIT_SURVIVAL), {0, 130}, {100, 100});
    loop.animate = [=](float p) {
        // At x 170 the head's front edge is at 210, exactly the wall's near edge (240 - 30).
        const float x = Lerp(-150, 170, Span(p, 0, 0.5f));
        snake.At(x, -20);
        if (snake.head) snake.head->sprite = p > 0.5f && p < 0.75f ? kHurtHead : kHead;
        const float back = Span(p, 0.75f, 0.95f);
        // Replaces the position set above: from 0.75 on the snake is back at its start, where it
        // fades in until 0.95.
        if (p >= 0.75f) snake.At(-150, -20);
        for (const Picture& piece : {snake.head, snake.body1, snake.body2})
            Fade(piece, p >= 0.75f ? back : 1);
        const float beat = p > 0.5f && p < 0.75f ? 1.2f : 1;
        if (heart) heart->gameObject().transform().SetLocalScale({beat, beat, 1});
    };
}

// A star (or a fragment) on the board flies up to its slot at the top.
void Eater(engine::GameObject& scene, ToolkitHelpScene& loop, const std::string& piece,
           const std::string& emptySlot, const std::string& fullSlot) {
    const Picture slot = Add(scene, emptySlot, {0, 150}, {90, 90});
    const Picture star = Add(scene, piece, {150, -110}, {90, 90});
    // This snake stands still, so its pictures aren't kept.
    AddSnake(scene, -120, -110);
    // Capturing by value copies the slot names. The parameters refer to temporaries of the calling
    // builder, which are gone by the time the callback runs.
    loop.animate = [=](float p) {
        const float t = Span(p, 0.3f, 0.7f);
        MoveTo(star, {Lerp(150, 0, t), Lerp(-110, 150, t)});
        // This is a swell, not a turn: the scale is 1 at both ends of the flight and 1.3 halfway.
        const float spin = 1 + 0.3f * std::sin(t * kPi);
        if (star) star->gameObject().transform().SetLocalScale({spin, spin, 1});
        Fade(star, p < 0.7f ? 1 : 0);
        if (slot) slot->sprite = p < 0.7f ? emptySlot : fullSlot;
    };
}

void StarEater(engine::GameObject& scene, ToolkitHelpScene& loop) {
    Eater(scene, loop, "Board/Star", "HUD/StarOutline", "HUD/Star");
}

void StarFragmentEater(engine::GameObject& scene, ToolkitHelpScene& loop) {
    Eater(scene, loop, "Board/StarFragment", "HUD/StarOutline", "HUD/StarFragment");
}

// Monsters pass through a glowing snake, which carries on unhurt.
void Immortal(engine::GameObject& scene, ToolkitHelpScene& loop) {
    // Added before the snake, so that it glows from beneath.
    const Picture glow = Add(scene, "HUD/Highlight", {0, -20}, {150, 150});
    if (glow) glow->color = {1, 0.85f, 0.3f, 1};
    const HelpSnake snake = AddSnake(scene, 0, -20);
    const Picture monster = Add(scene, "Board/Monster", {0, 160}, {100, 100});
    loop.animate = [=](float p) {
        const float x = Lerp(-60, 160, p);
        snake.At(x, -20);
        MoveTo(glow, {x, -20});
        // The monster falls straight down at x 50, the middle of the snake's run. At phase 0.5
        // both it and the head are at (50, -20).
        MoveTo(monster, {Lerp(-60, 160, 0.5f), Lerp(170, -210, p)});
        // Four whole pulses a loop, between 0.9 and 1.1, bring the scale back to 1 at the end, so
        // the loop joins without a jump.
        const float pulse = 1 + 0.1f * std::sin(p * 8 * kPi);
        if (glow) glow->gameObject().transform().SetLocalScale({pulse, pulse, 1});
    };
}

Builder BuilderOf(ToolkitType type) {
    switch (type) {
        case ToolkitType::TOOLKIT_REVERSE_FOOD:
            return Reverse;
        case ToolkitType::TOOLKIT_SHIELD:
            return Shield;
        case ToolkitType::TOOLKIT_MONSTER_HUNTER:
            return MonsterHunter;
        case ToolkitType::TOOLKIT_TIME_FREEZE:
            return TimeFreeze;
        case ToolkitType::TOOLKIT_TIME_SLOW:
            return TimeSlow;
        case ToolkitType::TOOLKIT_SURVIVAL:
            return Survival;
        case ToolkitType::TOOLKIT_STAR_EATER:
            return StarEater;
        case ToolkitType::TOOLKIT_IMMORTAL_SNAKE:
            return Immortal;
        case ToolkitType::TOOLKIT_STAR_FRAGMENT_EATER:
            return StarFragmentEater;
    }
    // Reached by a value with no scene, which For turns into an empty prefab.
    return nullptr;
}

}  // namespace

engine::Prefab ToolkitHelpScenes::For(ToolkitType type) {
    const Builder build = BuilderOf(type);
    if (!build) return {};
    // Only the function pointer is captured, so the prefab depends on nothing local to this call.
    return {NameOf(type) + "_Help", [build](engine::GameObject& root) {
                auto& rect = root.AddComponent<engine::RectTransform>();
                rect.sizeDelta = {kWidth, kHeight};
                root.AddComponent<engine::Image>().sprite = "Board/Background";
                build(root, root.AddComponent<ToolkitHelpScene>());
            }};
}

}  // namespace taptail
