/*
 * Fills the numbered placeholders of the popup texts and names the insufficient types. The small
 * formatters turn their numbers into text and pass them with a fixed template to Format, which
 * does the replacing. The position of an argument in the list is the number of its placeholder.
 */
#include "game/screens/StringConstrain.h"

#include "game/screens/InsufficientType.h"

namespace taptail {

const char* NameOf(InsufficientType type) {
    switch (type) {
        case InsufficientType::Toolkit:
            return "Toolkit";
        case InsufficientType::Skin:
            return "Skin";
        case InsufficientType::UnlockMap:
            return "UnlockMap";
        case InsufficientType::None:
            return "None";
    }
    // Reached by a value outside the enumeration, which is named like None.
    return "None";
}

std::string StringConstrain::Format(const std::string& text,
                                    const std::vector<std::string>& arguments) {
    // One pass over the text, so an argument that itself reads "{1}" stays as it is.
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Without a closing brace the position is npos, and the "{" is copied as plain text.
        const std::size_t close = text[i] == '{' ? text.find('}', i) : std::string::npos;
        // At least one character must stand between the braces, so "{}" stays as it is and stoul
        // is not given empty text.
        if (close != std::string::npos && close > i + 1) {
            const std::string index = text.substr(i + 1, close - i - 1);
            // Digits alone count as an index, and one past the arguments is left visible: with a
            // single argument, "{0} {1}" keeps its "{1}".
            if (index.find_first_not_of("0123456789") == std::string::npos &&
                std::stoul(index) < arguments.size()) {
                result += arguments[std::stoul(index)];
                // Jumps to the closing brace, and the loop's increment then steps past it. For
                // "BEST {0}" with 40, i goes from 5 to 7 and the result is "BEST 40".
                i = close;
                continue;
            }
        }
        result += text[i];
    }
    return result;
}

std::string StringConstrain::SurvivalScoreMsgFormat(int score, int best) {
    return Format(SurvivalScoreMsg, {std::to_string(score), std::to_string(best)});
}
std::string StringConstrain::BestScoreFormat(int best) {
    return Format(BestScore, {std::to_string(best)});
}
std::string StringConstrain::SkinConfirmMsgFormat(int price) {
    return Format(SkinConfirmMsg, {std::to_string(price)});
}
std::string StringConstrain::ToolkitConfirmMsgFormat(int price) {
    return Format(ToolkitConfirmMsg, {std::to_string(price)});
}
std::string StringConstrain::UnlockMapConfirmTitleFormat(int chapter) {
    return Format(UnlockMapConfirmTitle, {std::to_string(chapter)});
}
std::string StringConstrain::UnlockMapConfirmMsgFormat(int price) {
    return Format(UnlockMapConfirmMsg, {std::to_string(price)});
}
std::string StringConstrain::ToolkitInsufficientMsgFormat(int missing) {
    return Format(ToolkitInsufficientMsg, {std::to_string(missing)});
}
std::string StringConstrain::SkinInsufficientMsgFormat(int missing) {
    return Format(SkinInsufficientMsg, {std::to_string(missing)});
}
std::string StringConstrain::UnlockMapInsufficientMsgFormat(int missing) {
    return Format(UnlockMapInsufficientMsg, {std::to_string(missing)});
}
// The amount fills {0} and the type {1}, so 5 and "Coins" read "You have earned 5 Coins for
// watching ads!".
std::string StringConstrain::ShowAdsRewardMsgFormat(int value, const std::string& type) {
    return Format(ShowAdsRewardMsg, {std::to_string(value), type});
}

}  // namespace taptail
