#pragma once

#include <filesystem>

#include "game/screens/SoundID.h"
#include "tools/synth/Wave.h"

namespace taptail::synth {

// Makes the game's own clips: every effect and music loop of SoundID.
class ClipMaker {
  public:
    ClipMaker() = delete;

    // An empty wave for Count and values outside the enumeration.
    static Wave Make(SoundID id);
    // Writes every clip as <directory>/<clip name>.wav; false (with a line on
    // stderr) when a file cannot be written.
    static bool WriteAll(const std::filesystem::path& directory);
};

}  // namespace taptail::synth
