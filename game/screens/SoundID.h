#pragma once

namespace taptail {

// Every sound of the game: music 0-4, effects 5-36.
enum class SoundID : int {
    MainMenu = 0,
    MainGame1,
    MainGame2,
    MainGame3,
    MainGame4,
    ButtonClose,
    ButtonOpen,
    ButtonChangeScene,
    Wrong,
    Coin,
    StartMove,
    SnakeTurn,
    SnakeDamage,
    SnakeDie,
    GetStar,
    GetFood,
    GetShield,
    BreakShield,
    GetRevert,
    Teleport,
    Explose,
    Crack,
    GateOpen,
    Confirm,
    Success,
    MonsterDie,
    Slow,
    Punch,
    RunFast,
    Raven,
    Whale,
    Bee,
    Star1,
    Star2,
    Star3,
    WinGame,
    LoseGame,
    Count,
};

// How a request treats an effect that is already playing on its channel.
enum class SoundType : int { Replace = 0, New = 1, Only = 2, Loop = 3 };

}  // namespace taptail
