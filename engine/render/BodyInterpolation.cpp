/*
 * Works out, once per drawn frame, how far each moving body should be drawn from its simulated
 * position. Capture keeps the last two sampled positions and their step times in tracks_ and turns
 * them into an offset; OffsetFor only looks that offset up, so it reflects the latest Capture.
 */
#include "engine/render/BodyInterpolation.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

void BodyInterpolation::Capture(Engine& engine) {
    const Time& time = engine.time();
    const double step = time.fixedDeltaTime;
    // The moment drawn: one step behind, plus how far into the next we are.
    const double drawnTime = time.fixedTime - step + engine.fixedStepAlpha() * step;
    for (auto& [key, track] : tracks_) track.seen = false;

    for (Rigidbody2D* body : engine.scene().FindObjectsOfType<Rigidbody2D>()) {
        if (body->bodyType() == RigidbodyType2D::Static) continue;
        GameObject& object = body->gameObject();
        const Vec3 now = object.transform().position();
        Track& track = tracks_[&object];
        // A new entry, or an address now used by another object, starts with equal times and so
        // gets no offset.
        if (track.object.Get() != &object) {
            track = {&object, now, now, time.fixedTime, time.fixedTime, {}, false};
        } else if (track.currentTime != time.fixedTime) {
            // Shifts only when a fixed step has run since the last capture; otherwise several
            // frames within one step would lose the older position.
            track.previous = track.current;
            track.previousTime = track.currentTime;
            track.currentTime = time.fixedTime;
        }
        track.current = now;
        track.seen = true;

        const double span = track.currentTime - track.previousTime;
        if (span <= 0 || Vec3::Distance(track.previous, track.current) > kSnapDistance) {
            track.offset = {};
            continue;
        }
        const float share =
            static_cast<float>(std::clamp((drawnTime - track.previousTime) / span, 0.0, 1.0));
        // With step 0.02, fixedTime 1.00 and alpha 0.25, drawnTime is 0.985 and share 0.25. A body
        // that went from x 2.0 to 2.4 gets offset -0.3 and is drawn at 2.1.
        track.offset = Vec3::Lerp(track.previous, track.current, share) - track.current;
    }
    std::erase_if(tracks_, [](const auto& item) { return !item.second.seen; });
}

Vec3 BodyInterpolation::OffsetFor(const GameObject& object) const {
    // The nearest tracked object wins and offsets are not summed, so a body below another body
    // uses its own alone.
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto found = tracks_.find(o); found != tracks_.end()) return found->second.offset;
    return {};
}

}  // namespace engine
