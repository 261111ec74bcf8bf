/*
 * Describes teleport ends, corner gates and gate switches to the board registry. Each class pairs
 * a list of properties with a builder that reads the placed values and puts tags, looks, bodies
 * and controllers on an object. A switch also has a link step, which finds its gate among the
 * built elements, and teleports have a board check that reports ends without a partner and surplus
 * ends. The property names and the order of the enum choices are shared between the descriptions
 * and the builders, so both sides must change together.
 */
#include "game/board/PortalElements.h"

#include <map>

#include "engine/animation/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/board/BoardElementRegistry.h"
#include "game/board/ElementMakeUp.h"
#include "game/board/GateCornerController.h"
#include "game/board/GateCornerRemoteController.h"
#include "game/board/LevelTemplates.h"
#include "game/board/TeleportController.h"
#include "game/board/WallController.h"
#include "game/core/Settings.h"

namespace taptail {

using namespace makeup;  // NOLINT: the make-up vocabulary of every class below

namespace {

// The order of both lists matters: BuildGate reads index 0 as 90 and as Left, and any other index
// as 180 and as Right.
const std::vector<std::string> kGateAmounts = {"90", "180"};
const std::vector<std::string> kGateDirections = {"Left", "Right"};
// A gate's arms: thin walls from the pivot along the gate's x and y axes.
constexpr float kGateArmWidth = 0.1f;

// The swirl shown while the snake passes: an outer and an inner particle
// system, both off until the head comes in.
engine::GameObject& AddSwirl(engine::GameObject& end) {
    engine::Scene& scene = end.scene();
    engine::GameObject& swirl = scene.CreateObject("TeleportEffect", &end);
    AddParticles(swirl, {20, 0.6f, 0.25f, 0.04f, {0.5f, 0.8f, 1, 1}}).SetEmissionEnabled(false);
    // The ring is a child of the swirl, so the one object returned leads to both particle systems.
    engine::GameObject& ring = scene.CreateObject("TeleportRing", &swirl);
    AddParticles(ring, {10, 0.4f, 0.1f, 0.06f, {1, 1, 1, 0.8f}}).SetEmissionEnabled(false);
    return swirl;
}

ElementClass::Builder TeleportEnd(const std::string& tag) {
    // The tag is captured by value because the builder is called after this function has returned.
    return [tag](engine::GameObject& object, const PlacedElement& element) {
        object.SetTag(tag);
        AddBody(object, element, "Board/" + tag);
        auto& end = object.AddComponent<TeleportController>();
        end.teleportGroup = static_cast<int>(element.values.Int("group"));
        // The stored index is cast directly, so the choices in kDirections must keep the order of
        // TeleportDirection.
        end.direction =
            static_cast<TeleportController::TeleportDirection>(element.values.Enum("direction"));
        end.teleportEffect = &AddSwirl(object);
    };
}

// Each arm is a child of the gate, so it turns with the pivot, and it carries its own collider and
// WallController so that it acts as a wall.
void AddGateArm(engine::GameObject& gate, const std::string& name, engine::Vec2 size,
                engine::Vec2 centre) {
    engine::GameObject& arm = gate.scene().CreateObject(name, &gate);
    arm.transform().SetLocalPosition({centre.x, centre.y, 0});
    AddLook(arm, "Board/GateArm", size, 1);
    arm.AddComponent<engine::BoxCollider2D>(size);
    arm.AddComponent<WallController>();
}

void BuildGate(engine::GameObject& object, const PlacedElement& element) {
    object.SetTag(Settings::GateCornerTag);
    AddLook(object, "Board/GatePivot", {kGateArmWidth, kGateArmWidth}, 2);
    const float length =
        static_cast<float>(element.values.Int("armTiles")) * Settings::SnakeComponentSpace;
    // An arm is centred at half its length, which puts its near end on the pivot. With armTiles 2
    // it is two component spaces long and its centre lies one space out.
    AddGateArm(object, "ArmX", {length, kGateArmWidth}, {length / 2, 0});
    AddGateArm(object, "ArmY", {kGateArmWidth, length}, {0, length / 2});
    auto& gate = object.AddComponent<GateCornerController>();
    gate.rotateAmount = element.values.Enum("rotateAmount") == 0
                            ? GateCornerController::GateRotate::_90
                            : GateCornerController::GateRotate::_180;
    gate.rotateDirection = element.values.Enum("rotateDirection") == 0
                               ? GateCornerController::RotateDirection::Left
                               : GateCornerController::RotateDirection::Right;
}

void BuildSwitch(engine::GameObject& object, const PlacedElement& element) {
    object.SetTag(Settings::GateCornerRemoteTag);
    AddBody(object, element, "Board/GateSwitch");
    auto& remote = object.AddComponent<GateCornerRemoteController>();
    // Without the flag remoteEffect is left as the component made it.
    if (element.values.Bool("effect"))
        remote.remoteEffect =
            LevelTemplates::PoolEffect(GateCornerRemoteController::RemoteEffectPool);
}

// Needs both objects to exist, so the gate is looked up here and not in BuildSwitch. If no gate is
// found, or the object found has no GateCornerController, the switch is left with a null
// gateCorner.
void LinkSwitch(engine::GameObject& object, const PlacedElement& element,
                const BuiltElements& built) {
    engine::GameObject* gate = built.Find(element.values.Object("gate"));
    object.GetComponent<GateCornerRemoteController>()->gateCorner =
        gate ? gate->GetComponent<GateCornerController>() : nullptr;
}

// Makes the description of either end; the two differ only in their tag and in the partner named
// in the texts.
ElementClass TeleportClass(const std::string& tag, const std::string& partner) {
    ElementClass end = Class(tag,
                             "One end of a teleport: the head entering it comes out of the " +
                                 partner + " end of the same group.",
                             TeleportEnd(tag));
    end.properties = {
        PropertySpec::Integer("group", 0, 0, 1000,
                              "pairs this end with the " + partner + " end of the same group"),
        PropertySpec::Enum("direction", kDirections, true, 0,
                           "the way a piece faces when it comes out of this end")};
    end.rotatable = false;
    return end;
}

// Every teleport group needs one end of each kind: an end without a partner
// stays shut, and of several partners only the last counts.
void CheckTeleportPairs(const std::vector<PlacedElement>& elements, BoardProblems& problems) {
    struct Ends {
        std::vector<int> a, b;
    };
    // Ends are gathered by group and kind in the order they were placed, which is what makes the
    // back of each list the last one. The map's sorted keys give the reports in rising group
    // order.
    std::map<long long, Ends> groups;
    for (const PlacedElement& element : elements) {
        const std::string& name = element.elementClass->name;
        if (name != Settings::TeleportA && name != Settings::TeleportB) continue;
        Ends& ends = groups[element.values.Int("group")];
        (name == Settings::TeleportA ? ends.a : ends.b).push_back(element.object.id);
    }
    for (const auto& [group, ends] : groups) {
        const std::string label = "teleport group " + std::to_string(group);
        auto report = [&](const std::vector<int>& these, const std::vector<int>& partners,
                          const std::string& kind, const std::string& partnerKind) {
            // A missing partner is reported on every end of this kind, and the surplus is then not
            // mentioned. Two A ends and one B end give a single flaw, on the second A end.
            if (partners.empty())
                for (int id : these)
                    problems.Flaw(id, "this " + kind + " end of " + label + " has no " +
                                          partnerKind + " end: it stays shut");
            else if (these.size() > 1)
                problems.Flaw(these.back(), label + " has " + std::to_string(these.size()) + " " +
                                                kind + " ends; only the last one is used");
        };
        // Run once each way, because either kind may be the one that is missing or surplus.
        report(ends.a, ends.b, Settings::TeleportA, Settings::TeleportB);
        report(ends.b, ends.a, Settings::TeleportB, Settings::TeleportA);
    }
}

}  // namespace

void RegisterPortalElements(BoardElementRegistry& registry) {
    ElementClass teleportA = TeleportClass(Settings::TeleportA, Settings::TeleportB);
    // The check looks at both kinds of end itself, so it is attached to one of the two classes
    // only.
    teleportA.checkBoard = CheckTeleportPairs;
    registry.Register(std::move(teleportA));
    registry.Register(TeleportClass(Settings::TeleportB, Settings::TeleportA));

    ElementClass gate = Class("GateCorner",
                              "A corner of two walls that its switch turns, and turns back on "
                              "the next use; the board stands still meanwhile.",
                              BuildGate);
    gate.properties = {
        PropertySpec::Enum("rotateAmount", kGateAmounts, false, 0, "how far the gate turns"),
        PropertySpec::Enum("rotateDirection", kGateDirections, false, 0,
                           "which way it turns first (Left is counter-clockwise)"),
        PropertySpec::Integer("armTiles", 2, 1, 16, "the length of each wall arm, in tiles")};
    registry.Register(std::move(gate));

    ElementClass remote = Class("GateCornerRemote",
                                "The switch of a corner gate: the head crossing it turns the "
                                "gate, once per passage of the whole snake.",
                                BuildSwitch);
    remote.properties = {
        PropertySpec::Reference("gate", "GateCorner", true, "the gate this switch turns"),
        PropertySpec::Flag("effect", true, "show a spark on the switch when it fires")};
    // BuildSwitch adds the component that LinkSwitch fetches and uses without a null test, so the
    // two belong together.
    remote.link = LinkSwitch;
    registry.Register(std::move(remote));

    // Further names for the classes above, such as "TeleportAController" for "TeleportA". The
    // names written out here must match those registered through Settings.
    for (const char* name : {"TeleportA", "TeleportB"})
        registry.AddAlias(std::string(name) + "Controller", name);
    registry.AddAlias("GateCornerController", "GateCorner");
    registry.AddAlias("GateCornerRemoteController", "GateCornerRemote");
    registry.AddAlias("GateSwitch", "GateCornerRemote");
}

}  // namespace taptail
