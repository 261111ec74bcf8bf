#pragma once

#include <vector>

#include "game/screens/SoundID.h"
#include "game/util/Singleton.h"

namespace taptail {

// Plays the game's effects and music. Until the audio device is wired, the
// manager keeps the requests it accepted, so what the game asked to hear is
// observable.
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

    bool isMusicEnabled = true;
    bool isSoundEnabled = true;

    // Effects only (ids 5 to 36); false when effects are off or the id is not an effect.
    bool PlaySound(SoundID soundID, SoundType type, float delay);
    const std::vector<Request>& requests() const { return requests_; }

    // Music only (ids 0 to 4); false for any other id.
    bool PlayMusic(SoundID soundID);
    // One of the ids, chosen with the engine's seeded generator; false when
    // the list is empty or the chosen id is not music.
    bool PlayRandomMusic(const std::vector<SoundID>& musicIDs);
    const std::vector<MusicRequest>& musicRequests() const { return musicRequests_; }

  private:
    std::vector<Request> requests_;
    std::vector<MusicRequest> musicRequests_;
};

}  // namespace taptail
