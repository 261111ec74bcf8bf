#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/PixelImage.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {

// A packed sprite atlas kept on disk, so that a later start reads one file
// instead of rasterising every picture: <folder>/atlas-<key>.rgba holds the
// pixels as they are in memory (reading them is a copy, where decoding a PNG
// of the same atlas costs as much as rasterising it) and, beside it,
// atlas-<key>.json the sprites' places and the pixels' size and hash. The key sums up the pictures'
// names and contents and the scale. A cached file is outside input: one that does not match its
// record is logged and ignored, and the atlas is rasterised again.
class AtlasCache {
  public:
    using Entries = std::map<std::string, SpriteAtlas::Entry, std::less<>>;

    // Sums up what the atlas is built from: feed every picture, then read key().
    class KeyBuilder {
      public:
        explicit KeyBuilder(float pixelsPerUnit);
        void Add(std::string_view name, std::string_view content);
        std::string key() const;

      private:
        std::uint64_t hash_;
    };

    // Where a cached atlas goes as it is read: its size once its record is
    // sound, then its rows band by band, each band before the next is read.
    struct Reader {
        std::function<void(int width, int height)> begin;
        std::function<void(int top, const PixelImage& band)> band;
    };

    explicit AtlasCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // The cached atlas for the key, if there is a sound one.
    bool Load(const std::string& key, PixelImage& image, Entries& entries) const;
    // The same without the whole picture in memory: true and the sprites
    // once every band was read and the hash matched; false (logged) when
    // anything does not match, and then the bands handed over are not the
    // atlas.
    bool Read(const std::string& key, Entries& entries, const Reader& reader) const;
    // Writes the atlas for the key (each file atomically); false and a log
    // line if it cannot.
    bool Save(const std::string& key, const PixelImage& image, const Entries& entries) const;

    // The hash recorded for a file's bytes.
    static std::uint64_t Hash(std::string_view bytes);

  private:
    std::filesystem::path PicturePath(const std::string& key) const;
    std::filesystem::path RecordPath(const std::string& key) const;

    std::filesystem::path folder_;
};

}  // namespace engine
