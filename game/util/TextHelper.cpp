/*
 * Recolours UI text by writing back a colour that ColorChannels derives from the current one and
 * the given channels.
 */
#include "game/util/TextHelper.h"

#include "engine/ui/Text.h"
#include "game/util/ColorChannels.h"

namespace taptail {

void TextHelper::SetRGB(engine::Text& text, float r, float g, float b) {
    text.color = ColorChannels::WithRGB(text.color, r, g, b);
}

void TextHelper::SetAlpha(engine::Text& text, float a) {
    text.color = ColorChannels::WithAlpha(text.color, a);
}

}  // namespace taptail
