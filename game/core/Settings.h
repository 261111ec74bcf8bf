/*
 * Collects the numbers, object names, tags, pool kinds and wire keys that the game's code shares,
 * so that a string used to find something is spelled in one place. The numbers are compile-time
 * constants, while the strings are inline const objects shared by the files that include them. An
 * object name goes to a child search, a tag to FindWithTag or CompareTag, and a pool kind to
 * ObjectPool, so the groups are not interchangeable even where their values look alike.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace taptail {

// The game's read-only constants. Values are exact; angles are degrees about
// the screen axis (counter-clockwise positive), distances world units,
// durations seconds.
struct Settings {
    Settings() = delete;

    // Gameplay numbers.
    static constexpr int TargetFrameRate = 60;
    // Not tied to the 0.3f in MySnake::RecalculateSegment, which is the range of the size taper.
    // Changing one leaves the other as it is.
    static constexpr float SnakeComponentSpace = 0.3f;
    // Added to a facing, these turn it by a quarter. Up (0) plus 90 is Left, but Up plus -90 is
    // -90, which has to be wrapped to 270 before it equals Right.
    static constexpr int RotateRightValue = -90;
    static constexpr int RotateLeftvalue = 90;
    static constexpr int NumStarLimit = 3;
    static constexpr int NumStarFragmentLimit = 9;
    static constexpr float SnakeGoOutTime = 0.5f;
    static constexpr int InitEnergy = 10;
    static constexpr int MaxEnergy = 10;
    static constexpr float EnergyDelayTime = 900.0f;
    static constexpr int Chapter2Level = 25;
    static constexpr int Chapter3Level = 50;
    static constexpr int CoinByInvite = 50;
    static constexpr int EnergyByInvite = 1;
    static constexpr int UnlockChapterPrice = 1000;
    static constexpr int TimeFreezeDuration = 20;
    static constexpr int TimeSlowDuration = 25;
    static constexpr int ImmortalDuration = 20;
    // A factor on the speed of time. In 25 seconds of real time a clock at this scale advances 7.5
    // seconds, and 25 seconds on the slowed clock take about 83 real ones, so it matters which
    // clock a timer for TimeSlowDuration reads.
    static constexpr float TimeSlowScale = 0.3f;
    // One star weighs as much as 20 foods, 10 reverse foods or 5 lives. Changing a single value
    // shifts that balance.
    static constexpr int StarScore = 10000;
    static constexpr int FoodScore = 500;
    static constexpr int ReverseFoodScore = 1000;
    static constexpr int LifeScore = 2000;

    // The four facings. A rotation is compared with them after rounding its
    // angle to whole degrees, halves to even.
    struct Direction {
        Direction() = delete;
        // After rounding, only an equal number matches: 89.5 and 90.5 both become 90 and count as
        // Left, 91 matches no facing, and 359.8 becomes 360, which is not Up unless the angle is
        // wrapped first.
        static constexpr int Up = 0;
        static constexpr int Down = 180;
        static constexpr int Left = 90;
        static constexpr int Right = 270;
    };

    // Animator triggers.
    static inline const std::string ScreenFadeOutTrigger = "FadeOut";
    static inline const std::string ScreenFadeInTrigger = "FadeIn";
    static inline const std::string ShowStarTrigger = "ShowStar";
    // This value keeps the word Trigger, which the other constants named that way drop from
    // theirs. A value cannot be worked out from its constant's name.
    static inline const std::string ClosePopupTrigger = "ClosePopupTrigger";
    static inline const std::string PopupLoadingDisappear = "PopupLoadingDisappear";
    static inline const std::string SnakeEatTrigger = "SnakeEatFood";
    static inline const std::string BeingDestroyTrigger = "BeingDestroy";
    static inline const std::string DestroyEndPointCoverTrigger = "DestroyCover";
    static inline const std::string ResetEndPointCoverTrigger = "Reset";
    // LevelOpening::Crash sets this on the head's Animator. The text has to match the trigger in
    // the animation data, which says Died where the constant says Dead.
    static inline const std::string SnakeDeadTrigger = "SnakeDied";
    static inline const std::string SnakeResetTrigger = "SnakeReset";

    // Scene object names.
    static inline const std::string SnakeHead = "SnakeHead";
    // SnakeChain::FindStart finds the two fixed body pieces by this name and the next. Shrink
    // keeps these two on a reset and releases the pieces grown after them.
    static inline const std::string SnakeMidSegment = "MidSegment";
    static inline const std::string SnakeLastSegment = "LastSegment";
    static inline const std::string StartPointCover = "StartPointCover";
    static inline const std::string EndPointCover = "EndPointCover";
    static inline const std::string LifeUI1 = "LifeUI1";
    static inline const std::string LifeUI2 = "LifeUI2";
    static inline const std::string LifeUI3 = "LifeUI3";
    static inline const std::string LifeInfinity = "LifeInfinity";
    static inline const std::string StarUI1 = "StarUI1";
    static inline const std::string StarUI2 = "StarUI2";
    static inline const std::string StarUI3 = "StarUI3";
    static inline const std::string StarFragmentUI1 = "StarFragmentUI1";
    static inline const std::string StarFragmentUI2 = "StarFragmentUI2";
    static inline const std::string StarFragmentUI3 = "StarFragmentUI3";
    static inline const std::string AllScoreValue = "AllScoreValue";
    static inline const std::string AllStarValue = "AllStarValue";
    static inline const std::string ScoinValue = "ScoinValue";
    static inline const std::string MapButton = "MapButton";
    // The map constants from here to MapFriend3 carry a Map prefix that their values lack. "Star1"
    // is thus a different object name from "StarUI1", and neither is the tag "Star".
    static inline const std::string MapStar1 = "Star1";
    static inline const std::string MapStar2 = "Star2";
    static inline const std::string MapStar3 = "Star3";
    static inline const std::string MapFriend1 = "Friend1";
    static inline const std::string MapFriend2 = "Friend2";
    static inline const std::string MapFriend3 = "Friend3";
    static inline const std::string FriendAvatarContent = "FriendAvatarContent";
    static inline const std::string ActivityIndicator = "MainActivityIndicator";
    static inline const std::string TapToPlay = "TapToPlay";
    static inline const std::string ToolkitTutorial = "ToolkitTutorial";

    // Popup object names (children of the popup manager).
    static inline const std::string PopupSuggestEnergy = "MenuSuggestEnergy";
    static inline const std::string PopupGameOver = "MenuGameOver";
    static inline const std::string PopupChangeSkin = "MenuChangeSkin";
    static inline const std::string PopupUserStats = "MenuUserStats";
    static inline const std::string PopupNotificationConfirm = "MenuNotificationConfirm";
    static inline const std::string PopupToolkitConfirm = "MenuToolkitConfirm";
    static inline const std::string PopupToolkitHelp = "MenuToolkitHelp";
    static inline const std::string PopupSuggestScoin = "MenuSuggestScoin";
    static inline const std::string PopupNotification = "MenuNotification";
    static inline const std::string PopupSetting = "MenuSetting";
    static inline const std::string PopupSignIn = "MenuSignIn";

    // Tags.
    static inline const std::string SnakeHolderTag = "SnakeHolder";
    static inline const std::string FemaleSnakeHolderTag = "FemaleSnakeHolder";
    static inline const std::string FemaleStartPointTag = "FemaleStartPoint";
    static inline const std::string StartPointTag = "StartPoint";
    static inline const std::string EndPointTag = "EndPoint";
    // A tag, although SnakeHead is an object name. MySnake::OnTriggerEnter2D compares it with the
    // tag of whatever the head touched, and a match costs a life.
    static inline const std::string SnakeTail = "Tail";
    static inline const std::string SnakeCorner = "SnakeCorner";
    static inline const std::string FemaleSnakeCorner = "FemaleSnakeCorner";
    static inline const std::string StarTag = "Star";
    static inline const std::string StarFragmentTag = "StarFragment";
    static inline const std::string StarUITag = "StarUI";
    static inline const std::string StarFragmentUITag = "StarFragmentUI";
    static inline const std::string FoodTag = "Food";
    static inline const std::string ReverseFoodTag = "ReverseFood";
    static inline const std::string RockTag = "Rock";
    static inline const std::string SmallRockTag = "SmallRock";
    static inline const std::string HelmetTag = "Helmet";
    static inline const std::string TeleportA = "TeleportA";
    static inline const std::string TeleportB = "TeleportB";
    static inline const std::string MonsterTag = "Monster";
    static inline const std::string MonsterCircleTag = "MonsterCircle";
    static inline const std::string MonsterPathTag = "MonsterPath";
    static inline const std::string MonsterFishTag = "MonsterFish";
    static inline const std::string StarEffectTag = "StarEffect";
    static inline const std::string GateCornerTag = "GateCorner";
    static inline const std::string GateCornerRemoteTag = "GateCornerRemote";
    static inline const std::string MenuButtonTag = "MenuButton";

    // Scene names; a board's scene is LevelScene followed by its number.
    static inline const std::string MapSelectScene = "MapSelect";
    static inline const std::string PlayScene = "Play";
    static inline const std::string BeginTutorialScene = "Tutorial1";
    static inline const std::string TutorialScene2 = "Tutorial2";
    static inline const std::string TutorialScene3 = "Tutorial3";
    static inline const std::string LevelScene = "Level";
    static inline const std::string SurvivalScene = "Survival";
    // The level a player must have won for the map to open survival play.
    static constexpr int SurvivalOpenLevel = 10;

    // Object-pool kinds.
    static inline const std::string TapEffectPool = "tapEffect";
    static inline const std::string FoodEffectPool = "FoodEffect";
    static inline const std::string ReverseFoodEffectPool = "ReverseFoodEffect";
    // The kinds mix letter cases, as with "snakeHitWall" here and "WaterDieEffect" next. They
    // serve as lookup keys, so tidying the case would change the key.
    static inline const std::string SnakeHitWallPool = "snakeHitWall";
    static inline const std::string SnakeHitWaterPool = "WaterDieEffect";
    static inline const std::string SnakeHitMonsterPool = "snakeHitMonster";
    static inline const std::string StarParticleEffectPool = "StarParticle";
    static inline const std::string StarFragmentParticleEffectPool = "StarParticleFragment";
    static inline const std::string ShieldParticleEffectPool = "ShieldEffect";
    // MySnake::AddChild asks the pool for this kind. When it gets nothing, an error is logged and
    // the snake keeps its length.
    static inline const std::string SnakeSegmentPrefPool = "SnakeSegment";
    // The final digit does not tell the size: the small effect ends in 2 for Lv1 but in 1 for Lv2.
    // The small Lv2 value is also spelled with a capital V.
    static inline const std::string Lv1BreakingRockEffectSmallPool = "Lv1_BreakingRock2";
    static inline const std::string Lv1BreakingRockEffectBigPool = "Lv1_BreakingRock";
    static inline const std::string Lv2BreakingRockEffectSmallPool = "LV2_BoxBreaking1";
    static inline const std::string Lv2BreakingRockEffectBigPool = "Lv2_BoxBreaking2";
    static inline const std::string SmokeGateEffectPool = "SmokeGate";
    static inline const std::string StarHighlightPool = "StarHighlight";
    static inline const std::string StarFragmentHighlightPool = "StarFragmentHighlight";
    static inline const std::string ReverseHighlightPool = "ReverseHighlight";
    static inline const std::string ShieldHighlightPool = "ShieldHighlight";
    static inline const std::string KillMonsterEffectPool = "KillMonsterEffect";
    static inline const std::string BGCanvasPool = "BGCanvas";

    // Level-result record keys.
    static inline const std::string MapLevelKey = "level_id";
    static inline const std::string MapScoreKey = "score";
    static inline const std::string MapStarKey = "star";

    // Game server wire constants. The server address and request key are
    // deployment settings (OnlineSettings), not constants.
    static inline const std::vector<std::string> FBPerms = {"user_friends"};
    // Only 200 keeps its usual HTTP meaning among these codes; in HTTP, 300 belongs to the
    // redirections. Do not replace them with the status constants of an HTTP library.
    static constexpr std::int32_t SuccessCode = 200;
    static constexpr std::int32_t UpdateLevelErrorCode = 210;
    static constexpr std::int32_t FailCode = 300;
    static constexpr std::int32_t TokenExpiredCode = 330;
    static inline const std::string FBTokenParam = "facebook_token";
    // "num_energies" and EnergyKey's "energies" are separate strings, and the scoin amounts are
    // doubled in the same way, so a Param and its similar Key cannot stand in for each other.
    static inline const std::string NumEnergyParam = "num_energies";
    static inline const std::string NumScoin = "num_scoins";
    static inline const std::string NumScoinUsed = "num_scoins_used";
    static inline const std::string NumScoinEarn = "num_scoins_earn";
    static inline const std::string LevelsParam = "levels";
    // Brings its own question mark, so it fits only an address that has no query yet. Page 2 gives
    // "?page=2".
    static inline const std::string PageQuery = "?page=";
    static inline const std::string FoodParam = "food";
    static inline const std::string ReverseFoodParam = "reverse_food";
    static inline const std::string ShieldParam = "shield";
    static inline const std::string DiedParam = "died";
    static inline const std::string CodeKey = "code";
    static inline const std::string MessageKey = "message";
    static inline const std::string ResultKey = "result";
    static inline const std::string AccessTokenKey = "access_token";
    static inline const std::string UserNameKey = "name";
    static inline const std::string UserAvatarKey = "avatar";
    static inline const std::string UserAvatarKeySize100 = "avatar_100";
    static inline const std::string UserLevelsKey = "levels";
    static inline const std::string HightestLevelKey = "highest_level";
    static inline const std::string ScoinKey = "scoins";
    static inline const std::string ScoinEarnKey = "scoins_earn";
    static inline const std::string ScoinUsedKey = "scoins_used";
    static inline const std::string EnergyKey = "energies";
    static inline const std::string DataListKey = "data";
    // The leading underscore is part of the key: "_score" and MapScoreKey's "score" are different
    // entries.
    static inline const std::string UserScoreKey = "_score";
    static inline const std::string UserStarKey = "_star";
    static inline const std::string UserRankKey = "rank_id";
    static inline const std::string FriendListKey = "friends";
    static inline const std::string TotalScoreKey = "total_score";
    static inline const std::string TotalStarKey = "total_star";
};

}  // namespace taptail
