#pragma once

#include <string>
#include <vector>

namespace taptail::server {

// The pieces between the separators, empty ones included: "a,,b" gives
// "a", "" and "b"; an empty text gives one empty piece.
std::vector<std::string> SplitText(const std::string& text, char separator);

}  // namespace taptail::server
