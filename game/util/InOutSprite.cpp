#include "game/util/InOutSprite.h"

namespace taptail {

float InOutSprite::InnerSize() const {
    return (innerSize.x + innerSize.y) / 2;
}

void InOutSprite::SetInnerSize(float size) {
    // Written so that NaN closes the hole too.
    const float side = size > 0 ? size : 0;
    innerSize = {side, side};
}

}  // namespace taptail
