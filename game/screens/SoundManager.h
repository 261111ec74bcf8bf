#pragma once

#include <map>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "game/screens/SoundID.h"
#include "game/util/Singleton.h"

namespace taptail {

// Plays the game's effects and music on the engine's audio device. Each
// effect has a channel of its own, so a new request for it can replace,
// overlap, be skipped or loop by its SoundType; music has one looping
// channel. Clips come from assets/sounds; a clip that cannot be loaded leaves
// its sound without a channel, and requests for it return false.
//
// The requests the manager accepted are kept in order, so what the game
// asked to hear stays observable on a silent device.
class SoundManager : public Singleton<SoundManager> {
  public:
    struct Request {
        SoundID id;
        SoundType type;
        float delay;
    };

    // Music plays even while disabled, silently, so that switching it on
    // later has a track running.
    struct MusicRequest {
        SoundID id;
        bool audible;
    };

    float musicVolume = 1;
    float soundVolume = 1;
    engine::AudioChannel musicSource;
    std::map<SoundID, engine::AudioClip> musicLookup;
    std::map<SoundID, engine::AudioChannel> soundLookup;
    bool isMusicEnabled = true;
    bool isSoundEnabled = true;

    // Effects only (ids 5 to 36); false when effects are off or the id has no
    // channel (music, Count, a clip that failed to load).
    bool PlaySound(SoundID soundID, SoundType type, float delay);
    const std::vector<Request>& requests() const { return requests_; }

    // Music only (ids 0 to 4); false for any other id.
    bool PlayMusic(SoundID soundID);
    // One of the ids, chosen with the engine's seeded generator; false when
    // the list is empty or the chosen id is not music.
    bool PlayRandomMusic(const std::vector<SoundID>& musicIDs);
    const std::vector<MusicRequest>& musicRequests() const { return musicRequests_; }

    // The settings switches; the popups store the new value in the record.
    void SetMusicEnable(bool isEnable);
    void SetFXEnable(bool isEnable);

  protected:
    void OnSingletonAwake() override;

  private:
    engine::AudioDevice& device() { return engine().audio(); }
    // Starts the channel now or after delay seconds.
    void StartChannel(engine::AudioChannel channel, float delay);

    std::vector<Request> requests_;
    std::vector<MusicRequest> musicRequests_;
};

}  // namespace taptail
