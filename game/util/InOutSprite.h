#pragma once

#include <array>

#include "engine/math/Vector.h"
#include "game/util/MeshBehaviour.h"
#include "game/util/PivotHelper.h"

namespace taptail {

// A nine-cell frame drawn as a mesh whose middle cell can be resized and
// moved: the level's opening cover, whose middle cell is the hole. Sizes
// are local units; the cell's position is its offset from the frame's
// centre. The picture's border drawing stays on the frame, its middle
// region fills the cell and is cropped where the cell runs past the frame.
class InOutSprite : public MeshBehaviour {
  public:
    // Two triangles per grid cell, cells row by row from the bottom.
    static const std::array<int, 54>& Triangles();

    engine::Vec2 outerSize{10, 10};
    engine::Vec2 innerSize{5, 5};
    engine::Vec2 innerPosition;
    Pivot pivot = Pivot::Center;

    // The cell's size as one number: the mean of its width and height.
    float InnerSize() const;
    // Makes the cell a square of that side and rebuilds at once, so a value
    // animated every frame reshapes the hole every frame. Negative values
    // (and NaN) close it.
    void SetInnerSize(float size);

  protected:
    void Rebuild() override;
};

}  // namespace taptail
