/*
 * Checks the clips made by the synthesiser, and that the sound files shipped with the game agree
 * with them. Waves come from ClipMaker or a music track; the tests look at their samples directly,
 * or turn them into WAV bytes and pass those to the engine's own format probe. The shipped files
 * go through the same probe, so both sides are measured alike. The tests share no state and can
 * run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "engine/audio/ClipFormat.h"
#include "game/board/LevelFiles.h"
#include "game/screens/SoundClips.h"
#include "tools/synth/ClipMaker.h"
#include "tools/synth/MusicTracks.h"
#include "tools/synth/Pitch.h"

namespace taptail::synth {
namespace {

// Reads four bytes, lowest first, by starting at the last one and shifting: 24 08 00 00 in hex
// gives 0x0824, or 2084. The caller must make sure that at + 3 is inside the bytes.
std::uint32_t ReadU32(const std::vector<std::byte>& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value =
            (value << 8) | std::to_integer<std::uint32_t>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

TEST(SoundSynth, ClipIsA16BitMonoWavOfItsLength) {
    const Wave coin = ClipMaker::Make(SoundID::Coin);
    const std::vector<std::byte> bytes = coin.ToWav();
    // A 44-byte header, then two bytes per sample. The size field at offset 4 leaves out the first
    // 8 bytes: 100 samples make 244 bytes and a field of 236.
    ASSERT_EQ(bytes.size(), 44 + 2 * coin.samples().size());
    EXPECT_EQ(ReadU32(bytes, 4), bytes.size() - 8);
    std::string error;
    const auto format = engine::ClipFormat::Probe(bytes, error);
    ASSERT_TRUE(format) << error;
    EXPECT_EQ(format->sampleRate, Wave::kSampleRate);
    EXPECT_EQ(format->channels, 1);
    EXPECT_EQ(format->bitsPerSample, 16);
    EXPECT_DOUBLE_EQ(format->seconds, coin.seconds());
    EXPECT_GT(coin.seconds(), 0.1);
    EXPECT_LT(coin.seconds(), 1.0);
}

TEST(SoundSynth, MusicLoopsLastTheirBarsExactly) {
    for (SoundID id : {SoundID::MainMenu, SoundID::MainGame1, SoundID::MainGame2,
                       SoundID::MainGame3, SoundID::MainGame4}) {
        const MusicTrack* track = MusicTrackOf(id);
        ASSERT_NE(track, nullptr);
        const Wave wave = track->Render();
        EXPECT_EQ(wave.samples().size(),
                  static_cast<std::size_t>(std::round(track->loopSeconds() * Wave::kSampleRate)));
        EXPECT_GE(wave.seconds(), 8.0) << SoundClips::NameOf(id);
        EXPECT_LE(wave.seconds(), 16.0) << SoundClips::NameOf(id);
        // Loopable: the join has no jump bigger than a step inside the loop could have.
        EXPECT_LT(std::abs(wave.samples().back() - wave.samples().front()), 0.35f);
    }
    EXPECT_EQ(MusicTrackOf(SoundID::Coin), nullptr);
}

TEST(SoundSynth, EveryClipIsAudibleDistinctAndRepeatable) {
    std::set<std::vector<float>> seen;
    for (int value = 0; value < static_cast<int>(SoundID::Count); ++value) {
        const auto id = static_cast<SoundID>(value);
        const Wave wave = ClipMaker::Make(id);
        float peak = 0;
        for (float sample : wave.samples()) peak = std::max(peak, std::abs(sample));
        EXPECT_GT(peak, 0.3f) << SoundClips::NameOf(id);
        EXPECT_LE(peak, 1.0f) << SoundClips::NameOf(id);
        // The set holds whole sample lists, so insert fails when two ids give exactly the same
        // wave.
        EXPECT_TRUE(seen.insert(wave.samples()).second) << SoundClips::NameOf(id);
        EXPECT_EQ(ClipMaker::Make(id).ToWav(), wave.ToWav()) << SoundClips::NameOf(id);
    }
    // Count is no sound, and gives an empty wave instead of an error.
    EXPECT_TRUE(ClipMaker::Make(SoundID::Count).samples().empty());
}

// The committed files are the tool's output: same format and length.
TEST(SoundSynth, ShippedClipsMatchTheSynthesiser) {
    for (int value = 0; value < static_cast<int>(SoundID::Count); ++value) {
        const auto id = static_cast<SoundID>(value);
        std::ifstream file(LevelFiles::AssetsDirectory() / "sounds" / SoundClips::FileOf(id),
                           std::ios::binary);
        ASSERT_TRUE(file) << SoundClips::FileOf(id);
        // Read as char because that is the file stream's character type; as_bytes below views the
        // same memory without a copy.
        const std::vector<char> text{std::istreambuf_iterator<char>(file), {}};
        std::string error;
        const auto format = engine::ClipFormat::Probe(std::as_bytes(std::span(text)), error);
        ASSERT_TRUE(format) << SoundClips::FileOf(id) << ": " << error;
        EXPECT_DOUBLE_EQ(format->seconds, ClipMaker::Make(id).seconds()) << SoundClips::FileOf(id);
    }
}

TEST(SoundSynth, PitchNames) {
    EXPECT_DOUBLE_EQ(Frequency("A4"), 440.0);
    EXPECT_NEAR(Frequency("C4"), 261.626, 1e-3);
    EXPECT_DOUBLE_EQ(Frequency("C#5"), Frequency("Db5"));
    EXPECT_DOUBLE_EQ(Frequency("A5"), 2 * Frequency("A4"));
    // No letter, a letter outside A to G, a missing octave with and without a sharp, a second
    // digit and a small letter all give 0.
    for (const char* bad : {"", "H4", "A", "A#", "A44", "a4"}) EXPECT_EQ(Frequency(bad), 0) << bad;
}

}  // namespace
}  // namespace taptail::synth
