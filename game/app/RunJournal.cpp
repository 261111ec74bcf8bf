/*
 * Turns the state of a running level into a list of timed events by comparing each frame with the
 * one before. SceneLoaded, through Begin, lists the board's tagged items and takes a first
 * reading; Observe then notes the differences it looks for and keeps the new reading for the next
 * frame. Popups, hints, ads and toolkits are read from lists kept elsewhere, each with a counter
 * of the entries already passed. ToJson gives the events in the order they were noted.
 */
#include "game/app/RunJournal.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/math/Vector.h"
#include "engine/scene/Scene.h"
#include "game/ads/HouseAds.h"
#include "game/board/FoodController.h"
#include "game/board/ReverseFoodController.h"
#include "game/boosters/ToolkitManager.h"
#include "game/core/Common.h"
#include "game/core/MySnake.h"
#include "game/core/Settings.h"
#include "game/screens/PopupManager.h"
#include "game/tutorials/TutorialPanel.h"

namespace taptail {
namespace {

// What taking an item of each tag is called in the journal.
struct TaggedItem {
    const std::string& tag;
    const char* what;
};

}  // namespace

// Items start as present and the first reading becomes last_, so the next Observe reports only
// what has changed since.
void RunJournal::Begin(engine::Engine& engine) {
    const TaggedItem kinds[] = {
        {Settings::FoodTag, "food"},
        {Settings::ReverseFoodTag, "reverseFood"},
        {Settings::StarTag, "star"},
        {Settings::StarFragmentTag, "starFragment"},
        {Settings::HelmetTag, "helmet"},
        {Settings::RockTag, "rockBroken"},
        {Settings::SmallRockTag, "rockBroken"},
    };
    items_.clear();
    for (const TaggedItem& kind : kinds)
        for (engine::GameObject* object : engine.scene().FindGameObjectsWithTag(kind.tag))
            items_.push_back({object, kind.what, true});
    last_ = Read(engine);
}

// Clears head_ before Begin reads the level, so the new scene's snake is looked up. toolkitsSeen_
// restarts at 0 to read the new scene's list from its first entry, while the popup, hint and ad
// counters carry on.
void RunJournal::SceneLoaded(engine::Engine& engine, const std::string& name) {
    Note(engine.time().time, "scene", {{"name", name}});
    head_.Reset();
    toolkitsSeen_ = 0;
    Begin(engine);
}

bool RunJournal::IsThere(const Watched& item) {
    const engine::GameObject* object = item.object.Get();
    if (!object || object->IsDestroyed() || !object->activeInHierarchy()) return false;
    // Food stays visible while it is being swallowed: eaten is what counts.
    if (auto* food = object->GetComponent<FoodController>()) return !food->isEaten;
    if (auto* food = object->GetComponent<ReverseFoodController>()) return !food->isEaten;
    return true;
}

// Without a Common the flags stay false and the life 0, so a scene with no level reads as not
// started; the diamonds are static and are read either way.
RunJournal::LevelState RunJournal::Read(engine::Engine& engine) {
    LevelState state;
    if (const Common* common = Common::ShareInstance()) {
        state.started = common->isGameStart;
        state.stopped = common->isCantMove;
        state.endOpen = common->isEndPointOpening;
        state.completed = common->isMapCompleted;
        state.gameOver = common->isGameOver;
        state.life = common->life;
        state.inTussock = common->isInTussock;
        state.tutorial = common->isFreeStyleTutorial;
    }
    state.diamonds = Common::diamond;
    // The head appears with the level's first frame; look it up until then.
    if (!head_)
        if (MySnake* player = MySnake::InScene(engine.scene())) head_ = &player->gameObject();
    if (const engine::GameObject* head = head_.Get())
        state.headAngle = engine::NormalizeDegrees(head->transform().rotationZ());
    return state;
}

void RunJournal::ObservePopups(double now) {
    if (!PopupManager::IsActive()) return;
    const PopupManager& popups = *PopupManager::Instance();
    const std::vector<std::string>& opened = popups.openedPopups();
    // popupsSeen_ is a place in the list: with 2 noted and 4 opened, entries 2 and 3 are written
    // now.
    for (; popupsSeen_ < opened.size(); ++popupsSeen_) {
        nlohmann::json details = {{"name", opened[popupsSeen_]}};
        if (opened[popupsSeen_] == PopupManager::PopupPlayLevel)
            details["level"] = popups.GetCurrentLevel();
        Note(now, "popup", details);
    }
}

void RunJournal::ObserveHints(double now) {
    const std::vector<std::string>& shown = TutorialPanel::ShownPanels();
    if (!hintsBegun_) {
        hintsSeen_ = shown.size();
        hintsBegun_ = true;
    }
    for (; hintsSeen_ < shown.size(); ++hintsSeen_)
        Note(now, "hint", {{"name", shown[hintsSeen_]}});
}

void RunJournal::ObserveAds(double now) {
    if (!HouseAds::IsActive()) return;
    const std::vector<HouseAds::ShownAd>& shown = HouseAds::Instance()->shownAds();
    for (; adsSeen_ < shown.size(); ++adsSeen_)
        Note(now, "ad",
             {{"format", HouseAds::NameOf(shown[adsSeen_].format)},
              {"feature", shown[adsSeen_].feature}});
}

void RunJournal::Observe(engine::Engine& engine) {
    const double now = engine.time().time;
    ObservePopups(now);
    ObserveHints(now);
    ObserveAds(now);
    for (Watched& item : items_) {
        // Only a change is noted, so an item taken gives one entry, and one that comes back is
        // watched again.
        const bool there = IsThere(item);
        if (item.wasThere && !there) Note(now, item.what);
        if (!item.wasThere && there) Note(now, "restored", {{"item", item.what}});
        item.wasThere = there;
    }
    const LevelState state = Read(engine);
    if (state.started && !last_.started) Note(now, "start");
    // A run that ends with the snake stopped is not a reset; only started falling back without
    // isCantMove counts.
    if (!state.started && last_.started && !state.stopped) Note(now, "reset");
    // A board reset also turns the head back: only a running snake turns.
    if (state.started && last_.started && state.headAngle != last_.headAngle) {
        // Normalising the difference handles the wrap: from 270 to 0 the change is -270, which
        // becomes 90 and so left. From 90 to 0 it is not 90 and gives right.
        const float change = engine::NormalizeDegrees(state.headAngle - last_.headAngle);
        Note(now, "turn",
             {{"side", std::lround(change) == 90 ? "left" : "right"},
              {"facing", std::lround(state.headAngle)}});
    }
    // Only a rise counts, and once a frame however large it is; a fall in the count leaves no
    // entry.
    if (state.diamonds > last_.diamonds) Note(now, "diamond");
    if (state.inTussock && !last_.inTussock) Note(now, "tussockStop");
    if (!state.inTussock && last_.inTussock) Note(now, "tussockRelease");
    // Levels count the lives lost; the tutorial scenes count those left.
    if (state.tutorial ? state.life < last_.life : state.life > last_.life)
        Note(now, "lifeLost", {{"life", state.life}});
    if (state.endOpen && !last_.endOpen) Note(now, "endPointOpened");
    if (state.completed && !last_.completed) Note(now, "completed");
    if (state.gameOver && !last_.gameOver) Note(now, "gameOver");
    last_ = state;
    ObserveToolkits(now);
}

// Writes each purchase twice: as a timed event, and in toolkits_, which is not cleared when a
// scene loads and so covers the whole run.
void RunJournal::ObserveToolkits(double now) {
    const ToolkitManager* toolkits = ToolkitManager::Instance();
    if (!toolkits) return;
    const auto& used = toolkits->usedToolkits();
    for (; toolkitsSeen_ < used.size(); ++toolkitsSeen_) {
        const ToolkitManager::UsedToolkit& toolkit = used[toolkitsSeen_];
        Note(now, "toolkit", {{"type", NameOf(toolkit.type)}, {"cost", toolkit.cost}});
        toolkits_.push_back({{"type", NameOf(toolkit.type)}, {"cost", toolkit.cost}});
    }
}

void RunJournal::Note(double time, std::string what, nlohmann::json details) {
    events_.push_back({time, std::move(what), std::move(details)});
}

nlohmann::json RunJournal::ToJson() const {
    nlohmann::json list = nlohmann::json::array();
    for (const Event& e : events_) {
        // Times are rounded to milliseconds, so 1.23456 becomes 1.235.
        nlohmann::json entry = {{"t", std::round(e.time * 1000) / 1000}, {"event", e.what}};
        // Events noted without details hold a null, not an object, and have nothing to merge.
        if (e.details.is_object()) entry.update(e.details);
        list.push_back(std::move(entry));
    }
    return list;
}

}  // namespace taptail
