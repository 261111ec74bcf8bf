/*
 * Reads size and border from an SVG's text with regular expressions, without an XML parser. Parse
 * searches only inside the first svg tag, so attributes of inner elements do not count. An
 * unusable size rejects the whole header, an unusable border just the border.
 */
#include "engine/render/SvgHeader.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace engine {
namespace {

std::optional<SpriteBorder> BorderIn(const std::string& tag, Vec2 size) {
    static const std::regex border(
        R"re(\sdata-border\s*=\s*"\s*([0-9.]+)\s+([0-9.]+)\s+([0-9.]+)\s+([0-9.]+)\s*")re");
    std::smatch found;
    if (!std::regex_search(tag, found, border)) return std::nullopt;
    // The pattern also lets through text such as ".", for which std::stof throws.
    try {
        const SpriteBorder b{std::stof(found[1].str()), std::stof(found[2].str()),
                             std::stof(found[3].str()), std::stof(found[4].str())};
        // Opposite edges may meet but not overlap: on a picture 100 wide, 50 + 50 passes and 60 +
        // 50 is refused.
        if (b.left + b.right > size.x || b.bottom + b.top > size.y) return std::nullopt;
        return b;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<SvgHeader> SvgHeader::Parse(const std::string& svg) {
    static const std::regex root(R"(<svg\b[^>]*>)");
    // The leading \s keeps stroke-width from matching. Only plain numbers or px are accepted, so
    // "50%" or "10mm" counts as no width.
    static const std::regex width(R"(\swidth\s*=\s*"([0-9.]+)(px)?")");
    static const std::regex height(R"(\sheight\s*=\s*"([0-9.]+)(px)?")");
    std::smatch element, w, h;
    if (!std::regex_search(svg, element, root)) return std::nullopt;
    const std::string tag = element.str();
    if (!std::regex_search(tag, w, width) || !std::regex_search(tag, h, height))
        return std::nullopt;
    SvgHeader header;
    try {
        header.size = {std::stof(w[1].str()), std::stof(h[1].str())};
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (!(header.size.x > 0 && header.size.y > 0 && header.size.x <= kMaxPixels &&
          header.size.y <= kMaxPixels))
        return std::nullopt;
    header.border = BorderIn(tag, header.size).value_or(SpriteBorder{});
    return header;
}

std::optional<SvgHeader> SvgHeader::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

}  // namespace engine
