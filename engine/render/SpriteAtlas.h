#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Every sprite of the game in one texture. Pictures are SVG files named by
// their path under the sprite folder without ".svg" ("Snake/Skin0/dau"),
// drawn at 100 pixels per world unit; they are rasterised once at the
// output's scale and packed side by side. The atlas is at least 2048 pixels
// wide and wider if a picture needs it, so no sprite is ever left out; once
// packed, only the atlas holds the pixels.
class SpriteAtlas {
  public:
    struct Entry {
        PixelRect rect;       // in the atlas image
        Vec2 unitSize;        // the picture's own size in world units
        SpriteBorder border;  // nine-cell frame, authored pixels; zero when none
    };

    // Authored pictures use this many pixels per world unit.
    static constexpr float kAuthoredPixelsPerUnit = 100;

    // Rasterises every SVG under the folder at the given output pixels per
    // world unit and packs the atlas; broken files are logged and skipped.
    // With a cache folder, an empty atlas is loaded from the packed atlas
    // kept there for the same pictures and scale, or else kept there once
    // built (see AtlasCache). Returns how many sprites it holds.
    int LoadDirectory(const std::string& directory, float pixelsPerUnit,
                      const std::string& cacheFolder = {});
    // LoadDirectory straight into a texture of the renderer, which it
    // returns: a sound cached atlas goes over band by band, so that its
    // pixels are never whole in memory beside the texture. Only the
    // sprites' places and the atlas size are kept, as after ReleasePixels.
    TextureId LoadTexture(Renderer& renderer, const std::string& directory, float pixelsPerUnit,
                          const std::string& cacheFolder);
    // Adds a picture already rasterised (replacing one of the same name);
    // Pack() makes it findable.
    void Add(std::string name, PixelImage image, Vec2 unitSize, SpriteBorder border = {});
    // Packs the added pictures together with those packed before.
    void Pack();

    // Frees the pixels once a renderer holds them as a texture; the sprites'
    // places and the atlas size stay. Nothing can be packed afterwards.
    void ReleasePixels();

    const Entry* Find(std::string_view name) const;
    std::size_t size() const { return entries_.size(); }
    const PixelImage& image() const { return image_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }

  private:
    struct Picture {
        std::string name;
        PixelImage image;
        Vec2 unitSize;
        SpriteBorder border;
    };
    struct Sources;
    // Reads every picture under the folder and sums them up into the cache
    // key; false (logged) without the folder.
    bool ReadSources(const std::string& directory, Sources& sources) const;
    // Rasterises and packs the pictures read, and keeps a fresh atlas in the
    // cache folder when there is one.
    void Rasterise(Sources& sources, const std::string& cacheFolder);
    bool LoadSvg(const std::string& path, const std::string& svg, std::string name,
                 float pixelsPerUnit);

    std::vector<Picture> pictures_;  // added since the last Pack
    std::map<std::string, Entry, std::less<>> entries_;
    PixelImage image_;
    float pixelsPerUnit_ = kAuthoredPixelsPerUnit;
};

}  // namespace engine
