#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

namespace taptail {

// The plain variant of the rankings: when it starts, the first page of the
// global and of the friends' score rankings, each row made from the
// template and numbered by its place in the reply (1, 2, 3...), with its
// avatar downloaded into it. The containers lay their rows out (a
// GridLayout, say).
class LeaderboardManager : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> listGlobal;
    engine::Ref<engine::GameObject> listFriend;
    // With a LeaderboardPanelScore on its root.
    engine::Prefab scorePanelPref;

  protected:
    void Start() override;

  private:
    template <class Result>
    void Fill(engine::Ref<engine::GameObject> list, const std::shared_ptr<Result>& result);
};

}  // namespace taptail
