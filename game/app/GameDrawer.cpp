/*
 * Loads the sprites at the resolution they will be shown at and hands them to the scene drawer.
 */
#include "game/app/GameDrawer.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "game/app/SkinSprites.h"
#include "game/progress/DataDirectory.h"

namespace taptail {
namespace {

engine::SpriteAtlas LoadAtlas(const engine::Engine& engine, float scale,
                              const std::string& directory) {
    float pixelsPerUnit = engine::SpriteAtlas::kAuthoredPixelsPerUnit;
    // The orthographic size is half the view's height: 1000 pixels and a size of 5 give 100 pixels
    // per unit, or 200 at scale 2.
    if (const engine::Camera* camera = engine.mainCamera())
        pixelsPerUnit = camera->pixelHeight() / (2 * camera->orthographicSize());
    engine::SpriteAtlas atlas;
    atlas.LoadDirectory(directory, pixelsPerUnit * scale, DataDirectory::CacheDirectory());
    return atlas;
}

}  // namespace

GameDrawer::GameDrawer(const engine::Engine& engine, engine::Renderer& renderer, float scale,
                       const std::string& spriteDirectory)
    : atlas_(LoadAtlas(engine, scale, spriteDirectory)), drawer_(renderer, atlas_) {
    // SkinSpriteName picks the sprite name for each lookup by the drawer.
    drawer_.SetSpriteResolver(SkinSpriteName);
    // The renderer holds the atlas as a texture now.
    atlas_.ReleasePixels();
}

}  // namespace taptail
