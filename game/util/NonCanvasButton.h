#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "game/util/Event.h"

namespace taptail {

// A button drawn as a world sprite (the map's level buttons) rather than as
// a UI element. A tap that begins and ends inside bound raises
// onButtonPress. Sprites are resource names; an empty name is "not set".
// The button starts disabled until its owner enables it.
class NonCanvasButton : public engine::Behaviour {
  public:
    std::string defaultSprite;  // empty: the renderer's sprite at creation
    std::string highlightSprite;
    std::string disableSprite;
    // The touch area; the object's own box collider when not set.
    engine::Ref<engine::BoxCollider2D> bound;
    Event onButtonPress;
    // Not raised by the button itself; for owners that want a second event.
    Event onButtonRelease;
    bool isTouchedIn = false;
    engine::Ref<engine::SpriteRenderer> sprite;

    bool Interactable() const { return _interactable; }
    // Shows the normal or the disabled look. Disabling also forgets a press
    // in progress, so its release can never count later.
    void SetInteractable(bool interactable);

    void OnTouchPressed();
    void OnTouchRelease();

  protected:
    void Awake() override;
    void Update() override;

  private:
    void Press(engine::Vec2 screen);
    void Release(engine::Vec2 screen);
    void Cancel();
    bool Inside(engine::Vec2 screen);
    void Show(const std::string& look);

    bool _interactable = false;
    bool reportedMissingSetup_ = false;
};

}  // namespace taptail
