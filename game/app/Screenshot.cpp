/*
 * Renders the engine's current frame off screen and saves it as a PNG. The first Write builds the
 * renderer and the drawer, and later ones reuse them.
 */
#include "game/app/Screenshot.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/PngFile.h"
#include "engine/render/SdlOffscreenRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/app/GameDrawer.h"
#include "game/app/Letterbox.h"

namespace taptail {

Screenshot::Screenshot(int width, int height, std::string spriteDirectory)
    : width_(width), height_(height), spriteDirectory_(std::move(spriteDirectory)) {}

Screenshot::~Screenshot() = default;

void Screenshot::Prepare(engine::Engine& engine) {
    // The drawer is given this renderer by reference, so the renderer is made first and, being
    // declared first, is destroyed last.
    renderer_ = std::make_unique<engine::SdlOffscreenRenderer>(width_, height_);
    // Pictures are rasterised at the scale the screen is drawn at in the output.
    const engine::Vec2 output{static_cast<float>(width_), static_cast<float>(height_)};
    const float scale = Letterbox::Fit(engine::Canvas::ScreenSizeOf(engine), output).scale();
    drawer_ = std::make_unique<GameDrawer>(engine, *renderer_, scale, spriteDirectory_);
}

bool Screenshot::Write(engine::Engine& engine, const std::string& path) {
    // Waits for the first frame because the sprite scale depends on the engine's screen size.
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
    // Builds and drops a renderer for a single picture.
    return Screenshot(width, height).Write(engine, path);
}

}  // namespace taptail
