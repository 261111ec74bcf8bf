/*
 * Wraps text greedily: Lines cuts it at each "\n", and WrapParagraph appends the wrapped lines of
 * each piece to one shared vector.
 */
#include "engine/render/TextWrap.h"

namespace engine {
namespace {

// Fills lines from one paragraph (a text without "\n").
void WrapParagraph(std::string_view paragraph, float maxWidth, const TextWrap::Measure& measure,
                   std::vector<std::string>& lines) {
    std::string line;
    std::size_t start = 0;
    // start may equal the size, for an empty paragraph or after a trailing space; that yields an
    // empty word, which is skipped, and then ends the loop.
    while (start <= paragraph.size()) {
        std::size_t end = paragraph.find(' ', start);
        if (end == std::string_view::npos) end = paragraph.size();
        const std::string_view word = paragraph.substr(start, end - start);
        start = end + 1;
        if (word.empty()) continue;
        if (line.empty()) {
            line = word;
            continue;
        }
        std::string candidate = line + ' ' + std::string(word);
        // Measures the whole candidate, so the space counts too. At one unit per character and a
        // width of 7, "ab cde fg" becomes "ab cde" (6) and "fg", as all of it would take 9.
        if (measure(candidate) <= maxWidth) {
            line = std::move(candidate);
        } else {
            lines.push_back(std::move(line));
            line = word;
        }
    }
    // Pushed even when empty, which gives a blank paragraph its line.
    lines.push_back(std::move(line));
}

}  // namespace

std::vector<std::string> TextWrap::Lines(std::string_view text, float maxWidth,
                                         const Measure& measure) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        WrapParagraph(text.substr(start, end == std::string_view::npos ? end : end - start),
                      maxWidth, measure, lines);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace engine
