/*
 * Loads digit sprites by folder and looks them up with a range check. The shipped set is built on
 * the first request and shared by later callers.
 */
#include "game/util/DigitAtlas.h"

#include "engine/log/Log.h"
#include "game/util/GameSprites.h"

namespace taptail {

const engine::Sprite& DigitAtlas::GetSprite(int digit) const {
    if (digit >= 0 && digit < static_cast<int>(digits.size())) return digits[digit];
    engine::Log::Error("DigitAtlas has no digit " + std::to_string(digit));
    // Static because the function returns a reference, which must outlive the call.
    static const engine::Sprite none;
    return none;
}

std::shared_ptr<const DigitAtlas> DigitAtlas::FromFolder(const std::string& folder) {
    auto atlas = std::make_shared<DigitAtlas>();
    // The digit is the file name, so index 7 loads "<folder>/7".
    for (std::size_t digit = 0; digit < atlas->digits.size(); ++digit)
        atlas->digits[digit] = GameSprites::Get(folder + "/" + std::to_string(digit));
    return atlas;
}

std::shared_ptr<const DigitAtlas> DigitAtlas::Shipped() {
    static const std::shared_ptr<const DigitAtlas> shipped = FromFolder("UI/Digits");
    return shipped;
}

}  // namespace taptail
