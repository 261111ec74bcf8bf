/*
 * Plays a game scene frame by frame from a tap script, without a display. Begin picks and
 * registers the start scene and hooks the journal and the script player to scene loads. Each Step
 * then feeds in the script's input, ticks the engine, lets the journal compare states, takes the
 * pictures due and decides whether the run is over. Outcome joins the level state gathered by Step
 * with the player's record and the journal.
 */
#include "game/app/ReplayRun.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "game/ads/FaceBookAds.h"
#include "game/app/GameScenes.h"
#include "game/app/RunJournal.h"
#include "game/app/Screenshot.h"
#include "game/app/ScriptPlayer.h"
#include "game/board/BoardFile.h"
#include "game/board/LevelFiles.h"
#include "game/board/LevelScene.h"
#include "game/core/Common.h"
#include "game/core/Settings.h"
#include "game/progress/MapManager.h"
#include "game/progress/RecordNotices.h"
#include "game/progress/UserData.h"
#include "game/screens/FadePanel.h"
#include "game/screens/RecordNoticeShower.h"
#include "game/tutorials/TutorialProgress.h"

namespace taptail {

// The player keeps a reference to its script, so it is given the copy in options_, not the
// caller's. options_ is declared first and so outlives the player, which sees AddTap's later taps
// through that reference.
ReplayRun::ReplayRun(const Replay::Options& options)
    : options_(options),
      engine_(std::make_unique<engine::Engine>(engine::EngineConfig{
          .fixedDeltaTime = static_cast<float>(options.fixedStep), .seed = options.seed})),
      journal_(std::make_unique<RunJournal>()),
      player_(std::make_unique<ScriptPlayer>(options_.taps)),
      pictureTimes_(options.screenshotTimes) {
    // Step walks the times with a single index, so they must ascend.
    std::sort(pictureTimes_.begin(), pictureTimes_.end());
}

// Defined here because the unique_ptr members need complete types to delete, and the header only
// declares them.
ReplayRun::~ReplayRun() = default;

std::unique_ptr<ReplayRun> ReplayRun::Begin(const Replay::Options& options, std::string& error) {
    RecordNotices::Reset();
    std::unique_ptr<ReplayRun> run(new ReplayRun(options));
    engine::Engine& engine = *run->engine_;
    GameScenes::Register(engine);
    const std::optional<std::string> start = run->RegisterStart(error);
    if (!start) return nullptr;
    if (options.hintsSeen) TutorialProgress::CompleteAll(UserData::Instance());
    // Hooked up before Start, so that a load made there is not missed. The pointers are borrowed
    // from the run.
    engine.OnSceneLoaded([&engine, journal = run->journal_.get(),
                          player = run->player_.get()](const std::string& name) {
        journal->SceneLoaded(engine, name);
        player->OnSceneLoaded(name, engine.time().time);
    });
    GameScenes::Start(engine, *start);
    // A headless run reports the record's notices on stderr: a notice popup
    // would take the script's taps and change the run.
    if (auto* notices = engine.scene().FindObjectOfType<RecordNoticeShower>())
        notices->SetEnabled(false);
    if (options.noAds) FaceBookAds::Instance()->allowInterstitials = false;
    if (!run->pictureTimes_.empty())
        run->camera_ =
            std::make_unique<Screenshot>(LevelScene::kScreenWidth, LevelScene::kScreenHeight);
    return run;
}

// Picks the board by precedence: a level named by the scene option, then the level option, then
// the board file. A scene name that is not a level's must already be registered and is returned
// without loading a board.
std::optional<std::string> ReplayRun::RegisterStart(std::string& error) {
    engine::Engine& engine = *engine_;
    const std::optional<int> named = Replay::LevelOfScene(options_.scene);
    if (!options_.scene.empty() && !named) {
        if (engine.HasScene(options_.scene)) return options_.scene;
        error = "no scene named " + options_.scene + "; the scenes are " + Settings::PlayScene +
                ", " + Settings::MapSelectScene + ", " + Settings::SurvivalScene +
                " and Level<N> for the shipped boards";
        return std::nullopt;
    }
    const std::optional<int> asked = named ? named : options_.level;
    const std::filesystem::path file = asked ? LevelFiles::LevelPath(*asked) : options_.board;
    BoardLoadResult loaded = BoardFile::Load(file);
    // A board from outside must pass every check validate makes; a shipped
    // one only those that stop it loading, as the level flow reports the rest.
    const bool fromOutside = !asked;
    if (!loaded.board || (fromOutside && !loaded.valid())) {
        error.clear();
        for (const BoardProblem& problem : loaded.problems)
            if (problem.blocking || fromOutside)
                error += (error.empty() ? "" : "\n") + problem.ToString();
        return std::nullopt;
    }
    // A file whose stem names a level scene is played under that level's number and scene name;
    // other files use the stem, with level -1.
    const std::optional<int> level = asked ? asked : Replay::LevelOfScene(file.stem().string());
    const std::string scene = level ? LevelScene::SceneName(*level) : file.stem().string();
    // The board as loaded now, so later reads of its file cannot change the run.
    engine.RegisterScene(
        scene, [board = *loaded.board](engine::Engine& e) { LevelScene::Build(e, board); });
    // The level start popup sets the level being played; a replay starts the board directly.
    if (MapManager* maps = MapManager::Instance()) maps->currentLevelPlayed = level.value_or(-1);
    return scene;
}

double ReplayRun::Now() const {
    return engine_->time().time;
}

void ReplayRun::AddTap(double time) {
    TapScript::Tap tap;
    tap.time = time;
    tap.line = static_cast<int>(options_.taps.taps.size()) + 1;
    options_.taps.taps.push_back(tap);
}

bool ReplayRun::Step(std::string& error) {
    engine::Engine& engine = *engine_;
    // Input goes in before the tick so that this frame reacts to it, and the journal looks
    // afterwards to see the result.
    if (!player_->BeforeFrame(engine, *journal_, error)) return false;
    engine.Tick(1.0 / options_.fps);
    journal_->Observe(engine);
    if (engine.quitRequested()) {
        journal_->Note(engine.time().time, "quit", {});
        done_ = true;
        return true;
    }
    // Several pictures can fall due in one frame. The slack absorbs rounding: ten steps of 0.1
    // summed in doubles give 0.9999999999999999, which still counts as 1.0.
    while (nextPicture_ < pictureTimes_.size() &&
           engine.time().time >= pictureTimes_[nextPicture_] - 1e-9) {
        const auto path = Replay::ScreenshotPath(options_, pictureTimes_[nextPicture_]);
        if (!camera_->Write(engine, path.string())) {
            error = "cannot write the screenshot " + path.string();
            return false;
        }
        journal_->Note(engine.time().time, "screenshot", {{"file", path.string()}});
        ++nextPicture_;
    }

    // The level last seen tells the outcome, even after its scene has gone.
    const Common* common = Common::ShareInstance();
    if (common) outcome_.TakeLevel(*common);
    const bool levelRunning = common && !common->isMapCompleted && !common->isGameOver;
    const FadePanel* fade = FadePanel::IsActive() ? FadePanel::Instance() : nullptr;
    const bool loading = fade && fade->isCovering();
    // Set once: if all is finished at 12 seconds and the linger is 2, the end is 14, whatever
    // happens in between.
    if (!endAt_ && player_->finished() && !levelRunning && !loading)
        endAt_ = engine.time().time + options_.linger;
    const bool picturesLeft = nextPicture_ < pictureTimes_.size();
    if (endAt_ && engine.time().time >= *endAt_ - 1e-9 && !picturesLeft) done_ = true;
    // The time limit wins over everything, so pictures still due after it are not taken.
    if (engine.time().time >= options_.maxSeconds - 1e-9) done_ = true;
    return true;
}

Replay::Outcome ReplayRun::Outcome() const {
    Replay::Outcome outcome = outcome_;
    outcome.seconds = engine_->time().time;
    outcome.frames = engine_->time().frameCount;
    outcome.scene = engine_->activeSceneName();
    const UserData& record = UserData::Instance();
    outcome.scoin = record.Scoin();
    outcome.energy = record.Energy();
    outcome.highestLevel = record.HightestLevel();
    outcome.saved = RecordNotices::AllSaved();
    outcome.events = journal_->ToJson();
    outcome.toolkits = journal_->toolkits();
    outcome.skin = record.SelectedSkinIndex();
    return outcome;
}

}  // namespace taptail
