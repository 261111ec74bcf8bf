#pragma once

#include "game/screens/SoundID.h"
#include "tools/synth/Wave.h"

namespace taptail::synth {

// Eight bars of eighth notes: a square lead, a triangle bass and light drums,
// rendered as a wave that loops seamlessly.
struct MusicTrack {
    double beatsPerMinute;
    // 64 tokens (8 per bar): a note name, "-" holds the previous note, "." rests.
    const char* melody;
    // The bass root of each bar, 8 note names.
    const char* roots;
    // 8 tokens repeated each bar: "1" root, "5" fifth, "8" octave, "." rest.
    const char* bassPattern;
    // 8 characters repeated each bar: "k" kick, "h" hat, "x" both, "." nothing.
    const char* drums;

    static constexpr int kBars = 8;
    static constexpr int kStepsPerBar = 8;
    double stepSeconds() const { return 30.0 / beatsPerMinute; }
    double loopSeconds() const { return stepSeconds() * kBars * kStepsPerBar; }
    Wave Render() const;
};

// The track of a music id (MainMenu to MainGame4); nullptr for others.
const MusicTrack* MusicTrackOf(SoundID id);

}  // namespace taptail::synth
