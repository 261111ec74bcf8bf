// Baseline for the engine's physics overhead: a bare Box2D world shaped like
// a board (moving sensor pieces among static sensor cells), stepped at the
// engine's fixed step with nothing around it.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <vector>

namespace {

constexpr float kStep = 0.02f;
constexpr float kHalfField = 20.0f;
constexpr int kStaticBoxes = 200;

b2Body* AddSensorBox(b2World& world, b2BodyType type, b2Vec2 at) {
    b2BodyDef def;
    def.type = type;
    def.position = at;
    def.gravityScale = 0;
    def.allowSleep = false;
    b2Body* body = world.CreateBody(&def);
    b2PolygonShape box;
    box.SetAsBox(0.4f, 0.4f);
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

    // Static cells on a 20 x 10 grid, two units apart.
    for (int i = 0; i < kStaticBoxes; ++i)
        AddSensorBox(world, b2_staticBody,
                     {-kHalfField + 2.0f * (i % 20), -kHalfField / 2 + 2.0f * (i / 20)});
    // Movers spread over the field, each on its own heading.
    std::vector<b2Body*> movers;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / count;
        b2Body* body = AddSensorBox(world, b2_dynamicBody,
                                    {-kHalfField + 2 * kHalfField * t, (t - 0.5f) * kHalfField});
        body->SetLinearVelocity({3.0f * ((i % 3) - 1.0f), 3.0f * (((i / 3) % 3) - 1.0f) + 0.5f});
        movers.push_back(body);
    }

    for (auto _ : state) {
        // Velocity set every step, as the game's movers do; turn back at the edge.
        for (b2Body* body : movers) {
            b2Vec2 v = body->GetLinearVelocity();
            const b2Vec2 p = body->GetPosition();
            if (p.x < -kHalfField || p.x > kHalfField)
                v.x = p.x < 0 ? std::abs(v.x) : -std::abs(v.x);
            if (p.y < -kHalfField || p.y > kHalfField)
                v.y = p.y < 0 ? std::abs(v.y) : -std::abs(v.y);
            body->SetLinearVelocity(v);
        }
        world.Step(kStep, 8, 3);
    }
    benchmark::DoNotOptimize(listener.events);
    state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_RawBox2DStep)->Arg(10)->Arg(100)->Arg(1000);

}  // namespace
