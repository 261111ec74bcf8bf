/*
 * Describes the tutorial elements to the board registry and holds the functions that turn a placed
 * element into a scene object. A hint goes through three steps: BuildHint adds the trigger and the
 * chosen script, LinkHintTarget connects the object to ring, and CheckDeathHintName examines the
 * placed elements for a wrongly named death hint. The table in Scripts serves both ends, since its
 * names become the choices of the "script" property and the chosen index leads back to the class
 * to add.
 */
#include "game/tutorials/TutorialElements.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/board/BoardElementRegistry.h"
#include "game/board/ElementMakeUp.h"
#include "game/board/LevelPlayElements.h"
#include "game/tutorials/AutoPlayGame.h"
#include "game/tutorials/Level6Tutorial.h"
#include "game/tutorials/LevelTutorials.h"
#include "game/tutorials/TapHints.h"
#include "game/tutorials/TutorialZones.h"

namespace taptail {

using namespace makeup;  // NOLINT: the make-up vocabulary of the classes below

namespace {

using AddScript = std::function<HintScript&(engine::GameObject&)>;

// Pairs a name with a function that adds Script to an object. The explicit HintScript& return type
// gives every entry the same signature, so the different classes fit in one table; Script must
// therefore derive from HintScript.
template <class Script>
std::pair<std::string, AddScript> Entry(const std::string& name) {
    return {name, [](engine::GameObject& object) -> HintScript& {
                return object.AddComponent<Script>();
            }};
}

// Every hint script a board may run, by the name a board gives it.
const std::vector<std::pair<std::string, AddScript>>& Scripts() {
    // An entry's position is the value of the "script" property, so names and classes must stay
    // paired here. The table is built on the first call and shared afterwards, which lets callers
    // keep references into it.
    static const std::vector<std::pair<std::string, AddScript>> scripts = {
        Entry<TutorialScene1Trigger1>("TutorialScene1Trigger1"),
        Entry<TutorialScene1Trigger2>("TutorialScene1Trigger2"),
        Entry<TutorialScene2Trigger>("TutorialScene2Trigger"),
        Entry<Level1Tutorial>("Level1Tutorial"),
        Entry<Level1Tutorial2>("Level1Tutorial2"),
        Entry<Level1Tutorial3>("Level1Tutorial3"),
        Entry<Level1Tutorial31>("Level1Tutorial31"),
        Entry<Level1Tutorial4>("Level1Tutorial4"),
        Entry<Level1Tutorial41>("Level1Tutorial41"),
        Entry<Level2Tutorial>("Level2Tutorial"),
        Entry<Level2Tutorial2>("Level2Tutorial2"),
        Entry<Level2Tutorial3>("Level2Tutorial3"),
        Entry<Level3Tutorial>("Level3Tutorial"),
        Entry<Level3Tutorial2>("Level3Tutorial2"),
        Entry<Level3Tutorial3>("Level3Tutorial3"),
        Entry<Level3TutorialDied>("Level3TutorialDied"),
        Entry<Level5Tutorial>("Level5Tutorial"),
        Entry<Level6Tutorial>("Level6Tutorial"),
        Entry<Level20Tutorial>("Level20Tutorial"),
        Entry<Level26Tutorial>("Level26Tutorial"),
        Entry<Level40Tutorial>("Level40Tutorial"),
    };
    return scripts;
}

// Keeps the order of Scripts, because the index chosen from these names is used directly on that
// table.
std::vector<std::string> ScriptNames() {
    std::vector<std::string> names;
    for (const auto& [name, add] : Scripts()) names.push_back(name);
    return names;
}

// The order must match the values of TutorialPanel::Place, as BuildHint casts the index: "Middle"
// is index 2 and Place::Middle is 2.
const std::vector<std::string> kPlaces = {"Bottom", "Top", "Middle"};

void BuildHint(engine::GameObject& object, const PlacedElement& element) {
    AddTrigger(object, element);
    // The index picks the entry and its function adds the script. With the table as it stands,
    // index 3 adds a Level1Tutorial.
    HintScript& script = Scripts()[element.values.Enum("script")].second(object);
    script.words = element.values.String("text");
    script.place = static_cast<TutorialPanel::Place>(element.values.Enum("place"));
}

// Takes the script through its HintScript base, so one link function serves every class in the
// table. When no target is found, highlightTargets is left as it is and the script makes its own
// pick.
void LinkHintTarget(engine::GameObject& object, const PlacedElement& element,
                    const BuiltElements& built) {
    auto* script = object.GetComponent<HintScript>();
    if (engine::GameObject* target = built.Find(element.values.Object("target")); target && script)
        script->highlightTargets.emplace_back(target);
}

// The level flow finds the death hint by its object's name.
void CheckDeathHintName(const std::vector<PlacedElement>& elements, BoardProblems& problems) {
    // The death hint is recognised by the table's name for its script index, and a differing scene
    // name is reported against the element's id, so the author of the board can find it.
    for (const PlacedElement& element : elements)
        if (element.elementClass->name == "TutorialHint" &&
            Scripts()[element.values.Enum("script")].first == "Level3TutorialDied" &&
            element.sceneName != Level3TutorialDied::kObjectName)
            problems.Error(element.object.id, "a Level3TutorialDied hint must be named \"" +
                                                  Level3TutorialDied::kObjectName + "\"");
}

void BuildTutorialEnd(engine::GameObject& object, const PlacedElement& element) {
    // One index serves both the hole and the script, so the order of kDirections has to agree with
    // EndpointTutorial::EndPointDirection.
    const int direction = element.values.Enum("direction");
    MakeEndPointHole(object, direction);
    object.AddComponent<EndpointTutorial>().direction =
        static_cast<EndpointTutorial::EndPointDirection>(direction);
}

}  // namespace

void RegisterTutorialElements(BoardElementRegistry& registry) {
    ElementClass hint = Class("TutorialHint",
                              "A hint zone: the first time the head reaches it (as its script "
                              "allows), the snake stops and a panel with `text` explains.",
                              BuildHint);
    PropertySpec words;
    words.name = "text";
    words.description = "the hint's words, one idea, short and friendly";
    hint.properties = {
        PropertySpec::Enum("script", ScriptNames(), true, 0, "the hint script the zone runs"),
        words,
        PropertySpec::Enum("place", kPlaces, false, 0, "where the panel's card sits on screen"),
        PropertySpec::Reference("target", "", false,
                                "what the hint rings (default: the script's own pick)")};
    hint.shapes = {TiledShape::Rectangle};
    // The target is resolved in a step of its own because it is looked up among built objects,
    // which BuildHint is not given.
    hint.link = LinkHintTarget;
    hint.checkBoard = CheckDeathHintName;
    registry.Register(std::move(hint));

    ElementClass highlight = Class("ReverseHighlightTutorial",
                                   "Tutorial2: stops the snake in front of the reverse food and "
                                   "explains it.",
                                   [](engine::GameObject& object, const PlacedElement& element) {
                                       AddTrigger(object, element);
                                       object.AddComponent<ReverseHighlightTutorial>();
                                   });
    highlight.shapes = {TiledShape::Rectangle};
    registry.Register(std::move(highlight));

    ElementClass autoPlay = Class("AutoPlayGame",
                                  "A demonstration driver: turns the snake every 2 s, as a tap "
                                  "would, for as long as the board runs.",
                                  [](engine::GameObject& object, const PlacedElement&) {
                                      object.AddComponent<AutoPlayGame>();
                                  });
    autoPlay.shapes = {TiledShape::Point};
    // Each driver turns the snake on its own timer, so two on one board would mix their turns.
    autoPlay.maxCount = 1;
    registry.Register(std::move(autoPlay));

    ElementClass end = Class("EndpointTutorial",
                             "The end point of the introductory scenes: entering it with "
                             "everything eaten ends the scene; before, it stops the snake.",
                             BuildTutorialEnd);
    end.properties = {PropertySpec::Enum("direction", kDirections, true, 0,
                                         "the way out of the hole through its opening")};
    // The way out comes from the "direction" property alone, so a rotation on the element would be
    // a second, competing answer.
    end.rotatable = false;
    end.maxCount = 1;
    registry.Register(std::move(end));
}

}  // namespace taptail
