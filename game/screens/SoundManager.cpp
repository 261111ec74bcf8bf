/*
 * Loads every clip once at wake-up, then answers play requests by looking the id up in one of two
 * maps. Music ids map to clips that take turns on a single looping channel, while each effect id
 * maps to a channel that already holds its clip. A request is logged only after its lookup
 * succeeds.
 */
#include "game/screens/SoundManager.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "game/board/LevelFiles.h"
#include "game/progress/UserData.h"
#include "game/screens/SoundClips.h"
#include "game/util/ArrayHelper.h"

namespace taptail {
namespace {

engine::AudioClip LoadClip(engine::AudioDevice& device, SoundID id) {
    const auto path = LevelFiles::AssetsDirectory() / "sounds" / SoundClips::FileOf(id);
    return device.LoadClip(path.string());
}

}  // namespace

// The volumes are applied to the channels here; a later change of musicVolume is picked up by the
// next PlayMusic, while soundVolume is not read again.
void SoundManager::OnSingletonAwake() {
    engine::AudioDevice& audio = device();
    musicSource = audio.CreateChannel();
    audio.SetLoop(musicSource, true);
    audio.SetVolume(musicSource, musicVolume);
    for (int value = 0; value < static_cast<int>(SoundID::Count); ++value) {
        const auto id = static_cast<SoundID>(value);
        const engine::AudioClip clip = LoadClip(audio, id);
        // A missing clip skips only its own id, so the other sounds still load.
        if (!clip) continue;
        if (SoundClips::IsMusic(id)) {
            musicLookup[id] = clip;
            continue;
        }
        const engine::AudioChannel channel = audio.CreateChannel();
        audio.SetClip(channel, clip);
        audio.SetVolume(channel, soundVolume);
        soundLookup[id] = channel;
    }
    const UserData& record = UserData::Instance();
    isMusicEnabled = record.BGMOn();
    isSoundEnabled = record.SFXOn();
}

// True means the request was accepted, not that something new started: Only on a channel that is
// already playing is logged and returns true.
bool SoundManager::PlaySound(SoundID soundID, SoundType type, float delay) {
    if (!isSoundEnabled) return false;
    const auto found = soundLookup.find(soundID);
    if (found == soundLookup.end()) return false;
    const engine::AudioChannel channel = found->second;
    engine::AudioDevice& audio = device();
    requests_.push_back({soundID, type, delay});
    switch (type) {
        case SoundType::Loop:
            // The loop flag stays on the channel between requests, so each case sets it anew;
            // otherwise a Replace after a Loop would go on repeating.
            audio.SetLoop(channel, true);
            if (!audio.IsPlaying(channel)) StartChannel(channel, delay);
            return true;
        case SoundType::Only:
            audio.SetLoop(channel, false);
            if (!audio.IsPlaying(channel)) StartChannel(channel, delay);
            return true;
        case SoundType::New:
            // An overlapping copy starts at once; the delay is not used.
            audio.SetLoop(channel, false);
            audio.PlayOverlap(channel);
            return true;
        case SoundType::Replace:
            audio.SetLoop(channel, false);
            StartChannel(channel, delay);
            return true;
    }
    // A value outside the enumeration: accepted, nothing plays.
    audio.SetLoop(channel, false);
    return true;
}

// A negative delay counts as none.
void SoundManager::StartChannel(engine::AudioChannel channel, float delay) {
    device().Play(channel, delay > 0 ? delay : 0);
}

bool SoundManager::PlayMusic(SoundID soundID) {
    const auto found = musicLookup.find(soundID);
    if (found == musicLookup.end()) return false;
    engine::AudioDevice& audio = device();
    audio.SetClip(musicSource, found->second);
    audio.Play(musicSource);
    // Disabled music runs at volume 0, so the volume has to be set for each track to follow the
    // current switch.
    audio.SetVolume(musicSource, isMusicEnabled ? musicVolume : 0);
    musicRequests_.push_back({soundID, isMusicEnabled});
    return true;
}

bool SoundManager::PlayRandomMusic(const std::vector<SoundID>& musicIDs) {
    // GetAny would hand back the menu track for an empty list.
    if (musicIDs.empty()) {
        engine::Log::Error("PlayRandomMusic: no music to choose from");
        return false;
    }
    return PlayMusic(ArrayHelper::GetAny(musicIDs));
}

// The flag changes first because PlayMusic reads it to choose the volume. Switching on starts a
// random level track, whichever one was stopped.
void SoundManager::SetMusicEnable(bool isEnable) {
    isMusicEnabled = isEnable;
    if (!isEnable) {
        device().Stop(musicSource);
        return;
    }
    PlayRandomMusic(
        {SoundID::MainGame1, SoundID::MainGame2, SoundID::MainGame3, SoundID::MainGame4});
    // Goes through PlaySound, so this click stays silent while effects are off.
    PlaySound(SoundID::ButtonOpen, SoundType::Replace, 0);
}

void SoundManager::SetFXEnable(bool isEnable) {
    isSoundEnabled = isEnable;
    if (isEnable) PlaySound(SoundID::ButtonOpen, SoundType::Replace, 0);
}

}  // namespace taptail
