/*
 * Draws a picture from a name and packs it as PNG bytes in memory. Png hashes the name, takes the
 * colour and the cell pattern from the digest's hex digits, paints an RGB buffer and hands it to
 * Encode. Encode drives libpng, which passes its output piece by piece to AppendBytes.
 */
#include "server/AvatarPicture.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "server/Secrets.h"

namespace taptail::server {
namespace {

constexpr int kCells = 5;

struct Rgb {
    std::uint8_t r, g, b;
};

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), length);
}

std::string Encode(const std::vector<std::uint8_t>& pixels, int size) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) throw std::runtime_error("cannot start a PNG");
    png_infop info = png_create_info_struct(png);
    std::string out;
    // libpng reports a later error by jumping back here with a nonzero result. The branch then
    // frees both structs and turns the failure into an exception; it also serves a failed info
    // allocation.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("cannot write a PNG");
    }
    png_set_write_fn(png, &out, AppendBytes, nullptr);
    png_set_IHDR(png, info, size, size, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < size; ++y)
        png_write_row(png, const_cast<png_bytep>(pixels.data() + std::size_t(y) * size * 3));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace

std::string AvatarPicture::Png(const std::string& name, int size) {
    size = std::clamp(size, MinSize, MaxSize);
    const std::string digest = Secrets::Hash(name);
    // Value of one hex digit of the digest, 0 to 15: '7' gives 7 and 'c' gives 12. The letters
    // must be lowercase, and the index wraps round at the digest's end.
    const auto nibble = [&](std::size_t i) {
        const char c = digest[i % digest.size()];
        return c <= '9' ? c - '0' : c - 'a' + 10;
    };
    // A saturated colour on a pale ground keeps the pattern readable.
    const Rgb ink{std::uint8_t(40 + nibble(0) * 12), std::uint8_t(40 + nibble(1) * 12),
                  std::uint8_t(40 + nibble(2) * 12)};
    const Rgb ground{240, 240, 236};
    std::array<bool, kCells * kCells> filled{};
    for (int row = 0; row < kCells; ++row)
        for (int column = 0; column <= kCells / 2; ++column) {
            // Digits 0 to 2 went to the colour, so the pattern uses digits 3 to 17, three for each
            // row. An even digit fills the cell. Columns 0 and 1 are copied to 4 and 3, while
            // column 2 mirrors onto itself.
            const bool on = nibble(3 + std::size_t(row) * 3 + column) % 2 == 0;
            filled[row * kCells + column] = on;
            filled[row * kCells + (kCells - 1 - column)] = on;
        }
    // A margin of half a cell on each side.
    const double cell = size / (kCells + 1.0);
    std::vector<std::uint8_t> pixels(std::size_t(size) * size * 3);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int column = int((x - cell / 2) / cell);
            const int row = int((y - cell / 2) / cell);
            // The lower bounds are tested on x and y because int() rounds towards zero: a pixel in
            // the left margin would otherwise count as column 0. At size 48 a cell is 8 pixels and
            // the margin 4, so x from 4 to 43 is inside.
            const bool inside = x >= cell / 2 && y >= cell / 2 && column < kCells && row < kCells;
            const Rgb& colour = inside && filled[row * kCells + column] ? ink : ground;
            std::uint8_t* pixel = &pixels[(std::size_t(y) * size + x) * 3];
            pixel[0] = colour.r;
            pixel[1] = colour.g;
            pixel[2] = colour.b;
        }
    return Encode(pixels, size);
}

}  // namespace taptail::server
