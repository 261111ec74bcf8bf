/*
 * Guards the physics against any change in its results, down to the last bit. A scripted scene of
 * turning, teleporting and resizing movers runs for 300 uneven frames, and the final mover
 * positions and the shared trigger journal are folded into one hash. The test runs the scene
 * twice, which shows up state carried from one engine to the next, and then compares the hash with
 * a pinned value.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsTestScene.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Rigidbody2D;
using engine::RigidbodyType2D;
using engine::Vec2;
using physics_test::MakeBox;
using physics_test::TriggerJournal;

// Turns its body a quarter every few steps, like a snake piece, and now and
// then teleports or resizes, so that every sync path is exercised.
class Choreography : public engine::Behaviour {
  public:
    // The period is used as a divisor in FixedUpdate and must not be 0.
    Choreography(Vec2 velocity, int period) : velocity_(velocity), period_(period) {}

  protected:
    void FixedUpdate() override {
        ++step_;
        if (step_ % period_ == 0) {
            // A quarter turn to the left maps (x, y) to (-y, x): (1.37, 0) becomes (0, 1.37), in
            // step with the 90 degrees given to the transform.
            velocity_ = {-velocity_.y, velocity_.x};
            transform().RotateZ(90);
        }
        if (step_ % 37 == 0)
            transform().SetPosition(transform().position() + engine::Vec3(0.31f, 0));
        if (step_ % 23 == 0) {
            auto* box = gameObject().GetComponent<engine::BoxCollider2D>();
            // The sides swap and one grows by a tenth: 0.8 x 0.8 becomes 0.8 x 0.88, then 0.88 x
            // 0.88.
            if (box) box->SetSize({box->size().y, box->size().x * 1.1f});
        }
        gameObject().GetComponent<Rigidbody2D>()->SetVelocity(velocity_);
    }

  private:
    Vec2 velocity_;
    int period_;
    int step_ = 0;
};

// Folds in four bytes, lowest first, each by XOR and then multiply as FNV-1a does. Shifting
// instead of reading memory keeps the result independent of byte order.
std::uint64_t Mix(std::uint64_t hash, std::uint32_t bits) {
    for (int i = 0; i < 4; ++i) {
        hash ^= (bits >> (8 * i)) & 0xFFu;
        hash *= 1099511628211ull;
    }
    return hash;
}

// Runs a scripted scene and hashes every final position bit for bit,
// together with the trigger journal.
std::uint64_t RunScriptedScene() {
    Engine e;
    TriggerJournal journal;
    std::vector<GameObject*> movers;
    const Vec2 speeds[] = {{1.37f, 0}, {0, -2.11f}, {0.73f, 0.41f}, {-3.3f, 1.9f}};
    for (int i = 0; i < 4; ++i) {
        GameObject& m =
            MakeBox(e, "mover" + std::to_string(i), {i * 0.9f, -i * 0.7f}, {0.8f, 0.8f},
                    i == 3 ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic, &journal);
        // The periods are 11, 15, 19 and 23 steps, so the movers soon turn at different times.
        m.AddComponent<Choreography>(speeds[i], 11 + 4 * i);
        movers.push_back(&m);
    }
    // The tail has no body of its own and rides on the first mover, which brings child colliders
    // into the script.
    MakeBox(e, "tail", {0.6f, 0}, {0.3f, 0.3f}, std::nullopt, nullptr, movers[0]);
    for (int x = -3; x <= 3; ++x)
        for (int y = -3; y <= 3; ++y)
            if ((x + y) % 2 == 0) MakeBox(e, "cell", {x * 1.5f, y * 1.5f}, {0.6f, 0.6f});
    GameObject& eye = e.scene().CreateObject("eye");
    eye.transform().SetPosition({0.2f, 0.3f});
    eye.AddComponent<engine::CircleCollider2D>(1.3f);

    // Frames shorter and longer than the 0.02 step make the number of steps per frame vary.
    const double frames[] = {0.016, 0.033, 0.02, 0.05};
    for (int i = 0; i < 300; ++i) e.Tick(frames[i % 4]);

    std::uint64_t hash = 14695981039346656037ull;
    for (GameObject* m : movers) {
        // The raw bits are hashed, so even a difference that rounding would hide when printed
        // changes the result.
        hash = Mix(hash, std::bit_cast<std::uint32_t>(m->transform().position().x));
        hash = Mix(hash, std::bit_cast<std::uint32_t>(m->transform().position().y));
    }
    for (const std::string& line : journal.lines)
        for (char c : line) hash = Mix(hash, static_cast<unsigned char>(c));
    return hash;
}

TEST(PhysicsDeterminism, ScriptedSceneEndsBitForBitTheSame) {
    const std::uint64_t first = RunScriptedScene();
    EXPECT_EQ(RunScriptedScene(), first);
    // Pinned: a change here means movement, trigger timing or the order of
    // one step's events changed.
    EXPECT_EQ(first, 0xb449bc3f6e4e2698ull) << std::hex << first;
}

}  // namespace
