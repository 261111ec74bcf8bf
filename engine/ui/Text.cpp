/*
 * Replaces the label's text by moving the by-value argument in.
 */
#include "engine/ui/Text.h"

namespace engine {

void Text::SetText(std::string text) {
    text_ = std::move(text);
}

}  // namespace engine
