/*
 * Cuts a text at every occurrence of a separator.
 */
#include "server/SplitText.h"

namespace taptail::server {

std::vector<std::string> SplitText(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        // After the last separator end is npos, and substr stops at the text's end.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

}  // namespace taptail::server
