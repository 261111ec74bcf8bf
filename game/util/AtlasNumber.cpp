/*
 * Draws a whole number as a row of digit sprites, one child object for each digit. SetNumber
 * stores the value and rebuilds: children are shown, hidden or added to fit, each gets its sprite
 * from the atlas, and UpdatePosition lays them out from the anchor. shownDigits_ remembers which
 * digit each child shows, so the layout can run again alone.
 */
#include "game/util/AtlasNumber.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace taptail {

int AtlasNumber::DigitCount(int number) {
    // Starts at 1 so that 0 still takes a digit; 305 is divided to 30 and then 3, giving 3.
    // Negative numbers also give 1.
    int count = 1;
    for (int v = number; v >= 10; v /= 10) ++count;
    return count;
}

void AtlasNumber::SetNumber(int number) {
    _number = number;
    Rebuild();
}

void AtlasNumber::ShowChildren(std::size_t count) {
    // A copy, because CreateObject below adds to this object's children during the loop.
    const std::vector<engine::GameObject*> children = gameObject().children();
    // Spare digits are hidden and kept for reuse: going from 305 to 7 leaves one child active and
    // two waiting.
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->SetActive(i < count);
    for (std::size_t i = children.size(); i < count; ++i) {
        engine::GameObject& digit = scene().CreateObject(std::to_string(i + 1), &gameObject());
        digit.transform().SetLocalScale(defaultScale);
        auto& renderer = digit.AddComponent<engine::SpriteRenderer>();
        renderer.color = _color;
        renderer.sortingOrder = _orderInLayer;
        renderer.sortingLayerName = sortingLayerName;
    }
    shownDigits_.resize(std::max(shownDigits_.size(), count), 0);
}

void AtlasNumber::Rebuild() {
    if (!atlas) {
        engine::Log::Error("AtlasNumber on " + gameObject().name() + " has no DigitAtlas");
        return;
    }
    const int count = DigitCount(_number);
    ShowChildren(static_cast<std::size_t>(count));
    const std::vector<engine::GameObject*>& children = gameObject().children();
    // Negative numbers are drawn as a single 0, which matches the one digit DigitCount gives them.
    int v = std::max(_number, 0);
    // Fills from the right, as v % 10 yields the last digit first: 305 puts 5 in child 2, 0 in
    // child 1 and 3 in child 0.
    for (int i = count - 1; i >= 0; --i) {
        const int digit = v % 10;
        shownDigits_[i] = digit;
        if (auto* renderer = children[i]->GetComponent<engine::SpriteRenderer>()) {
            const engine::Sprite& sprite = atlas->GetSprite(digit);
            renderer->sprite = sprite.name;
            renderer->size = sprite.boundsSize();
        }
        v /= 10;
    }
    UpdatePosition();
}

void AtlasNumber::UpdatePosition() {
    if (!atlas) return;
    const std::vector<engine::GameObject*>& children = gameObject().children();
    // Counts the leading active children only; the first hidden one ends the number.
    std::size_t active = 0;
    while (active < children.size() && active < shownDigits_.size() &&
           children[active]->activeSelf())
        ++active;

    float height = 0, total = 0;
    for (std::size_t i = 0; i < active; ++i) {
        const engine::Sprite& sprite = atlas->GetSprite(shownDigits_[i]);
        height = std::max(height, sprite.textureRect.height / kPixelsPerUnit);
        total += _gap + sprite.textureRect.width / kPixelsPerUnit;
    }
    const engine::Vec3 corner =
        TextAnchorHelper::GetPosition(_anchor, total - _gap, height, _offsetX, _offsetY);
    float x = corner.x;
    for (std::size_t i = 0; i < active; ++i) {
        const engine::Sprite& sprite = atlas->GetSprite(shownDigits_[i]);
        const engine::Vec2 pivot = sprite.pivot / sprite.pixelsPerUnit;
        // x holds the digit's left edge, while a sprite is placed by its pivot. With width 0.5,
        // pivot 0.25 and gap 0.1, a digit starting at 0 sits at 0.25 and the next starts at 0.6.
        x += pivot.x;
        children[i]->transform().SetLocalPosition({x, corner.y + pivot.y, 0});
        x += _gap + (sprite.boundsSize().x - pivot.x);
    }
}

}  // namespace taptail
