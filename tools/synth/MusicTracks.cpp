/*
 * Holds the looping music as short text scores and turns a chosen score into sound. MusicTrackOf
 * picks a row of the table by id, and Render mixes that row's lead, bass and drums into one
 * wrapping Wave before setting its loudness. The three parts share nothing but the track and that
 * wave: each converts text positions to times through stepSeconds, which keeps them in step with
 * one another.
 */
#include "tools/synth/MusicTracks.h"

#include <sstream>
#include <string>
#include <vector>

#include "tools/synth/Pitch.h"

namespace taptail::synth {
namespace {

// Splits on runs of whitespace of any length, so the wider gaps between bars in the scores don't
// count and a token's index is its step number.
std::vector<std::string> Tokens(const char* text) {
    std::istringstream in(text);
    std::vector<std::string> tokens;
    for (std::string token; in >> token;) tokens.push_back(token);
    return tokens;
}

// MusicTrackOf uses the numeric value of the id as the row index, so the rows must stay in the
// order of the SoundID values, starting at zero. Adjacent string pieces are joined as they stand;
// the space that ends a piece keeps its last token apart from the first one of the next.
constexpr MusicTrack kTracks[] = {
    // MainMenu: C Am F G, unhurried.
    {132,
     "E5 - G5 - C6 - G5 -   A5 - - G5 E5 - C5 -   F5 - A5 - C6 - A5 G5   G5 - - - D5 - . . "
     "E5 G5 C6 - B5 - G5 -  A5 - E5 - C5 - E5 -   F5 E5 D5 - A5 - G5 -   D5 - B4 - G4 - . .",
     "C3 A2 F2 G2 C3 A2 F2 G2", "1 . . 5 8 . 5 .", "k..hk.h."},
    // MainGame1: G Em C D, bouncy.
    {150,
     "G5 . B5 . D6 . B5 .   E5 - G5 - B5 - G5 .   C6 - B5 A5 G5 - E5 .   F#5 - A5 - D6 - - . "
     "B5 . D6 . G6 - F#6 .  E6 - D6 - B5 - G5 .   A5 - G5 - E5 G5 A5 .   F#5 - D5 - A5 - F#5 .",
     "G2 E2 C3 D3 G2 E2 C3 D3", "1 . 5 . 8 . 5 .", "khxhkhxh"},
    // MainGame2: Am F C G, Am F G E, adventurous.
    {140,
     "A4 . C5 . E5 - A5 .   F5 - E5 - C5 - A4 .   G4 . C5 . E5 - G5 .   D5 - - B4 G4 - . . "
     "A5 - G5 - E5 - C5 .   F5 - A5 - C6 - A5 .   B5 - G5 - D5 - B4 .   G#4 - B4 - E5 - G#5 .",
     "A2 F2 C3 G2 A2 F2 G2 E2", "1 . 1 5 . 5 8 .", "k.hhx.h."},
    // MainGame3: D Bm G A, driving.
    {160,
     "D5 F#5 A5 F#5 D6 - A5 .   B4 D5 F#5 D5 B5 - F#5 .   G5 - B5 - D6 - B5 G5   A5 - C#6 - E6 - - "
     ". "
     "F#6 - E6 - D6 - A5 .      B5 - A5 - F#5 - D5 .      G5 A5 B5 - D6 - B5 .   C#6 - A5 - E5 - "
     "C#5 .",
     "D3 B2 G2 A2 D3 B2 G2 A2", "1 8 1 8 1 8 5 8", "khkhxhkh"},
    // MainGame4: Em C D B, Em C Am B, tense.
    {144,
     "E5 - . E5 G5 - B5 .   C6 - B5 - G5 - E5 .   D5 - F#5 - A5 - D6 .   D#6 - - B5 F#5 - . . "
     "G5 - F#5 - E5 - B4 .  C5 - E5 - G5 - C6 .   A5 - C6 - E6 - C6 .    B5 - F#5 - D#5 - B4 .",
     "E2 C3 D3 B2 E2 C3 A2 B2", "1 . . 1 5 . 8 .", "k.h.k.hx"},
};

// Every token takes one step, whether it starts a note, holds one or rests. A "-" after a rest has
// no note to extend and stays silent.
void AddMelody(Wave& wave, const MusicTrack& track) {
    const std::vector<std::string> tokens = Tokens(track.melody);
    const double step = track.stepSeconds();
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i] == "-" || tokens[i] == ".") continue;
        // Counts the step of the note itself plus the holds right after it. The outer loop still
        // visits those holds but skips them, so i remains the true step number.
        std::size_t steps = 1;
        while (i + steps < tokens.size() && tokens[i + steps] == "-") ++steps;
        // The note fills 92% of its steps, which leaves a small gap before the next one even when
        // the pitch repeats. At 150 beats per minute a step is 0.2 s, so "E5 -" sounds for 0.4 *
        // 0.92 = 0.368 s. Vibrato is only given to notes of three steps or more.
        wave.Add(Note{.start = step * static_cast<double>(i),
                      .length = step * static_cast<double>(steps) * 0.92,
                      .pitch = Frequency(tokens[i]),
                      .shape = Shape::Square,
                      .volume = 0.2,
                      .attack = 0.008,
                      .decay = 0.6,
                      .release = 0.04,
                      .duty = 0.25,
                      .vibratoHz = 5.5,
                      .vibratoDepth = steps > 2 ? 0.006 : 0});
    }
}

void AddBass(Wave& wave, const MusicTrack& track) {
    const std::vector<std::string> roots = Tokens(track.roots);
    const std::vector<std::string> pattern = Tokens(track.bassPattern);
    const double step = track.stepSeconds();
    for (std::size_t bar = 0; bar < roots.size(); ++bar) {
        const double root = Frequency(roots[bar]);
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            // Zero marks a silent step, so any token other than the three below acts as a rest.
            // The ratios multiply the root's frequency: 1.5 is a pure fifth and 2 an octave.
            double ratio = 0;
            if (pattern[i] == "1")
                ratio = 1;
            else if (pattern[i] == "5")
                ratio = 1.5;
            else if (pattern[i] == "8")
                ratio = 2;
            if (ratio == 0) continue;
            // The pattern's own length serves as the bar length, so it must have 8 tokens to line
            // up with the melody. Bar 2, token 4 falls on step 2 * 8 + 4 = 20.
            const double start = step * static_cast<double>(bar * pattern.size() + i);
            wave.Add(Note{.start = start,
                          .length = step * 0.9,
                          .pitch = root * ratio,
                          .shape = Shape::Triangle,
                          .volume = 0.45,
                          .release = 0.03});
        }
    }
}

void AddDrums(Wave& wave, const MusicTrack& track) {
    const std::string pattern = track.drums;
    const double step = track.stepSeconds();
    for (int bar = 0; bar < MusicTrack::kBars; ++bar) {
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            const double start = step * static_cast<double>(bar * pattern.size() + i);
            const char hit = pattern[i];
            // The two tests are separate, not an else chain, so that "x" passes both and lays a
            // kick and a hat on the same step. The kick is a sine, the default shape, dropping
            // from 130 to 45 Hz.
            if (hit == 'k' || hit == 'x')
                wave.Add(Note{.start = start,
                              .length = 0.16,
                              .pitch = 130,
                              .pitchEnd = 45,
                              .volume = 0.5,
                              .attack = 0.002,
                              .decay = 0.05});
            if (hit == 'h' || hit == 'x')
                wave.Add(Note{.start = start,
                              .length = 0.05,
                              .pitch = 9000,
                              .shape = Shape::Noise,
                              .volume = 0.18,
                              .attack = 0.001,
                              .decay = 0.015});
        }
    }
}

}  // namespace

Wave MusicTrack::Render() const {
    Wave wave(loopSeconds(), true);
    AddMelody(wave, *this);
    AddBass(wave, *this);
    AddDrums(wave, *this);
    // Has to follow all three parts, because the gain is worked out from the finished mix. The
    // volumes in the parts therefore only set their balance against one another.
    wave.NormalizeTo(0.7);
    return wave;
}

const MusicTrack* MusicTrackOf(SoundID id) {
    // A negative id would turn into a huge unsigned number, so the single comparison below rejects
    // ids on both sides of the table.
    const auto index = static_cast<std::size_t>(id);
    return index < std::size(kTracks) ? &kTracks[index] : nullptr;
}

}  // namespace taptail::synth
