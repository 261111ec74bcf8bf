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

    bool isMusicEnabled = true;
    bool isSoundEnabled = true;

    // Effects only (ids 5 to 36); false when effects are off or the id is not an effect.
    bool PlaySound(SoundID soundID, SoundType type, float delay);
    const std::vector<Request>& requests() const { return requests_; }

private:
    std::vector<Request> requests_;
};

}  // namespace taptail
