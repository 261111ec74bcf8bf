#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace engine {

// Sound through SDL2_mixer. Each channel of the device owns one reserved
// mixer channel; overlapping copies take free channels from a shared set.
// A clip is kept as its file's bytes and converted to the mixer's format
// when it is first played: converting every clip at start-up took most of
// the game's start and four times the files' size in memory.
class SdlMixerAudioDevice : public AudioDevice {
  public:
    // Opens the sound output; nullptr, with a log line, when there is none
    // (keep the silent device then).
    static std::unique_ptr<SdlMixerAudioDevice> Open();
    ~SdlMixerAudioDevice() override;
    SdlMixerAudioDevice(const SdlMixerAudioDevice&) = delete;
    SdlMixerAudioDevice& operator=(const SdlMixerAudioDevice&) = delete;

    // Until Release, clips asked to play wait (they count as playing) and
    // copies asked to overlap are dropped, so that the first frame is shown
    // before any clip is converted; Release starts the waiting ones.
    void Hold() { held_ = true; }
    void Release();

  protected:
    bool DecodeClip(int clip, std::span<const std::byte> bytes, std::string& error) override;
    void AddVoice(int channel) override;
    void StartVoice(int channel, int clip, bool loop, float volume) override;
    void StartOverlap(int channel, int clip, float volume) override;
    void StopVoices(int channel) override;
    bool IsSounding(int channel) const override;
    void ChangeLoop(int channel, bool loop) override;
    void ChangeVolume(int channel, float volume) override;
    void AfterUpdate() override;

  private:
    SdlMixerAudioDevice() = default;

    struct Voices {
        int clip = -1;
        // The clip was started and not stopped; a loop switched on while it
        // played once restarts it when it ends.
        bool started = false;
        bool loop = false;
        // The mixer repeats the playing clip by itself.
        bool mixerLoops = false;
        double startedAt = 0;
        // Asked to start while held.
        bool waiting = false;
        std::vector<int> overlaps;
    };

    void PlayMain(int channel, int clip, bool loop);
    bool OverlapSounds(int mixerChannel, int clip) const;

    struct Sound {
        std::vector<std::byte> bytes;  // until converted
        Mix_Chunk* chunk = nullptr;
        bool failed = false;
    };
    // The converted clip; null (logged once) when the mixer cannot read it.
    Mix_Chunk* Chunk(int clip);
    std::vector<Sound> sounds_;
    bool held_ = false;
    std::vector<Voices> voices_;
};

}  // namespace engine
