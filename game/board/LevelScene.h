#pragma once

#include <filesystem>
#include <string>

#include "engine/math/Vector.h"

namespace engine {
class Engine;
class GameObject;
class Scene;
}  // namespace engine

namespace taptail {

struct Board;

// Assembles a level's scene from a board: the board clocks, the main
// camera, the level state and flow (Common, GameManager with its templates,
// ToolkitManager with the board's toolkits), the object pool with every
// effect kind, the HUD (its star and fragment slots and LevelHud's
// controls), and the board's elements.
class LevelScene {
  public:
    LevelScene() = delete;

    // The screen in pixels; the HUD's places are HudBand's.
    static constexpr int kScreenWidth = 540;
    static constexpr int kScreenHeight = 960;

    // How far the head may get from the view's centre before the camera of
    // a wide board follows it (the view is 2.7 units wide).
    static constexpr float kCameraDeadZone = 0.6f;
    // "Level<N>".
    static std::string SceneName(int level);

    // Builds the scene into the engine's current scene.
    static void Build(engine::Engine& engine, const Board& board);
    using Builder = void (*)(engine::Engine&, const Board&);
    // What every board scene starts with, whoever runs it: the board clocks
    // and the camera framing the board.
    static void BuildStage(engine::Engine& engine, const Board& board);
    // The object pool with every effect kind.
    static void AddPool(engine::Scene& scene);
    // The ground and the board's elements (under the object "Board"), in
    // the look of the level's chapter.
    static void AddBoard(engine::Scene& scene, const Board& board, int level);
    // Loads the file and builds; a file that does not load builds nothing
    // and logs each problem as an error. Non-blocking problems are logged too.
    static bool BuildFromFile(engine::Engine& engine, const std::filesystem::path& path,
                              Builder build = Build);
    // Registers "Level<N>" for every shipped board; the file is read when
    // the scene loads, so an edited board plays without a restart. Returns
    // how many were registered.
    static int RegisterShipped(engine::Engine& engine);

    // The container of the board's elements.
    static inline const std::string kBoardObject = "Board";
};

}  // namespace taptail
