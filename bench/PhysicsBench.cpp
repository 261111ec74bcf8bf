// Baseline for the engine's overhead: the bodies of BM_SnakeFrame in a bare
// Box2D world, stepped at the fixed step with velocities set every step as
// the snake does, and nothing else around them.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <vector>

#include "SnakeBoardLayout.h"

namespace {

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

class CountingListener final : public b2ContactListener {
  public:
    void BeginContact(b2Contact*) override { ++events; }
    void EndContact(b2Contact*) override { ++events; }
    long long events = 0;
};

void BM_RawBox2DStep(benchmark::State& state) {
    b2World world(b2Vec2(0, 0));
    world.SetAllowSleeping(false);
    CountingListener listener;
    world.SetContactListener(&listener);

    for (int i = 0; i < bench::kStaticSensors; ++i)
        AddSensor(world, b2_staticBody, {bench::SensorX(i), bench::SensorY(i)}, bench::kSensorSize,
                  bench::kSensorSize);
    const int segments = static_cast<int>(state.range(0));
    std::vector<b2Body*> pieces{
        AddSensor(world, b2_dynamicBody, {0, 0}, bench::kHeadSize, bench::kHeadSize)};
    for (int i = 1; i <= segments; ++i)
        pieces.push_back(AddSensor(world, b2_dynamicBody, {0, -bench::kSpacing * i},
                                   bench::kBarWidth, bench::kSpacing));

    for (auto _ : state) {
        for (b2Body* piece : pieces) piece->SetLinearVelocity({0, bench::kSpeed});
        world.Step(bench::kStep, 8, 3);
    }
    benchmark::DoNotOptimize(listener.events);
    state.SetItemsProcessed(state.iterations() * (segments + 1));
}

BENCHMARK(BM_RawBox2DStep)->Arg(10)->Arg(100)->Arg(1000);

}  // namespace
