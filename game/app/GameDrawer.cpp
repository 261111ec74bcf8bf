/*
 * Builds the scene drawer over a sprite atlas rasterised for the main camera's resolution. The
 * atlas is loaded inside drawer_'s initialiser, so atlas_ has to stay declared before drawer_.
 */
#include "game/app/GameDrawer.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "game/app/SkinSprites.h"
#include "game/progress/DataDirectory.h"

namespace taptail {
namespace {

// The atlas's texture; the atlas keeps only the sprites' places.
engine::TextureId LoadAtlas(engine::SpriteAtlas& atlas, const engine::Engine& engine,
                            engine::Renderer& renderer, float scale,
                            const std::string& directory) {
    float pixelsPerUnit = engine::SpriteAtlas::kAuthoredPixelsPerUnit;
    // A camera 960 pixels high with orthographic size 5 shows 10 units, so 96 pixels per unit; a
    // scale of 2 makes that 192. Without a main camera the authored density is used.
    if (const engine::Camera* camera = engine.mainCamera())
        pixelsPerUnit = camera->pixelHeight() / (2 * camera->orthographicSize());
    return atlas.LoadTexture(renderer, directory, pixelsPerUnit * scale,
                             DataDirectory::CacheDirectory());
}

}  // namespace

GameDrawer::GameDrawer(const engine::Engine& engine, engine::Renderer& renderer, float scale,
                       const std::string& spriteDirectory)
    : drawer_(renderer, atlas_, LoadAtlas(atlas_, engine, renderer, scale, spriteDirectory)) {
    drawer_.SetSpriteResolver(SkinSpriteName);
}

}  // namespace taptail
