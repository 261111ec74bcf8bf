#include "game/app/Screenshot.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/PngFile.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/SdlOffscreenRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "game/app/SkinSprites.h"

namespace taptail {

Screenshot::Screenshot(int width, int height, std::string spriteDirectory)
    : width_(width), height_(height), spriteDirectory_(std::move(spriteDirectory)) {}

Screenshot::~Screenshot() = default;

std::string Screenshot::DefaultSpriteDirectory() {
    return std::string(TAPTAIL_ASSETS_DIR) + "/sprites";
}

void Screenshot::Prepare(engine::Engine& engine) {
    renderer_ = std::make_unique<engine::SdlOffscreenRenderer>(width_, height_);
    // Pictures are rasterised at the pixels per world unit of the output.
    float pixelsPerUnit = engine::SpriteAtlas::kAuthoredPixelsPerUnit;
    if (const engine::Camera* camera = engine.mainCamera()) {
        const float fit = std::min(static_cast<float>(width_) / camera->pixelWidth(),
                                   static_cast<float>(height_) / camera->pixelHeight());
        pixelsPerUnit = camera->pixelHeight() / (2 * camera->orthographicSize()) * fit;
    }
    atlas_ = std::make_unique<engine::SpriteAtlas>();
    atlas_->LoadDirectory(spriteDirectory_, pixelsPerUnit);
    drawer_ = std::make_unique<engine::SceneDrawer>(*renderer_, *atlas_);
    drawer_->SetSpriteResolver(SkinSpriteName);
}

bool Screenshot::Write(engine::Engine& engine, const std::string& path) {
    if (!drawer_) Prepare(engine);
    if (!renderer_->isReady()) return false;
    drawer_->Draw(engine);
    engine::PixelImage frame;
    if (!renderer_->ReadPixels(frame)) {
        engine::Log::Error("Cannot read the offscreen frame for " + path);
        return false;
    }
    return engine::SavePng(frame, path);
}

bool WriteScreenshot(engine::Engine& engine, const std::string& path, int width, int height) {
    return Screenshot(width, height).Write(engine, path);
}

}  // namespace taptail
