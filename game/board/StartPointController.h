#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace taptail {

// The hole the snake comes out of. It places the head and the two starting
// segments in front of itself, facing the exit; once the head has left, the
// hole closes behind it and the head touching it again costs a life.
class StartPointController : public engine::Behaviour {
  public:
    enum class StartPointDirection { Left = 0, Right = 1, Top = 2, Down = 3 };

    StartPointDirection direction = StartPointDirection::Left;
    engine::Ref<engine::GameObject> snake;
    engine::Ref<engine::GameObject> midSegment;
    engine::Ref<engine::GameObject> lastSegment;

    // Finds the head and the two starting segments under the snake holder.
    void FindSnakeElement();
    // Puts the snake in its starting place: the head 0.3 in front of the
    // centre, "MidSegment" at the centre, "LastSegment" 0.3 behind it.
    void ReturnPosition();
    // Opens the hole again (the board reset).
    void Reopen();

  protected:
    // The tag of the holder of the snake this hole lets out.
    virtual const std::string& HolderTag() const;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

  private:
    engine::Routine CloseAfterSnakeLeft();

    engine::RoutineHandle closing_;
};

}  // namespace taptail
