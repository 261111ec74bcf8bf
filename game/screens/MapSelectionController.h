#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/online/ApiResult.h"
#include "game/screens/MapLayout.h"
#include "game/screens/MapScrollRect.h"

namespace taptail {

class NonCanvasButton;

// Drives the level map: opens the levels the player may play, draws the
// recorded stars, animates the stars and scoin the level just played
// earned, unlocks and auto-opens the next level, scrolls to it, sells
// chapters 2 and 3, and carries the map's controls. Made anew with each
// showing of the map; its hand-over with the levels goes through MapManager.
class MapSelectionController : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::RectTransform> mapContentPanel;
    // Moves mapContentPanel and the camera with it.
    engine::Ref<MapScrollRect> scrollRect;
    // The filled star of a level button.
    std::string starUI;
    // The social sign-in, shown while the player is signed out.
    engine::Ref<engine::GameObject> loginFBBtn;
    // Shown while signed in: the player's picture (in the child "Avatar",
    // an image) and name.
    engine::Ref<engine::RectTransform> avatar;
    engine::Ref<engine::Text> username;
    // The player's picture has been asked for in this showing of the map.
    bool isSetAvatar = false;
    // Shown once the level that opens survival play is won.
    engine::Ref<engine::GameObject> survivalButton;
    engine::Ref<engine::Text> survivalBestText;
    engine::Ref<engine::GameObject> unlockChapter2;
    engine::Ref<engine::GameObject> unlockChapter3;
    engine::Prefab starMapSelectionEffect;
    // Entry i belongs to level i + 1; each has a "MapButton" child.
    std::vector<engine::Ref<engine::GameObject>> _mapsBtnList;
    engine::Prefab chapter1UnlockPref;
    engine::Prefab chapter2UnlockPref;
    engine::Prefab chapter3UnlockPref;
    int _passedLevels = 0;

    // GoToBtn's conversion from a button's world y to a scroll position:
    // y / goToDivisor + goToOffset. The defaults centre the button on our map.
    float goToDivisor = -MapLayout::kWorldPerScroll;
    float goToOffset = MapLayout::kScrollAtCameraZero;

    static constexpr float kUnlockPopupDelay = 1.5f;
    static constexpr float kScrollSeconds = 1;
    // Scoin paid for each star newly shown on the map.
    static constexpr int kScoinPerStar = 10;

    // Controls.
    void SelectLevel(int level);
    void UnlockChapter2() { UnlockChapter(2); }
    void UnlockChapter3() { UnlockChapter(3); }
    void AddEnergy();
    void watchVideoCoins();
    void ShowScoresLeaderboard();
    void ShowStarsLeaderboard();
    // The map's sign-in button.
    void LoginFB() { LoginFB(nullptr); }
    // Signs in to the game server through the social account (ServerSignIn);
    // once it answers yes, the map shows the player's progress anew and
    // the callback runs.
    void LoginFB(std::function<void()> callback);
    void OpenPopupStats();
    void OpenPopupChangeSkin();
    void OpenSetting();
    void OpenPopupSuggestCoin();
    void OpenPopupSuggestEnergy();
    // Once per showing of the map: the survival board.
    void PlaySurvival();

    // Sets up the level buttons from the player record and the hand-over.
    void SettingLevelBtn();
    // Asks the game server for the friends' highest levels and shows up to
    // three friends, with their pictures, on each level one reached.
    void GetFriendHightestLevel();
    // After a server sign-in: the level buttons, the player's picture and
    // the friends anew.
    void ShowSignedInProgress();

    // Gives starUI to the first n stars of a "MapButton" and enables it.
    void SetStar(engine::GameObject& button, int n);
    // Enables the button and fills stars 1..n one after another.
    engine::Sequence& SetStarAnimForPassedLevel(engine::GameObject& button, int n);
    // Shows `oldStars` at once, then fills the stars gained after a pause.
    void AppendStarAnim(engine::GameObject& button, int oldStars, int newStars);
    // Pulses coinText and counts earned scoin up by kScoinPerStar per star.
    // The count runs to its end even if the map goes meanwhile: it is pay.
    void AddScoinAnim(int amount, float delay);
    engine::Routine UnlockLevel(engine::Ref<engine::GameObject> oldLevel, int starOldLevel,
                                engine::Ref<engine::GameObject> levelBtn, int highest);
    // Scrolls the map so the button stands centred (within the map).
    void GoToBtn(engine::GameObject& btn);

    // The "MapButton" of entry i, or null.
    engine::GameObject* MapButtonAt(int entry) const;

    // Shows the player's energy (nothing else writes it on the map).
    engine::Ref<engine::Text> energyText;

  protected:
    void Start() override;
    void Update() override;

  private:
    void UnlockChapter(int chapter);
    void BuyChapter(int chapter);
    void SetButtonInteractable(engine::GameObject* button, bool interactable);
    static void SetOverlayShown(const engine::Ref<engine::GameObject>& overlay, bool shown);
    // A chapter overlay on show can be bought; a hidden one takes no taps.
    void EnableShownOverlays();
    void ShowSurvivalButton();
    // Without a new level to open (every map level finished): the played
    // level's stars still fill in and the hand-over flag is consumed.
    void FinishUnlockWithoutNewLevel(engine::GameObject* played, int stars);
    // Fills star k of the button; rank is its place in the animation (1-3).
    void FillStar(engine::GameObject& button, int star, int rank);
    // Appends a 0.5 s real-time wait that ends by filling the star.
    void AppendFill(engine::Sequence& sequence, engine::GameObject& button, int star, int rank);
    // Catches the tutorial flags up with the highest level.
    static void CatchUpTutorials(int highest);
    // Every frame: the sign-in button or the player's picture and name.
    void ShowSignIn();
    void ShowFriends(const ApiFriendHightestLevelResult& result);
    // Shows the friend in slot `slot` (0-2) of the button, with the picture
    // once it has downloaded.
    void ShowFriend(engine::GameObject& button, int slot,
                    const ApiFriendHightestLevel& friendEntry);
    bool survivalStarted_ = false;
    // The friends' levels were asked for while signed in; a sign-in made
    // elsewhere while the map shows asks then.
    bool friendsAsked_ = false;
};

}  // namespace taptail
