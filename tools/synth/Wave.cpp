/*
 * Mixes notes into a buffer of float samples, scales the result and encodes it as a WAV file. Add
 * sums each note onto what is already there, taking its sound from Oscillate or from low-pass
 * filtered noise and its loudness over time from Envelope. Sums may exceed 1 while mixing, so
 * NormalizeTo belongs after the last Add and before ToWav, which clips. Noise comes from one
 * generator per wave, so the order in which noise notes are added affects the samples.
 */
#include "tools/synth/Wave.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace taptail::synth {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

void PutLittleEndian(std::vector<std::byte>& out, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) out.push_back(static_cast<std::byte>((value >> (8 * i)) & 0xFF));
}

void PutTag(std::vector<std::byte>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::byte>(tag[i]));
}

// Expects a phase from 0 up to 1 and returns values from -1 to 1. The triangle starts at -1,
// reaches 1 at phase 0.5 and falls back.
double Oscillate(Shape shape, double phase, double duty) {
    switch (shape) {
        case Shape::Sine:
            return std::sin(kTwoPi * phase);
        case Shape::Triangle:
            return 1 - 4 * std::abs(phase - 0.5);
        case Shape::Square:
            return phase < duty ? 1 : -1;
        case Shape::Saw:
            return 2 * phase - 1;
        case Shape::Noise:
            return 0;
    }
    return 0;
}

double Envelope(const Note& note, double t) {
    double level = note.attack > 0 ? std::min(1.0, t / note.attack) : 1;
    if (note.decay > 0 && t > note.attack) level *= std::exp(-(t - note.attack) / note.decay);
    if (note.release > 0) level *= std::clamp((note.length - t) / note.release, 0.0, 1.0);
    return level;
}

}  // namespace

// Negative lengths are raised to zero before the cast, since converting a negative double to an
// unsigned type is undefined.
Wave::Wave(double seconds, bool wraps)
    : samples_(static_cast<std::size_t>(std::max(0.0, std::round(seconds * kSampleRate)))),
      wraps_(wraps) {}

Wave Wave::Of(const std::vector<Note>& notes) {
    double end = 0;
    for (const Note& note : notes) end = std::max(end, note.end());
    Wave wave(end + 0.02);
    wave.Add(notes);
    return wave;
}

// The state must never be zero, as xorshift would then stay at zero; from a nonzero seed it can't
// get there. Dividing by 2^31 and subtracting 1 maps it to the range -1 to 1.
float Wave::NextNoise() {
    // xorshift32
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 17;
    noise_ ^= noise_ << 5;
    return static_cast<float>(noise_) / 2147483648.0f - 1.0f;
}

void Wave::Add(const Note& note) {
    if (samples_.empty() || note.length <= 0) return;
    const auto first = static_cast<long long>(std::round(note.start * kSampleRate));
    const auto count = static_cast<long long>(std::round(note.length * kSampleRate));
    const auto size = static_cast<long long>(samples_.size());
    double phase = 0;
    double filtered = 0;
    for (long long i = 0; i < count; ++i) {
        long long at = first + i;
        // The remainder of a negative number is negative in C++, hence the second step: with size
        // 100, position -3 becomes -3, then 97. A wave that doesn't wrap drops samples outside the
        // buffer instead.
        if (wraps_)
            at = ((at % size) + size) % size;
        else if (at < 0 || at >= size)
            continue;
        const double t = static_cast<double>(i) / kSampleRate;
        double pitch = note.pitch;
        // Equal times give equal pitch ratios: a glide from 130 to 45 Hz passes about 76.5 Hz
        // halfway. The starting pitch is a divisor here and must not be zero.
        if (note.pitchEnd > 0) pitch *= std::pow(note.pitchEnd / note.pitch, t / note.length);
        if (note.vibratoDepth > 0)
            pitch *= 1 + note.vibratoDepth * std::sin(kTwoPi * note.vibratoHz * t);
        double value;
        if (note.shape == Shape::Noise) {
            // One-pole low-pass filter: a higher cut-off moves alpha towards 1 and lets more of
            // the raw noise through. At 9000 Hz alpha is about 0.92.
            const double alpha = 1 - std::exp(-kTwoPi * pitch / kSampleRate);
            filtered += alpha * (NextNoise() - filtered);
            value = filtered;
        } else {
            // Phase is accumulated sample by sample rather than computed from t, so glides and
            // vibrato bend the pitch without jumps in the waveform.
            phase = std::fmod(phase + pitch / kSampleRate, 1.0);
            value = Oscillate(note.shape, phase, note.duty);
        }
        samples_[static_cast<std::size_t>(at)] +=
            static_cast<float>(note.volume * Envelope(note, t) * value);
    }
}

void Wave::Add(const std::vector<Note>& notes) {
    for (const Note& note : notes) Add(note);
}

void Wave::NormalizeTo(double peak, double maxRms) {
    float loudest = 0;
    double energy = 0;
    for (float sample : samples_) {
        loudest = std::max(loudest, std::abs(sample));
        energy += static_cast<double>(sample) * sample;
    }
    // Covers both an empty and a silent wave, either of which would lead to a division by zero
    // below.
    if (loudest <= 0) return;
    const double rms = std::sqrt(energy / static_cast<double>(samples_.size()));
    // The smaller gain wins. With loudest 0.5, rms 0.25, peak 0.8 and maxRms 0.3 the choice is
    // between 1.6 and 1.2, so the peak ends at 0.6.
    const auto gain = static_cast<float>(std::min(peak / loudest, maxRms / rms));
    for (float& sample : samples_) sample *= gain;
}

std::vector<std::byte> Wave::ToWav() const {
    constexpr std::uint32_t kBytesPerSample = 2;
    const auto dataSize = static_cast<std::uint32_t>(samples_.size() * kBytesPerSample);
    std::vector<std::byte> out;
    out.reserve(44 + dataSize);
    PutTag(out, "RIFF");
    // The RIFF size leaves out the tag and the size field itself: 44 header bytes minus 8 is 36.
    PutLittleEndian(out, 36 + dataSize, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 1, 2);  // integer PCM
    PutLittleEndian(out, 1, 2);  // mono
    PutLittleEndian(out, kSampleRate, 4);
    PutLittleEndian(out, kSampleRate * kBytesPerSample, 4);
    PutLittleEndian(out, kBytesPerSample, 2);
    PutLittleEndian(out, 16, 2);
    PutTag(out, "data");
    PutLittleEndian(out, dataSize, 4);
    for (float sample : samples_) {
        // Clamping first keeps the scaled value within 16 bits, from -32767 to 32767.
        const auto value =
            static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767));
        PutLittleEndian(out, static_cast<std::uint16_t>(value), 2);
    }
    return out;
}

}  // namespace taptail::synth
