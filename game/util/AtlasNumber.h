#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "game/util/DigitAtlas.h"
#include "game/util/TextAnchorHelper.h"

namespace taptail {

// A number drawn from digit pictures: one child object per digit, each
// with a sprite renderer, laid out in a row around the anchor point. Child
// objects are reused: a shorter number deactivates the spare ones.
class AtlasNumber : public engine::Component {
  public:
    // Local scale of new digit objects.
    static inline engine::Vec3 defaultScale{1, 1, 1};
    // Pixels per unit of the layout's sizes.
    static constexpr float kPixelsPerUnit = 100;

    std::shared_ptr<const DigitAtlas> atlas;
    engine::Color _color = engine::Color::White();
    TextAnchor _anchor = TextAnchor::MiddleCenter;
    // Space between digits, in units.
    float _gap = 0;
    int _orderInLayer = 0;
    std::string sortingLayerName = "Default";
    // The anchor point, in local units.
    float _offsetX = 0, _offsetY = 0;

    int Number() const { return _number; }
    // Rebuilds; negative numbers show a single 0.
    void SetNumber(int number);

    // Shows the number's digits on the children, then places them.
    void Rebuild();
    // Places the active digits in a row at the anchor.
    void UpdatePosition();

  private:
    static int DigitCount(int number);
    void ShowChildren(std::size_t count);

    int _number = 0;
    std::vector<int> shownDigits_;  // by child index
};

}  // namespace taptail
