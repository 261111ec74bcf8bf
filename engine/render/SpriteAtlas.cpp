/*
 * Turns a folder of SVG files into one packed image and a map from sprite name to its rectangle.
 * The source texts are read first because they and the scale make up the cache key; a cache hit
 * then skips rasterising. Otherwise each file becomes an entry in pictures_, which Pack moves into
 * image_ and entries_. The cache is used only while both entries_ and pictures_ are empty, since
 * the key covers nothing but the folder's files and the scale.
 */
#include "engine/render/SpriteAtlas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/log/Log.h"
#include "engine/render/AtlasCache.h"
#include "engine/render/ShelfPacker.h"
#include "engine/render/SurfacePixels.h"
#include "engine/render/SvgHeader.h"

namespace engine {
namespace {

constexpr int kAtlasWidth = 2048;
constexpr int kPadding = 2;

}  // namespace

// The texts stay in memory so that a cache miss rasterises the same bytes the key was built from,
// without a second read.
struct SpriteAtlas::Sources {
    struct File {
        std::filesystem::path path;
        std::string name, svg;
    };
    std::vector<File> files;
    std::string key;
};

bool SpriteAtlas::ReadSources(const std::string& directory, Sources& sources) const {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::is_directory(directory, error)) {
        Log::Error("Cannot find the sprite folder " + directory);
        return false;
    }
    // The folder's own path as the walk below spells it, without a trailing
    // separator: names are read off the paths without asking the file system.
    fs::path root = directory;
    // "art/" has an empty file name and becomes "art", so "art/Snake/dau.svg" yields the name
    // "Snake/dau".
    if (!root.has_filename()) root = root.parent_path();
    std::vector<fs::path> paths;
    for (const auto& item : fs::recursive_directory_iterator(root, error))
        if (item.is_regular_file() && item.path().extension() == ".svg")
            paths.push_back(item.path());
    std::sort(paths.begin(), paths.end());  // the same packing on every machine
    AtlasCache::KeyBuilder key(pixelsPerUnit_);
    for (const fs::path& path : paths) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const Sources::File& file = sources.files.emplace_back(Sources::File{
            path, path.lexically_relative(root).replace_extension().generic_string(), text.str()});
        key.Add(file.name, file.svg);
    }
    sources.key = key.key();
    return true;
}

void SpriteAtlas::Rasterise(Sources& sources, const std::string& cacheFolder) {
    // Taken before the loop, because LoadSvg fills pictures_ and the atlas would no longer count
    // as fresh.
    const bool fresh = entries_.empty() && pictures_.empty();
    for (Sources::File& file : sources.files)
        LoadSvg(file.path.string(), file.svg, std::move(file.name), pixelsPerUnit_);
    // The names were moved out above; this also frees the SVG texts before packing needs its
    // memory.
    sources.files.clear();
    Pack();
    if (!cacheFolder.empty() && fresh) AtlasCache(cacheFolder).Save(sources.key, image_, entries_);
}

int SpriteAtlas::LoadDirectory(const std::string& directory, float pixelsPerUnit,
                               const std::string& cacheFolder) {
    // Must be set before ReadSources, which puts the scale into the cache key.
    pixelsPerUnit_ = pixelsPerUnit;
    Sources sources;
    if (!ReadSources(directory, sources)) return static_cast<int>(size());
    const bool fresh = entries_.empty() && pictures_.empty();
    if (cacheFolder.empty() || !fresh ||
        !AtlasCache(cacheFolder).Load(sources.key, image_, entries_))
        Rasterise(sources, cacheFolder);
    return static_cast<int>(size());
}

TextureId SpriteAtlas::LoadTexture(Renderer& renderer, const std::string& directory,
                                   float pixelsPerUnit, const std::string& cacheFolder) {
    pixelsPerUnit_ = pixelsPerUnit;
    Sources sources;
    if (!ReadSources(directory, sources)) return kNoTexture;
    const bool fresh = entries_.empty() && pictures_.empty();
    if (!cacheFolder.empty() && fresh) {
        TextureId texture = kNoTexture;
        const bool read = AtlasCache(cacheFolder).Read(
            sources.key, entries_,
            {[&](int width, int height) {
                 texture = renderer.CreateTexture(width, height);
                 // Only the size is noted; the pixels go band by band to the texture, so image_
                 // ends up as it would after ReleasePixels.
                 image_.width = width;
                 image_.height = height;
             },
             [&](int top, const PixelImage& band) { renderer.UpdateTexture(texture, top, band); }});
        if (read) return texture;
        // A read that fails part way can leave a half-filled texture and a size behind; both are
        // dropped before building from the sources.
        renderer.DestroyTexture(texture);
        image_ = {};
    }
    Rasterise(sources, cacheFolder);
    const TextureId texture = renderer.CreateTexture(image_);
    ReleasePixels();
    return texture;
}

bool SpriteAtlas::LoadSvg(const std::string& path, const std::string& svg, std::string name,
                          float pixelsPerUnit) {
    const std::optional<SvgHeader> header = SvgHeader::Parse(svg);
    if (!header) {
        Log::Error("Sprite " + path + " needs a width and height of up to 2048 pixels");
        return false;
    }
    const Vec2 authored = header->size;
    const float scale = pixelsPerUnit / kAuthoredPixelsPerUnit;
    // Rounded up so that no fraction of a pixel is cut off: 101 authored pixels at 50 per unit
    // give 50.5, hence 51. Tiny pictures still get one pixel.
    const int w = std::max(1, static_cast<int>(std::ceil(authored.x * scale)));
    const int h = std::max(1, static_cast<int>(std::ceil(authored.y * scale)));
    // The stream reads svg in place without copying it, and the SVG loader does not close it, so
    // it is closed here after the load.
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = source ? IMG_LoadSizedSVG_RW(source, w, h) : nullptr;
    if (source) SDL_RWclose(source);
    PixelImage image;
    const bool read = SurfaceToPixels(surface, image);
    if (surface) SDL_FreeSurface(surface);
    if (!read) {
        Log::Error("Cannot read sprite " + path + ": " + IMG_GetError());
        return false;
    }
    // The unit size comes from the authored size, not the rounded one: 101 authored pixels stay
    // 1.01 units at any output scale.
    Add(std::move(name), std::move(image), authored / kAuthoredPixelsPerUnit, header->border);
    return true;
}

void SpriteAtlas::Add(std::string name, PixelImage image, Vec2 unitSize, SpriteBorder border) {
    auto same = std::find_if(pictures_.begin(), pictures_.end(),
                             [&](const Picture& p) { return p.name == name; });
    if (same != pictures_.end()) pictures_.erase(same);
    pictures_.push_back({std::move(name), std::move(image), unitSize, border});
}

// Rebuilds the atlas from scratch, so rectangles and Find pointers obtained earlier are out of
// date afterwards.
void SpriteAtlas::Pack() {
    // Pictures packed before come back out of the atlas, unless replaced.
    const bool hasPixels = image_.pixels.size() == static_cast<std::size_t>(image_.width) *
                                                       static_cast<std::size_t>(image_.height);
    // ReleasePixels keeps the width and height but empties the pixels, so a mismatch in the count
    // shows that nothing can be cropped back out.
    if (!hasPixels && !entries_.empty())
        Log::Error("The sprite atlas released its pixels; only the added pictures are packed");
    for (const auto& [name, entry] : hasPixels ? entries_ : decltype(entries_){}) {
        // A named copy: lambdas may not capture structured bindings before clang 16.
        const std::string& key = name;
        const bool replaced = std::any_of(pictures_.begin(), pictures_.end(),
                                          [&key](const Picture& p) { return p.name == key; });
        if (!replaced)
            pictures_.push_back({name, image_.Crop(entry.rect), entry.unitSize, entry.border});
    }
    // The old image may go only now, after the crops above were taken from it.
    image_ = {};
    // Holds pointers into pictures_, which must therefore neither grow nor be cleared until the
    // last Blit is done.
    std::vector<const Picture*> order;
    int widest = 0;
    for (const Picture& picture : pictures_) {
        order.push_back(&picture);
        widest = std::max(widest, picture.image.width);
    }
    // Tallest first, so that pictures sharing a shelf have similar heights and waste little space;
    // equal heights keep their order.
    std::stable_sort(order.begin(), order.end(), [](const Picture* a, const Picture* b) {
        return a->image.height > b->image.height;
    });
    // Padding counts on both sides: a widest picture of 2044 still fits 2048, while one of 2045
    // makes the atlas 2049 wide.
    ShelfPacker packer(std::max(kAtlasWidth, widest + 2 * kPadding), kPadding);
    std::vector<std::pair<const Picture*, PixelRect>> placed;
    for (const Picture* picture : order) {
        if (auto rect = packer.Place(picture->image.width, picture->image.height))
            placed.emplace_back(picture, *rect);
        else
            Log::Error("Sprite " + picture->name + " is empty and left out of the atlas");
    }
    // At least one row, even when no picture was placed.
    image_ = PixelImage(packer.width(), std::max(1, packer.height()));
    entries_.clear();
    for (const auto& [picture, rect] : placed) {
        image_.Blit(picture->image, rect.x, rect.y);
        entries_[picture->name] = {rect, picture->unitSize, picture->border};
    }
    pictures_.clear();
}

void SpriteAtlas::ReleasePixels() {
    image_.pixels.clear();
    // clear() alone would keep the capacity allocated.
    image_.pixels.shrink_to_fit();
}

const SpriteAtlas::Entry* SpriteAtlas::Find(std::string_view name) const {
    auto found = entries_.find(name);
    return found == entries_.end() ? nullptr : &found->second;
}

}  // namespace engine
