#pragma once

#include <vector>

#include "game/screens/SoundID.h"
#include "tools/synth/Note.h"

namespace taptail::synth {

// The notes of each effect (ids ButtonClose to LoseGame); empty for others.
std::vector<Note> EffectNotes(SoundID id);

}  // namespace taptail::synth
