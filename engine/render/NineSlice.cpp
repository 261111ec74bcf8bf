#include "engine/render/NineSlice.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// The edges of one axis's three spans (low border, middle, high border), in
// the texture and in the output.
struct Spans {
    std::array<int, 4> source;
    std::array<float, 4> output;
};

Spans Split(int sourceStart, int sourceLength, float lowBorder, float highBorder, float outputStart,
            float outputEnd, float scale) {
    // Borders stay inside the texture region whatever the caller rounded.
    const int low = std::clamp(static_cast<int>(std::lround(lowBorder)), 0, sourceLength);
    const int high = std::clamp(static_cast<int>(std::lround(highBorder)), 0, sourceLength - low);
    const float length = std::max(0.0f, outputEnd - outputStart);
    float lowOut = static_cast<float>(low) * scale, highOut = static_cast<float>(high) * scale;
    if (lowOut + highOut > length) {
        const float shrink = length / (lowOut + highOut);
        lowOut *= shrink;
        highOut *= shrink;
    }
    const float end = outputStart + length;
    return {{sourceStart, sourceStart + low, sourceStart + sourceLength - high,
             sourceStart + sourceLength},
            {std::round(outputStart), std::round(outputStart + lowOut), std::round(end - highOut),
             std::round(end)}};
}

}  // namespace

std::vector<NineSlice::Cell> NineSlice::Cells(Vec2 min, Vec2 max, PixelRect source,
                                              SpriteBorder border, Vec2 scale) {
    const Spans columns =
        Split(source.x, source.w, border.left, border.right, min.x, max.x, scale.x);
    // Rows run down the screen and the texture: the top border comes first.
    const Spans rows = Split(source.y, source.h, border.top, border.bottom, min.y, max.y, scale.y);
    std::vector<Cell> cells;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Cell cell{{columns.source[column], rows.source[row],
                             columns.source[column + 1] - columns.source[column],
                             rows.source[row + 1] - rows.source[row]},
                            {columns.output[column], rows.output[row]},
                            {columns.output[column + 1], rows.output[row + 1]}};
            if (cell.source.w > 0 && cell.source.h > 0 && cell.max.x > cell.min.x &&
                cell.max.y > cell.min.y)
                cells.push_back(cell);
        }
    }
    return cells;
}

}  // namespace engine
