#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Prefab.h"

namespace taptail {

// A star fragment: every three collected make one more star. Fragments
// score nothing by themselves.
class StarFragmentController : public engine::Behaviour {
  public:
    engine::Prefab starFragmentEffectPref;

    // Collects this fragment; a fragment already collected is left alone.
    void EatStar();

  protected:
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace taptail
