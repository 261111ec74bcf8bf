#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace engine {

// What the header of a sound file says, read without decoding it: enough to
// refuse a broken file early and to know how long the clip lasts.
struct ClipFormat {
    enum class Container { Wav, OggVorbis };

    Container container = Container::Wav;
    int sampleRate = 0;
    int channels = 0;
    // Only for WAV; Vorbis decodes to 16-bit.
    int bitsPerSample = 16;
    double seconds = 0;

    // Reads a RIFF/WAVE (integer PCM or float) or Ogg Vorbis file; empty with
    // a reason for anything else, a truncated header or impossible values.
    static std::optional<ClipFormat> Probe(std::span<const std::byte> bytes, std::string& error);
};

}  // namespace engine
