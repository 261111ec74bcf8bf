/*
 * Shared helpers for the physics tests: they build box objects, advance time by whole steps and
 * record trigger events. MakeBox can attach a TriggerCounter, which writes each enter and exit it
 * receives into a journal owned by the test. After RunSteps the test compares that journal with
 * the lines it expects.
 */
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"

namespace physics_test {

// What one object heard, as "+other@step" and "-other@step".
struct TriggerJournal {
    std::vector<std::string> lines;
    int enters = 0;
    int exits = 0;
};

class TriggerCounter : public engine::Behaviour {
  public:
    // Only a reference is kept, so the journal must stay alive for as long as events can arrive.
    explicit TriggerCounter(TriggerJournal& journal) : journal_(journal) {}

  protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override {
        ++journal_.enters;
        Note("+", other);
    }
    void OnTriggerExit2D(engine::Collider2D& other) override {
        ++journal_.exits;
        Note("-", other);
    }

  private:
    void Note(const char* sign, engine::Collider2D& other) {
        const engine::Time& time = engine().time();
        // Rounded and not cut off, since a quotient such as 2.9999 has to count as step 3.
        const long long step = std::llround(time.fixedTime / time.fixedDeltaTime);
        journal_.lines.push_back(sign + other.gameObject().name() + "@" + std::to_string(step));
    }
    TriggerJournal& journal_;
};

// A box trigger at a world position, optionally with a body and a journal.
inline engine::GameObject& MakeBox(engine::Engine& e, const std::string& name, engine::Vec2 at,
                                   engine::Vec2 size = {1, 1},
                                   std::optional<engine::RigidbodyType2D> body = std::nullopt,
                                   TriggerJournal* journal = nullptr,
                                   engine::GameObject* parent = nullptr) {
    engine::GameObject& object = e.scene().CreateObject(name, parent);
    // Set after parenting and as a world position, so a child lands at the given place wherever
    // its parent is.
    object.transform().SetPosition(at);
    if (body) object.AddComponent<engine::Rigidbody2D>(*body);
    object.AddComponent<engine::BoxCollider2D>(size);
    if (journal) object.AddComponent<TriggerCounter>(*journal);
    return object;
}

inline void RunSteps(engine::Engine& e, int steps) {
    // One frame of 0.02 carries one fixed step, so the count passed in matches the numbers in the
    // journal.
    e.RunFrames(steps, 0.02);
}

}  // namespace physics_test
