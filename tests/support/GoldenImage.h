#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/PixelImage.h"
#include "engine/render/PngFile.h"

namespace taptail::testing {

inline int Channel(std::uint32_t rgba, int shift) {
    return static_cast<int>((rgba >> shift) & 0xff);
}

// The largest difference of one channel between two 0xRRGGBBAA pixels.
inline int ChannelDistance(std::uint32_t a, std::uint32_t b) {
    int worst = 0;
    for (int shift : {24, 16, 8, 0})
        worst = std::max(worst, std::abs(Channel(a, shift) - Channel(b, shift)));
    return worst;
}

// Pixels may differ a little where edges are smoothed; a frame matches when
// nearly all pixels are within the tolerance.
inline bool CloseEnough(const engine::PixelImage& actual, const engine::PixelImage& expected) {
    if (actual.width != expected.width || actual.height != expected.height) return false;
    std::size_t off = 0;
    for (std::size_t i = 0; i < actual.pixels.size(); ++i)
        off += ChannelDistance(actual.pixels[i], expected.pixels[i]) > 24;
    return off <= actual.pixels.size() / 200;
}

// Compares with the golden picture tests/data/render/<name>.png; on a
// difference both pictures are written to the temporary folder.
// TAPTAIL_UPDATE_GOLDEN=1 rewrites the golden picture instead.
inline void ExpectMatchesGolden(const engine::PixelImage& actual, const std::string& name) {
    namespace fs = std::filesystem;
    const std::string golden =
        (fs::path(TAPTAIL_TEST_DATA_DIR) / "render" / (name + ".png")).string();
    if (const char* update = std::getenv("TAPTAIL_UPDATE_GOLDEN"); update && *update == '1') {
        fs::create_directories(fs::path(golden).parent_path());
        ASSERT_TRUE(engine::SavePng(actual, golden));
        return;
    }
    engine::PixelImage expected;
    const bool loaded = engine::LoadPng(golden, expected);
    if (loaded && CloseEnough(actual, expected)) return;
    const fs::path dump = fs::temp_directory_path() / "taptail_golden";
    fs::create_directories(dump);
    engine::SavePng(actual, (dump / (name + ".actual.png")).string());
    if (loaded) engine::SavePng(expected, (dump / (name + ".expected.png")).string());
    ADD_FAILURE() << "Frame differs from " << golden << "; pictures written to " << dump;
}

}  // namespace taptail::testing
