/*
 * Teaches the element registry the four monsters: for each, a tag, a description, the properties
 * with their limits, and a builder. The builder runs later, once per placed element, giving the
 * object its common parts and copying the placed values into the monster component. The two course
 * monsters share one templated builder and one class description, and differ by component type,
 * tag and animator pictures. Property names are plain strings, so those declared at registration
 * must match those the builders read.
 */
#include "game/board/MonsterElements.h"

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/clock/LocalClock.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "game/board/BoardElementRegistry.h"
#include "game/board/ElementMakeUp.h"
#include "game/board/MonsterCircleController.h"
#include "game/board/MonsterController.h"
#include "game/board/MonsterFishController.h"
#include "game/board/MonsterMotion.h"
#include "game/board/MonsterRectController.h"
#include "game/boosters/GameClocks.h"
#include "game/core/Settings.h"

namespace taptail {

using namespace makeup;  // NOLINT: the make-up vocabulary of every class below

namespace {

// The upper limit for both leg time and rest time.
constexpr double kLongestLegSeconds = 60;

// What every monster is made of: its tag, look and trigger, a clock on
// "Monster", a kinematic body so its moving trigger meets the head's, and
// an animator for its cues.
template <class Monster>
Monster& AddMonster(engine::GameObject& object, const PlacedElement& element,
                    const std::string& tag) {
    // The tag does double duty: it marks the object and, after "Board/", names its picture.
    object.SetTag(tag);
    AddBody(object, element, "Board/" + tag);
    object.AddComponent<engine::LocalClock>(GameClocks::Monster);
    object.AddComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::Kinematic);
    object.AddComponent<engine::Animator>();
    // Added last, when clock, body and animator are already in place. The caller fills in the
    // returned component's fields; Start derives the patrol line or the orbit's centre from them,
    // so they must be set before it runs.
    return object.AddComponent<Monster>();
}

// The cast holds only while the numbers behind the "direction" choices match the order of
// MonsterSide; change the two together.
MonsterSide SideOf(const PlacedElement& element) {
    return static_cast<MonsterSide>(element.values.Enum("direction"));
}

void BuildPatrol(engine::GameObject& object, const PlacedElement& element) {
    auto& monster = AddMonster<MonsterController>(object, element, Settings::MonsterTag);
    monster.direction = SideOf(element);
    monster.patrolRange = static_cast<float>(element.values.Float("patrolRange"));
    monster.timeToMove = static_cast<float>(element.values.Float("timeToMove"));
}

void BuildOrbit(engine::GameObject& object, const PlacedElement& element) {
    auto& monster =
        AddMonster<MonsterCircleController>(object, element, Settings::MonsterCircleTag);
    monster.direction = SideOf(element);
    monster.radius = static_cast<float>(element.values.Float("radius"));
    // The sign is kept, as it gives the sense of rotation. At the default -65 a full circle takes
    // 360 / 65, about 5.5 seconds.
    monster.degreesPerSecond = static_cast<float>(element.values.Float("degreesPerSecond"));
}

// The course is the polyline's points after the monster's own place; a
// point drawn back on that place only closes the line, which the course
// does anyway.
std::vector<engine::Vec2> CourseOf(const PlacedElement& element) {
    // For a monster at (0,0) with the line (0,0), (2,0), (2,1), (0,0), the course is (2,0), (2,1).
    // The test applies to each point, not just the ends, so a line that crosses the start midway
    // loses that point too.
    const engine::Vec3 start{element.placement.position};
    std::vector<engine::Vec2> course;
    for (const engine::Vec2 point : element.placement.path)
        if (!MonsterMotion::SamePosition(point, start)) course.push_back(point);
    return course;
}

// The cues of the course monsters as pictures: the raven rests or flies,
// the fish waits under water (a fin in the ripples) or swims surfaced.
std::shared_ptr<const engine::AnimatorController> Cues(const std::string& still,
                                                       const std::string& moving,
                                                       const std::string& startTrigger,
                                                       const std::string& landTrigger,
                                                       const std::string& resetTrigger) {
    auto c = std::make_shared<engine::AnimatorController>();
    // Each state loops over a single picture, so the animator serves here to switch pictures, not
    // to play frames.
    c->states = {engine::AnimatorState::Looping("Still", 1, {still}),
                 engine::AnimatorState::Looping("Moving", 1, {moving})};
    // Both transitions leave from any state, so a cue works whatever picture is showing.
    c->transitions = {
        engine::AnimatorTransition::OnTrigger(engine::kAnyState, "Moving", startTrigger),
        engine::AnimatorTransition::OnTrigger(engine::kAnyState, "Still", landTrigger)};
    // A reset transition is made only when a trigger name is given. It leads to the same state as
    // landing, so a monster cut off in mid-course can return to its still picture.
    if (!resetTrigger.empty())
        c->transitions.push_back(
            engine::AnimatorTransition::OnTrigger(engine::kAnyState, "Still", resetTrigger));
    c->defaultState = "Still";
    return c;
}

// The pointer is never read; its type alone picks the overload, which lets the templated builder
// pass a null one. The controller is made on the first call and then shared by every monster of
// this type.
std::shared_ptr<const engine::AnimatorController> CuesOf(const MonsterRectController*) {
    static const auto raven =
        Cues("Board/MonsterPath", "Board/MonsterPathFly", MonsterRectController::ChimStartTrigger,
             MonsterRectController::ChimLandTrigger, "");
    return raven;
}

// The fish's overload adds a reset trigger to the start and land ones.
std::shared_ptr<const engine::AnimatorController> CuesOf(const MonsterFishController*) {
    static const auto fish = Cues(
        "Board/MonsterFishUnder", "Board/MonsterFish", MonsterFishController::SharkStartTrigger,
        MonsterFishController::SharkLandTrigger, MonsterFishController::ResetTrigger);
    return fish;
}

// Returns a builder instead of building. A new course monster needs the three fields set below and
// a CuesOf overload for its type. The tag is captured by value because the builder is kept after
// this call ends.
template <class Monster>
ElementClass::Builder Course(const std::string& tag) {
    return [tag](engine::GameObject& object, const PlacedElement& element) {
        auto& monster = AddMonster<Monster>(object, element, tag);
        // Used without a null check because AddMonster has just added the animator.
        object.GetComponent<engine::Animator>()->SetController(
            CuesOf(static_cast<const Monster*>(nullptr)));
        monster.listPath = CourseOf(element);
        monster.timeToMove = static_cast<float>(element.values.Float("timeToMove"));
        monster.timeRestPerPath = static_cast<float>(element.values.Float("timeRestPerPath"));
    };
}

// The lower limit of 0.05 keeps a leg from having no duration. By the 1.2 in the description, a
// value of 1 gives a leg of about 0.83 s, and the limit of 60 gives 50 s.
PropertySpec LegTime(double defaultSeconds) {
    return PropertySpec::Real("timeToMove", defaultSeconds, 0.05, kLongestLegSeconds,
                              "leg time: a leg lasts it / 1.2 seconds");
}

ElementClass CourseClass(const std::string& tag, std::string description,
                         ElementClass::Builder build) {
    ElementClass course = Class(tag, std::move(description), std::move(build));
    // Rest may be 0, so a monster can go on without a pause; leg time may not.
    course.properties = {LegTime(WaypointMonster::kDefaultTimeToMove),
                         PropertySpec::Real("timeRestPerPath", 2, 0, kLongestLegSeconds,
                                            "seconds of rest at each point before turning")};
    // Open and closed shapes are both accepted, since the course closes itself either way.
    course.shapes = {TiledShape::Polyline, TiledShape::Polygon};
    return course;
}

}  // namespace

void RegisterMonsterElements(BoardElementRegistry& registry) {
    ElementClass patrol = Class(Settings::MonsterTag,
                                "Flies back and forth on a straight line from where it stands, "
                                "buzzing at every leg after the first.",
                                BuildPatrol);
    // BuildPatrol reads these three by name. The smallest range, 0.1, keeps the far end apart from
    // the near one.
    patrol.properties = {
        PropertySpec::Enum("direction", kDirections, true, 0,
                           "the side on which the far end of the line lies"),
        PropertySpec::Real("patrolRange", 1, 0.1, 100, "the length of the line, world units"),
        LegTime(MonsterController::kDefaultTimeToMove)};
    registry.Register(std::move(patrol));

    ElementClass orbit =
        Class(Settings::MonsterCircleTag,
              "Circles a centre for ever, buzzing when it hits the snake.", BuildOrbit);
    // The speed limits allow up to ten full turns per second either way, and 0 is accepted, which
    // leaves the monster standing.
    orbit.properties = {
        PropertySpec::Enum("direction", kDirections, true, 0, "the side on which the centre lies"),
        PropertySpec::Real("radius", 1, 0.1, 100, "the distance to the centre, world units"),
        PropertySpec::Real("degreesPerSecond", -65, -3600, 3600,
                           "the turning speed; negative is clockwise")};
    registry.Register(std::move(orbit));

    // The tag is given twice, once to name the class and once for the builder to put on the
    // object; the two must agree.
    registry.Register(CourseClass(Settings::MonsterPathTag,
                                  "Flies a closed course through the points of its line, "
                                  "resting and turning at each.",
                                  Course<MonsterRectController>(Settings::MonsterPathTag)));
    registry.Register(CourseClass(Settings::MonsterFishTag,
                                  "Swims a closed course through the points of its line, "
                                  "surfacing for 4 s before and after every leg.",
                                  Course<MonsterFishController>(Settings::MonsterFishTag)));

    // Lets an element be named by its component as well: "MonsterFishController" leads to the
    // class registered under the fish's tag.
    registry.AddAlias("MonsterController", Settings::MonsterTag);
    registry.AddAlias("MonsterCircleController", Settings::MonsterCircleTag);
    registry.AddAlias("MonsterRectController", Settings::MonsterPathTag);
    registry.AddAlias("MonsterFishController", Settings::MonsterFishTag);
}

}  // namespace taptail
