/*
 * Opens the game window and runs the frame loop behind it. RunPlay checks the options before video
 * starts, then opens the window, builds a PlaySession on it, starts a scene and runs until a quit
 * or the frame limit. A frame passes window events to the engine's input, waits out the minimum
 * frame time, ticks the engine by the time measured and draws. Scene loads come back through a
 * callback that sets the window's title.
 */
#include "game/app/PlayCommand.h"

#include <SDL_events.h>
#include <SDL_timer.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <memory>
#include <sstream>
#include <vector>

#include "engine/audio/SdlMixerAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "game/app/CommandLine.h"
#include "game/app/FocusPause.h"
#include "game/app/GameScenes.h"
#include "game/app/GameWindow.h"
#include "game/app/Replay.h"
#include "game/app/WindowInput.h"
#include "game/board/LevelFiles.h"
#include "game/board/LevelScene.h"
#include "game/core/LevelHud.h"
#include "game/core/Settings.h"
#include "game/online/OnlineSession.h"
#include "game/progress/DataDirectory.h"
#include "game/progress/MapManager.h"
#include "game/screens/PopupSignIn.h"

namespace taptail {
namespace {

constexpr int kNoDisplay = 1;
// A stalled frame (a dragged window, a breakpoint) runs as this long.
constexpr double kLongestFrame = 0.25;
// Without vsync the loop would spin; no display needs more frames than this.
constexpr double kShortestFrame = 1.0 / 200;

const char* const kNoDisplayMessage =
    "No display: taptail play needs a window; try `taptail demo` or "
    "`taptail replay --level N --taps FILE`";

std::vector<int> ShippedNumbers() {
    std::vector<int> numbers;
    for (const LevelFiles::Level& level : LevelFiles::ShippedLevels())
        numbers.push_back(level.number);
    return numbers;
}

// Names the picture after the local time, inside the data directory. The directory need not exist
// yet, since SaveScreenshot creates it.
std::string ScreenshotPath() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    std::ostringstream stem;
    stem << "screenshot-" << std::put_time(&local, "%Y%m%d-%H%M%S");
    const std::filesystem::path directory = DataDirectory::Path();
    std::filesystem::path path = directory / (stem.str() + ".png");
    // Pictures taken within the same second get "-2", "-3" and so on, so an existing file is not
    // overwritten.
    for (int copy = 2; std::filesystem::exists(path); ++copy)
        path = directory / (stem.str() + "-" + std::to_string(copy) + ".png");
    return path.string();
}

// The game in its window, from the scene it starts with on.
class PlaySession {
  public:
    explicit PlaySession(GameWindow& window) : window_(window), input_(engine_.input()) {
        // Channels belong to the device they were made on: install it first.
        if (auto device = engine::SdlMixerAudioDevice::Open()) {
            // Sounds start once the first frame is shown.
            device->Hold();
            mixer_ = device.get();
            engine_.SetAudioDevice(std::move(device));
        }
        GameScenes::Register(engine_);
        // Registered before Start is called, so the first scene's load can set the title too.
        engine_.OnSceneLoaded([this](const std::string& scene) { ShowTitle(scene); });
    }

    void Start(const std::string& scene) { GameScenes::Start(engine_, scene); }

    // Runs until the window closes or the frame limit is reached.
    void Run(long long frameLimit) {
        const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
        Uint64 last = SDL_GetPerformanceCounter();
        // A limit of 0 means no limit; a limit of 3 runs frames 0, 1 and 2.
        for (long long frame = 0; frameLimit <= 0 || frame < frameLimit; ++frame) {
            if (!HandleEvents()) return;
            if (frame > 0 && mixer_) {
                // The first frame is on screen: the sounds it asked for start.
                mixer_->Release();
                mixer_ = nullptr;
            }
            Uint64 now = SDL_GetPerformanceCounter();
            double seconds = (now - last) / ticksPerSecond;
            const double shortest = ShortestFrame();
            // Waits out the rest of a short frame. At 60 frames per second with 4 ms used, 12.67
            // ms remain and SDL_Delay gets 12, as the cast drops the fraction. The clock is read
            // again because the real wait can differ, and the tick must match the time that
            // passed.
            if (seconds < shortest) {
                SDL_Delay(static_cast<Uint32>((shortest - seconds) * 1000));
                now = SDL_GetPerformanceCounter();
                seconds = (now - last) / ticksPerSecond;
            }
            last = now;
            // The cap keeps a long stall from becoming one huge step: after 3 seconds away the
            // game moves on by 0.25.
            engine_.Tick(std::min(seconds, kLongestFrame));
            if (engine_.quitRequested()) return;
            window_.Draw(engine_);
            // Done after the draw, so a picture asked for during this frame's events shows the
            // state they led to.
            if (screenshotWanted_) SaveScreenshot(ScreenshotPath());
        }
    }

    void SaveScreenshot(const std::string& path) {
        // Cleared before the attempt, so a failed save is not tried again on every following
        // frame.
        screenshotWanted_ = false;
        // A failure here is left to the save that follows. A bare file name has an empty parent
        // path, for which there is nothing to create.
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
        if (window_.SaveScreenshot(engine_, path))
            std::cout << "Screenshot saved: " << path << '\n';
    }

  private:
    // Seconds a frame must last at least: a target rate of 60 gives about 16.7 ms, while 0 or less
    // falls back to 5 ms. Read every frame, so a changed target takes effect at once.
    double ShortestFrame() const {
        return engine_.targetFrameRate > 0 ? 1.0 / engine_.targetFrameRate : kShortestFrame;
    }

    void ShowTitle(const std::string& scene) {
        const std::optional<int> level = Replay::LevelOfScene(scene);
        window_.SetTitle(level ? "Taptail - Level " + std::to_string(*level) : "Taptail");
    }

    // False once the window is to close.
    bool HandleEvents() {
        // Refreshed every frame before any event is read, because the window may have been resized
        // or gone full screen since the last one.
        input_.SetGeometry(window_.windowSize(), window_.drawableSize(),
                           engine::Canvas::ScreenSizeOf(engine_));
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            switch (input_.Handle(event)) {
                case WindowCommand::Quit:
                    // Events still queued behind a quit are left unread, and Run returns without
                    // another tick.
                    return false;
                case WindowCommand::ToggleFullscreen:
                    window_.ToggleFullscreen();
                    break;
                case WindowCommand::SaveScreenshot:
                    screenshotWanted_ = true;
                    break;
                case WindowCommand::FocusLost:
                    focus_.OnFocusLost(engine_);
                    break;
                case WindowCommand::FocusGained:
                    focus_.OnFocusGained(engine_);
                    break;
                case WindowCommand::None:
                    break;
            }
        }
        return true;
    }

    GameWindow& window_;
    engine::Engine engine_;
    // Held until the first frame is shown; the engine owns it.
    engine::SdlMixerAudioDevice* mixer_ = nullptr;
    // Built from engine_'s input, so it must stay declared after engine_.
    WindowInput input_;
    FocusPause focus_;
    bool screenshotWanted_ = false;
};

}  // namespace

int RunPlay(const PlayOptions& options) {
    if (options.frames < 0) {
        std::cerr << "taptail play: --frames must be 0 or more\n";
        return CommandLine::kBadInput;
    }
    // The level is checked before the window opens, so a wrong number ends with a message and no
    // window flashes up.
    const std::vector<int> shipped = ShippedNumbers();
    if (options.level &&
        std::find(shipped.begin(), shipped.end(), *options.level) == shipped.end()) {
        if (shipped.empty())
            std::cerr << "taptail play: no boards in " << LevelFiles::LevelsDirectory() << '\n';
        else
            std::cerr << "taptail play: there is no Level" << *options.level << "; the boards are "
                      << shipped.front() << " to " << shipped.back() << '\n';
        return CommandLine::kBadInput;
    }
    // Declared before the session, which keeps a reference to it: the session, with its engine, is
    // destroyed first.
    std::unique_ptr<GameWindow> window =
        GameWindow::Open("Taptail", LevelScene::kScreenWidth, LevelScene::kScreenHeight);
    if (!window) {
        std::cerr << kNoDisplayMessage << '\n';
        return kNoDisplay;
    }
    // Both switches are static and are set before any scene starts, so the first one already sees
    // them.
    LevelHud::cheatsEnabled = options.dev;
    PopupSignIn::accountListEnabled = options.dev;
    PlaySession session(*window);
    if (options.level) {
        // The level start popup sets the level being played; --level opens the board directly.
        if (MapManager* maps = MapManager::Instance()) maps->currentLevelPlayed = *options.level;
        session.Start(LevelScene::SceneName(*options.level));
    } else {
        session.Start(Settings::PlayScene);
    }
    OnlineSession::Begin();
    session.Run(options.frames);
    OnlineSession::End();
    // The engine is not ticked again after Run, so this draws the state the loop ended in. It also
    // works when the game quit before drawing its last tick.
    if (!options.screenshot.empty()) session.SaveScreenshot(options.screenshot);
    return 0;
}

void AddPlayCommand(CommandLine& commandLine) {
    // Parsing happens after this function returns, and the parser writes into these fields by
    // reference. The callback's copy of the shared pointer keeps them alive until then.
    auto options = std::make_shared<PlayOptions>();
    CLI::App& command = commandLine.AddCommand(
        "play",
        "Play the game in a window (F11 full screen, F12 screenshot, Escape back, P menu, "
        "Shift sprint)",
        [options] { return RunPlay(*options); });
    command.add_option("--level", options->level,
                       "Open a shipped board, Level<N>, directly (default: the start screen)");
    command.add_option("--frames", options->frames, "Quit after this many frames (0: when closed)");
    command.add_option("--screenshot", options->screenshot,
                       "Save the last frame as PNG on quitting");
    command.add_flag("--dev", options->dev,
                     "Developer cheats on the boards (a life more, win the level) and the social "
                     "network's accounts listed in the sign-in popup");
}

}  // namespace taptail
