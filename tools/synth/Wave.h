#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/synth/Note.h"

namespace taptail::synth {

// A mono sample buffer that notes are mixed into. A wrapping wave is a loop:
// what sounds past its end comes back in at its start, so it joins seamlessly.
class Wave {
  public:
    static constexpr int kSampleRate = 22050;

    explicit Wave(double seconds, bool wraps = false);
    // Just long enough for the notes and a short tail.
    static Wave Of(const std::vector<Note>& notes);

    void Add(const Note& note);
    void Add(const std::vector<Note>& notes);
    // Scales the whole wave so that its loudest sample has this magnitude,
    // or less when that would make it louder on average than maxRms: a buzz
    // must not drown a chime.
    void NormalizeTo(double peak, double maxRms = 1);

    double seconds() const { return static_cast<double>(samples_.size()) / kSampleRate; }
    const std::vector<float>& samples() const { return samples_; }
    // A RIFF/WAVE file: 16-bit PCM, mono, kSampleRate.
    std::vector<std::byte> ToWav() const;

  private:
    float NextNoise();

    std::vector<float> samples_;
    bool wraps_;
    // A fixed seed: the same recipe always gives the same bytes.
    std::uint32_t noise_ = 0x2545F491u;
};

}  // namespace taptail::synth
