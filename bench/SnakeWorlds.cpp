/*
 * Builds the bare Box2D world and the engine board that the physics benchmarks compare, both from
 * the layout in SnakeBoardLayout.h. Constructors do all the set-up, so that timing Step covers
 * only the stepping.
 */
#include "SnakeWorlds.h"

#include <box2d/box2d.h>

#include <filesystem>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Scene.h"
#include "game/core/Common.h"
#include "game/core/EmptyBoard.h"
#include "game/core/MySnake.h"
#include "game/progress/DataDirectory.h"

#include "SnakeBoardLayout.h"

namespace bench {
namespace {

// Makes a body with one sensor box, which reports contacts but pushes nothing. SetAsBox takes half
// sizes, so a width of 0.25 is passed as 0.125.
b2Body* AddSensor(b2World& world, b2BodyType type, b2Vec2 at, float width, float height) {
    b2BodyDef def;
    def.type = type;
    def.position = at;
    def.gravityScale = 0;
    def.allowSleep = false;
    b2Body* body = world.CreateBody(&def);
    b2PolygonShape box;
    box.SetAsBox(width / 2, height / 2);
    box.m_radius = 0;  // as the engine builds its boxes
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.isSensor = true;
    body->CreateFixture(&fixture);
    return body;
}

// Counts beginnings and ends alike, so one full crossing adds 2.
class CountingListener final : public b2ContactListener {
  public:
    void BeginContact(b2Contact*) override { ++events; }
    void EndContact(b2Contact*) override { ++events; }
    long long events = 0;
};

}  // namespace

struct RawSnakeWorld::Impl {
    b2World world{b2Vec2(0, 0)};
    CountingListener listener;
    // Borrowed pointers: the world owns its bodies.
    std::vector<b2Body*> pieces;
};

RawSnakeWorld::RawSnakeWorld(int segments) : impl_(std::make_unique<Impl>()) {
    b2World& world = impl_->world;
    // Without this, resting bodies could drop out of the step and make it cheaper.
    world.SetAllowSleeping(false);
    world.SetContactListener(&impl_->listener);
    for (int i = 0; i < kStaticSensors; ++i)
        AddSensor(world, b2_staticBody, {SensorX(i), SensorY(i)}, kSensorSize, kSensorSize);
    // The head sits at the origin and bar i at y = -0.3 * i, so n segments make n + 1 moving
    // bodies.
    impl_->pieces.push_back(AddSensor(world, b2_dynamicBody, {0, 0}, kHeadSize, kHeadSize));
    for (int i = 1; i <= segments; ++i)
        impl_->pieces.push_back(
            AddSensor(world, b2_dynamicBody, {0, -kSpacing * i}, kBarWidth, kSpacing));
}

RawSnakeWorld::~RawSnakeWorld() = default;

void RawSnakeWorld::Step() {
    // At 0.2 units per second, a 0.02 s step moves each piece up by 0.004.
    for (b2Body* piece : impl_->pieces) piece->SetLinearVelocity({0, kSpeed});
    // 8 velocity and 3 position iterations.
    impl_->world.Step(kStep, 8, 3);
}

long long RawSnakeWorld::events() const {
    return impl_->listener.events;
}

struct EngineSnakeWorld::Impl {
    // The empty board has no start or end point and says so.
    engine::LogCapture quiet;
    // Declared after quiet, so the engine is also destroyed before it.
    engine::Engine engine;
    double step = 0;
};

EngineSnakeWorld::EngineSnakeWorld(int segments) : impl_(std::make_unique<Impl>()) {
    taptail::DataDirectory::Set(std::filesystem::temp_directory_path().string());
    engine::Engine& engine = impl_->engine;
    taptail::EmptyBoard board = taptail::EmptyBoard::Build(engine);
    for (int i = 0; i < kStaticSensors; ++i) {
        engine::GameObject& sensor = engine.scene().CreateObject("Sensor");
        sensor.AddComponent<engine::BoxCollider2D>(engine::Vec2{kSensorSize, kSensorSize});
        sensor.transform().SetPosition({SensorX(i), SensorY(i), 0});
    }
    engine.Tick(0);
    while (static_cast<int>(board.snake->childList.size()) < segments) board.snake->AddChild();
    // Set last, once the snake has its full length.
    board.common->isGameStart = true;
    // Ticking by exactly this much gives each frame one fixed step.
    impl_->step = engine.time().fixedDeltaTime;
}

// This body runs before impl_ is destroyed, so the default directory is already back when the
// engine goes.
EngineSnakeWorld::~EngineSnakeWorld() {
    taptail::DataDirectory::UseDefault();
}

void EngineSnakeWorld::Step() {
    impl_->engine.Tick(impl_->step);
}

}  // namespace bench
