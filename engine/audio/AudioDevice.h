#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Handles into one device; the default value names nothing.
struct AudioClip {
    int id = -1;
    explicit operator bool() const { return id >= 0; }
    bool operator==(const AudioClip&) const = default;
};

struct AudioChannel {
    int id = -1;
    explicit operator bool() const { return id >= 0; }
    bool operator==(const AudioChannel&) const = default;
};

// Plays clips on channels. A channel holds one clip, a loop switch and a
// volume; Play (re)starts its clip, now or after a delay, PlayOverlap adds
// one more copy on top of what it is playing. Delays and "is playing" run on
// the time given to Update (the engine's unscaled time), so a paused board
// does not hold back a jingle.
//
// The bookkeeping lives here; a backend only makes the sound. Bad handles and
// unreadable clips are logged and ignored.
class AudioDevice {
  public:
    virtual ~AudioDevice() = default;

    // A WAV or Ogg Vorbis file; an empty handle when it cannot be used.
    AudioClip LoadClip(const std::string& path);
    // The same from bytes in memory; the name only labels log lines.
    AudioClip LoadClip(std::span<const std::byte> bytes, const std::string& name);
    double clipLength(AudioClip clip) const;
    std::string clipName(AudioClip clip) const;

    AudioChannel CreateChannel();
    void SetClip(AudioChannel channel, AudioClip clip);
    AudioClip clip(AudioChannel channel) const;
    // Restarts the channel's clip from its beginning, after delay seconds if
    // delay > 0 (the channel is silent meanwhile but counts as playing).
    void Play(AudioChannel channel, double delay = 0);
    void PlayOverlap(AudioChannel channel);
    void SetLoop(AudioChannel channel, bool loop);
    bool loop(AudioChannel channel) const;
    // Silences the channel, its overlapping copies and a pending start.
    void Stop(AudioChannel channel);
    // True while the clip or any overlapping copy sounds or a start is due.
    bool IsPlaying(AudioChannel channel) const;
    void SetVolume(AudioChannel channel, float volume);
    float volume(AudioChannel channel) const;

    // Called once a frame with the engine's unscaled time: starts what is due.
    void Update(double now);
    double now() const { return now_; }

  protected:
    // Decodes a clip the device accepted; false (with a reason) refuses it.
    virtual bool DecodeClip(int clip, std::span<const std::byte> bytes, std::string& error) = 0;
    virtual void AddVoice(int channel) = 0;
    // Starts the channel's main voice from the beginning, replacing it.
    virtual void StartVoice(int channel, int clip, bool loop, float volume) = 0;
    virtual void StartOverlap(int channel, int clip, float volume) = 0;
    // A start is due at the given device time; StartVoice follows then.
    virtual void ScheduleStart(int /*channel*/, int /*clip*/, double /*at*/) {}
    virtual void StopVoices(int channel) = 0;
    virtual bool IsSounding(int channel) const = 0;
    virtual void ChangeLoop(int channel, bool loop) = 0;
    virtual void ChangeVolume(int channel, float volume) = 0;
    // After the due starts of a frame.
    virtual void AfterUpdate() {}

  private:
    struct Clip {
        std::string name;
        double length = 0;
    };
    struct Channel {
        AudioClip clip;
        bool loop = false;
        float volume = 1;
        bool pending = false;
        double startAt = 0;
    };

    bool Valid(AudioChannel channel, const char* operation) const;
    void Start(int channel);

    std::vector<Clip> clips_;
    std::vector<Channel> channels_;
    double now_ = 0;
};

}  // namespace engine
