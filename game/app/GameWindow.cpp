#include "game/app/GameWindow.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/PngFile.h"
#include "engine/render/SdlWindowRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/app/GameDrawer.h"
#include "game/app/Letterbox.h"
#include "game/util/GameSprites.h"

namespace taptail {
namespace {

// SDL falls back to drivers that draw nowhere when there is no display;
// they open a window only when asked for by name (smoke tests do).
bool DrawsNowhere(const char* driver) {
    const std::string name = driver ? driver : "";
    return name == "offscreen" || name == "dummy";
}

// Room left for the desktop's panels and the window's frame.
constexpr float kDisplayShare = 0.9f;
// How much larger than its sprites' raster scale a window may be drawn
// before they are rasterised again.
constexpr float kRasterSlack = 1.05f;

}  // namespace

GameWindow::GameWindow() = default;

GameWindow::~GameWindow() {
    // The drawer goes before the renderer, the renderer before video.
    drawer_.reset();
    renderer_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<GameWindow> GameWindow::Open(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        engine::Log::Error(std::string("Cannot start video: ") + SDL_GetError());
        return nullptr;
    }
    if (DrawsNowhere(SDL_GetCurrentVideoDriver()) && !SDL_getenv("SDL_VIDEODRIVER")) {
        engine::Log::Error("No display to open a window on");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 &&
        height > usable.h * kDisplayShare) {
        const float shrink = usable.h * kDisplayShare / height;
        width = std::max(1, static_cast<int>(width * shrink));
        height = std::max(1, static_cast<int>(height * shrink));
    }
    // The window owns video from here on: its destructor stops it.
    std::unique_ptr<GameWindow> window(new GameWindow());
    window->renderer_ = std::make_unique<engine::SdlWindowRenderer>(
        title, width, height, DrawsNowhere(SDL_GetCurrentVideoDriver()));
    if (!window->renderer_->isReady()) return nullptr;
    return window;
}

void GameWindow::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(renderer_->window(), title.c_str());
}

engine::Vec2 GameWindow::windowSize() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(renderer_->window(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

engine::Vec2 GameWindow::drawableSize() const {
    return {static_cast<float>(renderer_->width()), static_cast<float>(renderer_->height())};
}

float GameWindow::DrawableScale(engine::Vec2 screen) const {
    return Letterbox::Fit(screen, drawableSize()).scale();
}

void GameWindow::Prepare(engine::Engine& engine, float scale) {
    // The old drawer's texture goes with it, before the new atlas is made.
    drawer_.reset();
    drawer_ = std::make_unique<GameDrawer>(engine, *renderer_, scale, GameSprites::Directory());
    preparedScale_ = scale;
}

void GameWindow::Draw(engine::Engine& engine) {
    // Sprites are rasterised for the window as it is drawn; a window made
    // larger (full screen) has them made again, sharp for its new size.
    const float scale = DrawableScale(engine::Canvas::ScreenSizeOf(engine));
    if (!drawer_ || scale > preparedScale_ * kRasterSlack) Prepare(engine, scale);
    drawer_->Draw(engine);
}

void GameWindow::ToggleFullscreen() {
    renderer_->ToggleFullscreen();
}

bool GameWindow::SaveScreenshot(engine::Engine& engine, const std::string& path) {
    renderer_->CaptureNextFrame();
    Draw(engine);
    engine::PixelImage frame;
    if (!renderer_->ReadPixels(frame)) {
        engine::Log::Error("Cannot read the window's frame for " + path);
        return false;
    }
    return engine::SavePng(frame, path);
}

}  // namespace taptail
