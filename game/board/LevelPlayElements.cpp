/*
 * Defines what the elements of a playable board are made of. For each class there is a builder,
 * which gives an empty object its tag, look, trigger and behaviour from the values of a
 * PlacedElement, and an ElementClass record with its properties and count limits.
 * RegisterLevelPlayElements hands the records to the registry and adds the aliases; the builders
 * run later, when a level scene instantiates its elements. The start holes share BuildHole, while
 * the end hole's body comes from MakeEndPointHole, which other code can call without the rules.
 * The two checks look at the whole element list and report through BoardProblems.
 */
#include "game/board/LevelPlayElements.h"

#include <algorithm>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/board/BoardElementRegistry.h"
#include "game/board/DiamondController.h"
#include "game/board/ElementMakeUp.h"
#include "game/board/EndPointController.h"
#include "game/board/ExitDirection.h"
#include "game/board/FemaleStartPointController.h"
#include "game/board/FoodController.h"
#include "game/board/HelmetController.h"
#include "game/board/LevelTemplates.h"
#include "game/board/MountainController.h"
#include "game/board/ReverseFoodController.h"
#include "game/board/ReverseSymbolController.h"
#include "game/board/RockController.h"
#include "game/board/StarController.h"
#include "game/board/StarFragmentController.h"
#include "game/board/StartPointController.h"
#include "game/board/TurnDirectionController.h"
#include "game/board/TussockController.h"
#include "game/board/WallController.h"
#include "game/core/FemaleSnake.h"
#include "game/core/Settings.h"
#include "game/core/SnakeTemplates.h"

namespace taptail {

using namespace makeup;  // NOLINT: the make-up vocabulary of every class below

namespace {

// BuildRock casts an index into this list straight to RockTypeChapter and adds the name to the
// sprite path. The order must therefore follow that enum, and each name needs its sprite.
const std::vector<std::string> kRockTypes = {"Chapter1Small", "Chapter1Big", "Chapter2Small",
                                             "Chapter2Big"};

// The start point's trigger, in its own frame (x out through the opening):
// long enough to hold the head placed 0.3 in front of the centre, one lane
// wide so that the snake passing beside the hole does not touch it.
constexpr engine::Vec2 kStartPointArea{0.75f, 0.3f};
constexpr engine::Color kFemaleHoleTint{1, 0.7f, 0.85f, 1};
// Upper limit of the "growth" property, so a board file cannot ask for a longer second snake.
constexpr int kMaxFemaleGrowth = 20;

// Start and end points are drawn with their opening facing +x: the object
// turns so that its x axis points out of the hole along `direction`.
void FaceOpening(engine::GameObject& object, int direction) {
    // The 90 degrees lead from ExitDirection's angle to that of the object's x axis: an angle of 0
    // becomes 90, and the opening faces up. The rotation is set outright, which replaces the one
    // the element was placed with.
    object.transform().SetRotationZ(
        engine::NormalizeDegrees(static_cast<float>(ExitDirection::Rotation(direction) + 90)));
}

// Shared by the three holes, so they all choose from the same list. Builders get the choice as an
// index into kDirections and cast it to their own direction enum; the orders have to agree.
PropertySpec DirectionProperty(const std::string& meaning) {
    return PropertySpec::Enum("direction", kDirections, true, 0, meaning);
}

std::shared_ptr<const engine::AnimatorController> EndPointCoverController() {
    // Built on the first call and then shared by every cover. It is const because a change made
    // for one end point would show in all of them.
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->states = {
            engine::AnimatorState::Looping("Closed", 1, {"Board/EndPointCover"}),
            engine::AnimatorState::Once("Opening", 0.5f, "Opened", {"Board/EndPointCoverOpening"}),
            engine::AnimatorState::Looping("Opened", 1, {"Board/EndPointCoverOpen"})};
        // Both triggers work from any state, so a reset closes the cover even in the middle of its
        // opening. Once opened, it stays in "Opened" until that reset trigger comes.
        c->transitions = {engine::AnimatorTransition::OnTrigger(
                              engine::kAnyState, "Opening", Settings::DestroyEndPointCoverTrigger),
                          engine::AnimatorTransition::OnTrigger(
                              engine::kAnyState, "Closed", Settings::ResetEndPointCoverTrigger)};
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return controller;
}

// A start point's hole, trigger and cover; the controller is the caller's.
template <class Controller>
Controller& BuildHole(engine::GameObject& object, const PlacedElement& element,
                      engine::Color tint) {
    const int direction = element.values.Enum("direction");
    FaceOpening(object, direction);
    AddLook(object, "Board/StartPoint", {0.3f, 0.3f}).color = tint;
    // The box lies in the object's own frame and so turns with FaceOpening. Half its length is
    // 0.375, which reaches past the head's place at 0.3.
    object.AddComponent<engine::BoxCollider2D>(kStartPointArea);
    auto& controller = object.AddComponent<Controller>();
    // The enum is StartPointController's for either template argument, so a Controller used here
    // must have a direction field that accepts that type.
    controller.direction = static_cast<StartPointController::StartPointDirection>(direction);
    // A child of the hole, so it turns with the opening; its sorting order of 1 draws it over the
    // hole. It starts inactive.
    engine::GameObject& cover = object.scene().CreateObject(Settings::StartPointCover, &object);
    AddLook(cover, "Board/StartPointCover", {0.3f, 0.3f}, 1).color = tint;
    cover.SetActive(false);
    return controller;
}

void BuildStartPoint(engine::GameObject& object, const PlacedElement& element) {
    object.SetTag(Settings::StartPointTag);
    BuildHole<StartPointController>(object, element, engine::Color::White());
}

// The second snake's hole in the second snake's colour, and the snake
// itself, which the hole places before the first frame.
void BuildFemaleStartPoint(engine::GameObject& object, const PlacedElement& element) {
    object.SetTag(Settings::FemaleStartPointTag);
    BuildHole<FemaleStartPointController>(object, element, kFemaleHoleTint);
    // The holder is not made a child of the hole, so the snake does not inherit the hole's
    // rotation.
    engine::GameObject& holder = object.scene().Instantiate(SnakeTemplates::FemaleSnakeHolder());
    auto* snake = holder.GetComponentInChildren<FemaleSnake>();
    // Counts the segments beyond the snake's own two: a growth of 3 makes five, and 0 adds none.
    const auto growth = static_cast<int>(element.values.Int("growth"));
    snake->pendingAddChildCount = growth;
    snake->initialAddChildCount = growth;
}

// The second snake leaves through nothing of its own: its board needs the
// player's way out.
void CheckFemaleStartPoint(const std::vector<PlacedElement>& elements, BoardProblems& problems) {
    // Makes a test for one class name. It keeps just the pointer, which is fine for the string
    // literals passed below.
    const auto isClass = [](const char* name) {
        return [name](const PlacedElement& element) { return element.elementClass->name == name; };
    };
    const auto female = std::find_if(elements.begin(), elements.end(), isClass("FemaleStartPoint"));
    // Boards without a second snake have nothing to check here.
    if (female == elements.end()) return;
    // Stricter than CheckHasEnd, which also accepts an EndpointTutorial: with a second snake, only
    // a real EndPoint will do. The flaw carries the second hole's id, so the report points at the
    // object that raised the demand.
    if (std::none_of(elements.begin(), elements.end(), isClass("EndPoint")))
        problems.Flaw(female->object.id,
                      "a FemaleStartPoint needs an EndPoint: the level is won through it");
}

void BuildEndPoint(engine::GameObject& object, const PlacedElement& element) {
    const int direction = element.values.Enum("direction");
    // Gives the object its tag, facing, trigger and cover; what follows adds the rules and the two
    // effects that belong to level play.
    MakeEndPointHole(object, direction);
    auto& end = object.AddComponent<EndPointController>();
    end.direction = static_cast<EndPointController::EndPointDirection>(direction);

    engine::Scene& scene = object.scene();
    // The hole starts out closed, so CloseFx is left active and OpenFx is switched off below. The
    // controller gets both and can swap them without searching the children.
    engine::GameObject& closeFx = scene.CreateObject("CloseFx", &object);
    AddLook(closeFx, "Board/EndPointClosed", {0.3f, 0.3f}, 2);
    engine::GameObject& openFx = scene.CreateObject("OpenFx", &object);
    AddParticles(openFx, {15, 0.8f, 0.15f, 0.04f, {1, 0.95f, 0.6f, 1}});
    openFx.SetActive(false);
    end.closeFx = &closeFx;
    end.openFx = &openFx;
}

// Makes the builder for classes that need no values of their own beyond a sprite and perhaps a
// tag. The lambda holds copies of both strings, since it is stored in the registry and runs long
// after this call. With an empty tag the object keeps the tag it has.
template <class Controller>
ElementClass::Builder Plain(const std::string& sprite, const std::string& tag = {}) {
    return [sprite, tag](engine::GameObject& object, const PlacedElement& element) {
        if (!tag.empty()) object.SetTag(tag);
        AddBody(object, element, sprite);
        object.AddComponent<Controller>();
    };
}

void BuildFood(engine::GameObject& object, const PlacedElement& element) {
    object.SetTag(Settings::FoodTag);
    AddBody(object, element, "Board/Food");
    // The effect is looked up by its pool name, the same name under which the pool hands out
    // copies.
    object.AddComponent<FoodController>().foodEffect =
        LevelTemplates::PoolEffect(Settings::FoodEffectPool);
}

void BuildReverseFood(engine::GameObject& object, const PlacedElement& element) {
    object.SetTag(Settings::ReverseFoodTag);
    AddBody(object, element, "Board/ReverseFood");
    object.AddComponent<ReverseFoodController>().reverseFoodEffect =
        LevelTemplates::PoolEffect(Settings::ReverseFoodEffectPool);
}

void BuildReverseSymbol(engine::GameObject& object, const PlacedElement& element) {
    // AddLook instead of AddBody: the sign is only shown and must not react to the snake.
    AddLook(object, "Board/ReverseSymbol", AreaOf(element), 3);
    object.AddComponent<ReverseSymbolController>();
}

void BuildStar(engine::GameObject& object, const PlacedElement& element) {
    object.SetTag(Settings::StarTag);
    AddBody(object, element, "Board/Star");
    object.AddComponent<StarController>().starEffectPref = LevelTemplates::StarEffect();
}

void BuildStarFragment(engine::GameObject& object, const PlacedElement& element) {
    object.SetTag(Settings::StarFragmentTag);
    AddBody(object, element, "Board/StarFragment");
    object.AddComponent<StarFragmentController>().starFragmentEffectPref =
        LevelTemplates::StarFragmentEffect();
}

void BuildRock(engine::GameObject& object, const PlacedElement& element) {
    const auto type = static_cast<RockController::RockTypeChapter>(element.values.Enum("type"));
    // The size decides the tag, the full type the sprite. Index 1, "Chapter1Big", gives the Rock
    // tag and the sprite "Board/RockChapter1Big".
    const bool small = type == RockController::RockTypeChapter::Chapter1Small ||
                       type == RockController::RockTypeChapter::Chapter2Small;
    object.SetTag(small ? Settings::SmallRockTag : Settings::RockTag);
    AddBody(object, element, "Board/Rock" + kRockTypes[element.values.Enum("type")]);
    object.AddComponent<RockController>().type = type;
}

void BuildTurnDirection(engine::GameObject& object, const PlacedElement& element) {
    // One value picks both the arrow drawn and the side the controller turns to, so the two cannot
    // disagree.
    const bool isRight = element.values.Bool("isRight");
    AddBody(object, element, isRight ? "Board/TurnRight" : "Board/TurnLeft");
    object.AddComponent<TurnDirectionController>().isRight = isRight;
}

// The introductory scenes end through a tutorial end point instead.
void CheckHasEnd(const std::vector<PlacedElement>& elements, BoardProblems& problems) {
    // One end of either kind is enough. This must run on boards without an EndPoint too, as those
    // are the ones it reports.
    for (const PlacedElement& element : elements)
        if (element.elementClass->name == "EndPoint" ||
            element.elementClass->name == "EndpointTutorial")
            return;
    // No single object is at fault, so the flaw is filed under id 0 instead of an element's id.
    problems.Flaw(0, "the board has no EndPoint");
}

}  // namespace

void MakeEndPointHole(engine::GameObject& object, int direction) {
    object.SetTag(Settings::EndPointTag);
    FaceOpening(object, direction);
    AddLook(object, "Board/EndPoint", {0.3f, 0.3f});
    // The shape comes from EndPointController's constants, so a hole made without that controller
    // still has the same closed trigger.
    object.AddComponent<engine::BoxCollider2D>(EndPointController::kClosedSize,
                                               EndPointController::kClosedOffset);
    engine::GameObject& cover = object.scene().CreateObject(Settings::EndPointCover, &object);
    AddLook(cover, "Board/EndPointCover", {0.3f, 0.3f}, 1);
    cover.AddComponent<engine::Animator>().SetController(EndPointCoverController());
}

void RegisterLevelPlayElements(BoardElementRegistry& registry) {
    ElementClass start = Class("StartPoint",
                               "The hole the snake comes out of: the head starts one tile in "
                               "front of it, facing `direction`.",
                               BuildStartPoint);
    // Everything is set on the record before Register, which takes it over by move; the local must
    // not be used afterwards.
    start.properties = {DirectionProperty("the direction in which the snake leaves")};
    // `direction` alone decides the facing: FaceOpening would overwrite a rotation given in the
    // board file. The same holds for the other two holes.
    start.rotatable = false;
    // With both limits at 1, a board needs exactly one start.
    start.minCount = 1;
    start.maxCount = 1;
    registry.Register(std::move(start));

    ElementClass female =
        Class("FemaleStartPoint",
              "The hole a second snake comes out of: it starts one tile in front of it, facing "
              "`direction`, and turns right on every tap.",
              BuildFemaleStartPoint);
    female.properties = {
        DirectionProperty("the direction in which the second snake leaves"),
        PropertySpec::Integer("growth", 0, 0, kMaxFemaleGrowth,
                              "segments the second snake grows by at the start, beyond its two")};
    female.rotatable = false;
    // No minCount here, as the second snake is optional.
    female.maxCount = 1;
    female.checkBoard = CheckFemaleStartPoint;
    registry.Register(std::move(female));

    ElementClass end = Class("EndPoint",
                             "The hole the snake must leave through once a star is held, "
                             "entering it against `direction`.",
                             BuildEndPoint);
    // Way out and way in are opposite: a hole that opens upward is entered by a head moving down.
    end.properties = {DirectionProperty(
        "the way out of the hole through its opening; the head must move the opposite way")};
    end.rotatable = false;
    // There is no minCount, because a tutorial end may stand in for this class. CheckHasEnd
    // handles the case where both are missing.
    end.maxCount = 1;
    end.checkBoard = CheckHasEnd;
    registry.Register(std::move(end));

    ElementClass food = Class("Food", "Grows the snake by one segment; 500 points.", BuildFood);
    food.pickup = true;
    registry.Register(std::move(food));
    ElementClass reverseFood =
        Class("ReverseFood", "Grows the snake, 1000 points, and flips the side taps turn to.",
              BuildReverseFood);
    reverseFood.pickup = true;
    registry.Register(std::move(reverseFood));
    ElementClass symbol =
        Class("ReverseSymbol", "A spinning sign shown while taps turn left (no trigger).",
              BuildReverseSymbol);
    symbol.defaultSize = {0.6f, 0.6f};
    registry.Register(std::move(symbol));

    ElementClass star = Class("Star", "A star: 10000 points; one opens the end point.", BuildStar);
    // The limit comes from Settings, so the boards follow when the game's own number changes.
    star.maxCount = Settings::NumStarLimit;
    star.pickup = true;
    registry.Register(std::move(star));
    ElementClass fragment =
        Class("StarFragment", "A star fragment; three make a star.", BuildStarFragment);
    fragment.maxCount = Settings::NumStarFragmentLimit;
    fragment.pickup = true;
    registry.Register(std::move(fragment));

    // LevelScene picks out the walls to tile by the class name "Wall"; renaming it here alone
    // would leave them with the plain sprite.
    registry.Register(Class("Wall", "Ends the run (smoke up to level 50, a splash after).",
                            Plain<WallController>("Board/Wall")));
    registry.Register(Class("Mountain", "Ends the run with a puff of smoke.",
                            Plain<MountainController>("Board/Mountain")));
    ElementClass rock = Class("Rock",
                              "Ends the run unless the snake wears a helmet, which breaks the "
                              "rock; tagged SmallRock for the small types, Rock for the big.",
                              BuildRock);
    rock.properties = {PropertySpec::Enum("type", kRockTypes, false, 1,
                                          "the look and breaking effect of the rock")};
    registry.Register(std::move(rock));
    registry.Register(Class("Tussock", "Hides and stops the snake until the next tap.",
                            Plain<TussockController>("Board/Tussock")));
    // The one class built through Plain that also needs a tag.
    ElementClass helmet = Class("Helmet", "Lets the snake break one rock.",
                                Plain<HelmetController>("Board/Helmet", Settings::HelmetTag));
    helmet.pickup = true;
    registry.Register(std::move(helmet));
    ElementClass diamond = Class("Diamond", "Collected for good; a board reset does not return it.",
                                 Plain<DiamondController>("Board/Diamond"));
    diamond.pickup = true;
    registry.Register(std::move(diamond));
    ElementClass turn =
        Class("TurnDirection", "Turns the snake to a fixed side as soon as the turn limits allow.",
              BuildTurnDirection);
    turn.properties = {PropertySpec::Flag("isRight", true, "turn right (true) or left (false)")};
    registry.Register(std::move(turn));

    // Every class also answers to its behaviour's name, and two to the
    // everyday words authors reach for.
    for (const char* name : {"StartPoint", "FemaleStartPoint", "EndPoint", "Food", "ReverseFood",
                             "ReverseSymbol", "Star", "StarFragment", "Wall", "Mountain", "Rock",
                             "Tussock", "Helmet", "Diamond", "TurnDirection"})
        registry.AddAlias(std::string(name) + "Controller", name);
    registry.AddAlias("Grass", "Tussock");
    registry.AddAlias("Shield", "Helmet");
}

}  // namespace taptail
