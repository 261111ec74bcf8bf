/*
 * Renders each SoundID to a wave and saves it as a WAV file. Make picks the source: a music track
 * if the id has one, else the notes of the effect recipe. WriteAll calls it for id after id and
 * stops at the first failure.
 */
#include "tools/synth/ClipMaker.h"

#include <fstream>
#include <iostream>
#include <system_error>

#include "game/screens/SoundClips.h"
#include "tools/synth/EffectRecipes.h"
#include "tools/synth/MusicTracks.h"

namespace taptail::synth {

Wave ClipMaker::Make(SoundID id) {
    if (const MusicTrack* track = MusicTrackOf(id)) return track->Render();
    if (!SoundClips::IsEffect(id)) return Wave(0);
    Wave wave = Wave::Of(EffectNotes(id));
    // Only effects are levelled here; a music track is returned as it renders.
    wave.NormalizeTo(0.8, 0.3);
    return wave;
}

bool ClipMaker::WriteAll(const std::filesystem::path& directory) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        std::cerr << "Cannot create " << directory.string() << ": " << error.message() << "\n";
        return false;
    }
    // Counts on the ids running from 0 up to Count without gaps.
    for (int value = 0; value < static_cast<int>(SoundID::Count); ++value) {
        const auto id = static_cast<SoundID>(value);
        const std::filesystem::path path = directory / SoundClips::FileOf(id);
        const std::vector<std::byte> bytes = Make(id).ToWav();
        std::ofstream file(path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        if (!file) {
            std::cerr << "Cannot write " << path.string() << "\n";
            return false;
        }
    }
    return true;
}

}  // namespace taptail::synth
