#pragma once

#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine {

class Engine;
class GameObject;

// Bodies move only in fixed steps, which rarely match the display's frames.
// Drawing them between their last two step positions, by how far game time
// has run into the next step, keeps motion smooth at any display rate; it
// lags the simulation by at most one step. A body that jumped further than
// a step could carry it (teleports, pooled objects reused elsewhere) is
// drawn where it is.
class BodyInterpolation {
  public:
    // Jumps longer than this (world units) are drawn without blending.
    static constexpr float kSnapDistance = 0.5f;

    // Records the bodies' positions; call once per drawn frame.
    void Capture(Engine& engine);
    // What to add to the world position of an object moved by a body (itself
    // or its nearest ancestor with one); zero for everything else.
    Vec3 OffsetFor(const GameObject& object) const;

  private:
    struct Track {
        Ref<GameObject> object;
        Vec3 previous, current;
        double previousTime = 0, currentTime = 0;
        Vec3 offset;
        bool seen = false;
    };
    std::unordered_map<const GameObject*, Track> tracks_;
};

}  // namespace engine
