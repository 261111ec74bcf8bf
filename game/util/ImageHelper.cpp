/*
 * Rewrites an image's colour from its current value, so channels not named in the call survive.
 */
#include "game/util/ImageHelper.h"

#include "engine/ui/Image.h"
#include "game/util/ColorChannels.h"

namespace taptail {

void ImageHelper::SetRGB(engine::Image& image, float r, float g, float b) {
    image.color = ColorChannels::WithRGB(image.color, r, g, b);
}

void ImageHelper::SetAlpha(engine::Image& image, float a) {
    image.color = ColorChannels::WithAlpha(image.color, a);
}

}  // namespace taptail
