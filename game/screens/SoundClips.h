/*
 * Maps each sound id to a file name at compile time and splits the ids into music and effects by
 * range. The enumeration value is the index into the name table, so both must keep the same order.
 * SoundManager builds its clip paths from FileOf and sorts the loaded clips with IsMusic.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "game/screens/SoundID.h"

namespace taptail {

// The clip of each sound: assets/sounds/<name>.wav, named after the manager's
// clip fields. The clip maker writes exactly these files.
class SoundClips {
  public:
    SoundClips() = delete;

    static constexpr std::size_t kCount = static_cast<std::size_t>(SoundID::Count);
    // Coin has the value 9 and so finds "coin" at index 9; a new id needs its name at the matching
    // place.
    static constexpr std::array<std::string_view, kCount> kNames = {
        "mainMenu",    "mainGame1",   "mainGame2", "mainGame3", "mainGame4", "buttonClose",
        "buttonOpen",  "changeScene", "wrong",     "coin",      "startMove", "snakeTurn",
        "snakeDamage", "snakeDie",    "getStar",   "getFood",   "getShield", "breakShield",
        "getRevert",   "teleport",    "explose",   "crack",     "gateOpen",  "confirm",
        "success",     "monsterDie",  "slow",      "punch",     "runFast",   "raven",
        "whale",       "bee",         "star1",     "star2",     "star3",     "winGame",
        "loseGame"};

    static constexpr bool IsMusic(SoundID id) {
        return id >= SoundID::MainMenu && id <= SoundID::MainGame4;
    }
    static constexpr bool IsEffect(SoundID id) {
        return id >= SoundID::ButtonClose && id <= SoundID::LoseGame;
    }
    // "" for Count and values outside the enumeration.
    static constexpr std::string_view NameOf(SoundID id) {
        // A negative id wraps to a huge unsigned index, so the single comparison below rejects it
        // too.
        const auto index = static_cast<std::size_t>(id);
        return index < kCount ? kNames[index] : std::string_view{};
    }
    static std::string FileOf(SoundID id) { return std::string(NameOf(id)) + ".wav"; }
};

}  // namespace taptail
