#pragma once

#include <memory>

#include "engine/math/Vector.h"

namespace taptail {

// Something that takes presses from the TouchManager. Positions are world
// points with z = 0. A listener that goes away while still registered is
// skipped (its token expires with it), but it should remove itself.
class ITouchEventListener {
  public:
    virtual ~ITouchEventListener() = default;

    // True: this listener takes the press, and gets its moves and release.
    virtual bool OnTouchPressed(engine::Vec3 position) = 0;
    // False: the listener lets go of the press.
    virtual bool OnTouchMoved(engine::Vec3 position) = 0;
    virtual void OnTouchReleased(engine::Vec3 position) = 0;

    std::weak_ptr<const bool> ListenerToken() const { return token_; }

  private:
    std::shared_ptr<const bool> token_ = std::make_shared<const bool>(true);
};

}  // namespace taptail
