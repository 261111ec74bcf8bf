#pragma once

#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

// A silent device for tests and headless runs. It keeps a journal of what it
// was asked to do and lets each clip "play" for its length on the device's
// time, so "is playing" behaves as with real sound.
class NullAudioDevice : public AudioDevice {
  public:
    enum class Action { Started, Overlapped, Stopped, LoopOn, LoopOff, DelayedStart };

    struct Event {
        Action action;
        AudioChannel channel;
        AudioClip clip;
        // Device time of the event; for DelayedStart, when the clip will start.
        double time;
        bool operator==(const Event&) const = default;
    };

    const std::vector<Event>& events() const { return events_; }
    void ClearEvents() { events_.clear(); }
    // Copies of the channel's clips sounding now, overlaps included.
    int VoicesSounding(AudioChannel channel) const;

  protected:
    bool DecodeClip(int clip, std::span<const std::byte> bytes, std::string& error) override;
    void AddVoice(int channel) override;
    void StartVoice(int channel, int clip, bool loop, float volume) override;
    void StartOverlap(int channel, int clip, float volume) override;
    void ScheduleStart(int channel, int clip, double at) override;
    void StopVoices(int channel) override;
    bool IsSounding(int channel) const override;
    void ChangeLoop(int channel, bool loop) override;
    void ChangeVolume(int, float) override {}
    void AfterUpdate() override;

  private:
    struct Voice {
        double start = 0;
        double end = 0;
    };
    struct Voices {
        bool mainOn = false;
        bool looping = false;
        Voice main;
        std::vector<Voice> overlaps;
    };

    bool Sounds(const Voice& voice) const;
    void Record(Action action, int channel, int clip, double time);

    std::vector<Voices> voices_;
    std::vector<Event> events_;
};

}  // namespace engine
