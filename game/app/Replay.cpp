#include "game/app/Replay.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>

#include "engine/core/Engine.h"
#include "game/app/GameScenes.h"
#include "game/app/RunJournal.h"
#include "game/app/Screenshot.h"
#include "game/app/ScriptPlayer.h"
#include "game/board/BoardFile.h"
#include "game/board/LevelFiles.h"
#include "game/board/LevelScene.h"
#include "game/core/Common.h"
#include "game/core/Settings.h"
#include "game/online/OnlineSession.h"
#include "game/progress/MapManager.h"
#include "game/progress/UserData.h"
#include "game/screens/FadePanel.h"

namespace taptail {

nlohmann::json Replay::Outcome::ToJson() const {
    return {{"completed", completed},
            {"gameOver", gameOver},
            {"score", score},
            {"stars", stars},
            {"foodEat", foodEat},
            {"life", life},
            {"seconds", std::round(seconds * 1000) / 1000},
            {"frames", frames},
            {"events", events},
            {"scene", scene},
            {"scoin", scoin},
            {"energy", energy},
            {"highestLevel", highestLevel}};
}

std::optional<int> Replay::LevelOfScene(const std::string& name) {
    static const std::regex kLevelName("Level([0-9]{1,6})");
    std::smatch match;
    if (std::regex_match(name, match, kLevelName)) return std::stoi(match[1]);
    return std::nullopt;
}

std::optional<std::string> Replay::Validate(const Options& options) {
    const int starts =
        (options.level ? 1 : 0) + (options.board.empty() ? 0 : 1) + (options.scene.empty() ? 0 : 1);
    if (starts == 0) return "give --level N, --scene NAME or --board FILE";
    if (starts > 1) return "give one of --level, --scene and --board";
    if (options.level && *options.level < 1) return "--level must be 1 or more";
    if (!(options.fps > 0 && options.fps <= 1000)) return "--fps must be above 0 and at most 1000";
    if (!(options.fixedStep > 0 && options.fixedStep <= 1))
        return "--fixed-step must be above 0 and at most 1";
    if (!(options.maxSeconds > 0 && std::isfinite(options.maxSeconds)))
        return "--max-seconds must be above 0";
    if (!(options.linger >= 0 && std::isfinite(options.linger)))
        return "--linger must be 0 or more";
    if (options.screenshot.empty() != options.screenshotTimes.empty())
        return "--screenshot and --at go together";
    for (double t : options.screenshotTimes)
        if (!(t >= 0 && std::isfinite(t))) return "--at must be 0 or more";
    return std::nullopt;
}

std::filesystem::path Replay::ScreenshotPath(const Options& options, double time) {
    if (options.screenshotTimes.size() <= 1) return options.screenshot;
    std::ostringstream stamp;
    stamp << time;
    std::filesystem::path path = options.screenshot;
    const std::string extension = path.extension().string();
    path.replace_filename(path.stem().string() + "-" + stamp.str() + extension);
    return path;
}

std::optional<std::string> Replay::RegisterStart(engine::Engine& engine, const Options& options,
                                                 std::string& error) {
    const std::optional<int> named = LevelOfScene(options.scene);
    if (!options.scene.empty() && !named) {
        if (engine.HasScene(options.scene)) return options.scene;
        error = "no scene named " + options.scene + "; the scenes are " + Settings::PlayScene +
                ", " + Settings::MapSelectScene + " and Level<N> for the shipped boards";
        return std::nullopt;
    }
    const std::optional<int> asked = named ? named : options.level;
    const std::filesystem::path file = asked ? LevelFiles::LevelPath(*asked) : options.board;
    BoardLoadResult loaded = BoardFile::Load(file);
    if (!loaded.board) {
        error.clear();
        for (const BoardProblem& problem : loaded.problems)
            if (problem.blocking) error += (error.empty() ? "" : "\n") + problem.ToString();
        return std::nullopt;
    }
    const std::optional<int> level = asked ? asked : LevelOfScene(file.stem().string());
    const std::string scene = level ? LevelScene::SceneName(*level) : file.stem().string();
    // The board as loaded now, so later reads of its file cannot change the run.
    engine.RegisterScene(
        scene, [board = *loaded.board](engine::Engine& e) { LevelScene::Build(e, board); });
    // The level start popup sets the level being played; a replay starts the board directly.
    if (MapManager* maps = MapManager::Instance()) maps->currentLevelPlayed = level.value_or(-1);
    return scene;
}

std::optional<Replay::Outcome> Replay::Run(const Options& options, std::string& error) {
    engine::Engine engine(
        {.fixedDeltaTime = static_cast<float>(options.fixedStep), .seed = options.seed});
    GameScenes::Register(engine);
    const std::optional<std::string> start = RegisterStart(engine, options, error);
    if (!start) return std::nullopt;

    RunJournal journal;
    ScriptPlayer player(options.taps);
    engine.OnSceneLoaded([&](const std::string& name) {
        journal.SceneLoaded(engine, name);
        player.OnSceneLoaded(name, engine.time().time);
    });
    GameScenes::Start(engine, *start);
    OnlineSession::Begin();

    const double frame = 1.0 / options.fps;
    std::optional<double> endAt;
    Outcome outcome;
    std::vector<double> pictureTimes = options.screenshotTimes;
    std::sort(pictureTimes.begin(), pictureTimes.end());
    std::size_t nextPicture = 0;
    std::optional<Screenshot> camera;
    if (!pictureTimes.empty()) camera.emplace(LevelScene::kScreenWidth, LevelScene::kScreenHeight);
    while (true) {
        if (!player.BeforeFrame(engine, journal, error)) return std::nullopt;
        engine.Tick(frame);
        journal.Observe(engine);
        while (nextPicture < pictureTimes.size() &&
               engine.time().time >= pictureTimes[nextPicture] - 1e-9) {
            const auto path = ScreenshotPath(options, pictureTimes[nextPicture]);
            if (!camera->Write(engine, path.string())) {
                error = "cannot write the screenshot " + path.string();
                return std::nullopt;
            }
            journal.Note(engine.time().time, "screenshot", {{"file", path.string()}});
            ++nextPicture;
        }

        // The level last seen tells the outcome, even after its scene has gone.
        const Common* common = Common::ShareInstance();
        if (common) outcome.TakeLevel(*common);
        const bool levelRunning = common && !common->isMapCompleted && !common->isGameOver;
        const FadePanel* fade = FadePanel::IsActive() ? FadePanel::Instance() : nullptr;
        const bool loading = fade && fade->isCovering();
        if (!endAt && player.finished() && !levelRunning && !loading)
            endAt = engine.time().time + options.linger;
        const bool picturesLeft = nextPicture < pictureTimes.size();
        if (endAt && engine.time().time >= *endAt - 1e-9 && !picturesLeft) break;
        if (engine.time().time >= options.maxSeconds - 1e-9) break;
    }

    OnlineSession::End();
    outcome.seconds = engine.time().time;
    outcome.frames = engine.time().frameCount;
    outcome.scene = engine.activeSceneName();
    const UserData& record = UserData::Instance();
    outcome.scoin = record.Scoin();
    outcome.energy = record.Energy();
    outcome.highestLevel = record.HightestLevel();
    outcome.events = journal.ToJson();
    return outcome;
}

void Replay::Outcome::TakeLevel(const Common& common) {
    completed = common.isMapCompleted;
    gameOver = common.isGameOver;
    score = common.score;
    stars = common.star;
    foodEat = common.foodEat;
    life = common.life;
}

}  // namespace taptail
