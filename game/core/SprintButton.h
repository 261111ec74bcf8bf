#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace taptail {

// The sprint control: pressing it starts a sprint, which lasts while a
// finger stays on the screen (GUIController ends it).
class SprintButton : public engine::Component, public engine::PointerDownHandler {
  public:
    void OnPointerDown(const engine::PointerEventData& data) override;
};

}  // namespace taptail
