/*
 * Plays clips through SDL2_mixer. File bytes come in through DecodeClip and become mixer chunks in
 * Chunk, when PlayMain or StartOverlap first needs them. A channel's index in voices_ is also its
 * mixer channel number, while overlaps take any free unreserved channel and remember its number.
 * Nothing here is told when a sound ends, so AfterUpdate must run regularly to forget finished
 * overlaps, restart looped clips that ran out and mark the others as ended.
 */
#include "engine/audio/SdlMixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"

namespace engine {
namespace {

// Enough overlapping copies for a burst of coins.
constexpr int kOverlapChannels = 16;

// Clamps before scaling to the mixer's integer range of 0 to 128: 0.5 gives 64, and 1.7 gives 128.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlMixerAudioDevice> SdlMixerAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("Audio: no sound output (") + SDL_GetError() +
                   "), playing silently");
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Error(std::string("Audio: cannot open the sound output (") + Mix_GetError() +
                   "), playing silently");
        // Undoes the successful SDL_InitSubSystem above, since no device will exist whose
        // destructor could do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Without Vorbis support only WAV clips load; the decoder says so per clip.
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kOverlapChannels);
    Mix_ReserveChannels(0);
    return std::unique_ptr<SdlMixerAudioDevice>(new SdlMixerAudioDevice());
}

SdlMixerAudioDevice::~SdlMixerAudioDevice() {
    // Channels are halted before the chunks they read from are freed, and the chunks are freed
    // while the mixer is still open.
    Mix_HaltChannel(-1);
    for (Sound& sound : sounds_)
        if (sound.chunk) Mix_FreeChunk(sound.chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The position in sounds_ serves as the clip id in Chunk, so clips must arrive in id order. The
// bytes are copied because conversion happens long after this call.
bool SdlMixerAudioDevice::DecodeClip(int, std::span<const std::byte> bytes, std::string&) {
    // The format was checked; the mixer converts it on first play.
    sounds_.push_back({std::vector<std::byte>(bytes.begin(), bytes.end())});
    return true;
}

Mix_Chunk* SdlMixerAudioDevice::Chunk(int id) {
    Sound& sound = sounds_[id];
    // A failed clip returns its null chunk here, so it is neither decoded nor logged again.
    if (sound.chunk || sound.failed) return sound.chunk;
    SDL_RWops* source =
        SDL_RWFromConstMem(sound.bytes.data(), static_cast<int>(sound.bytes.size()));
    // The 1 makes the mixer close the source. The source only points into sound.bytes, so the
    // bytes may be dropped only after this call.
    sound.chunk = source ? Mix_LoadWAV_RW(source, 1) : nullptr;
    sound.failed = !sound.chunk;
    sound.bytes = {};
    if (!sound.chunk) {
        Log::Error("Cannot decode sound clip " + clipName({id}) + ": " + Mix_GetError());
        return nullptr;
    }
    // The converter leaves room for its work past the converted sound.
    if (sound.chunk->allocated)
        if (void* fitted = SDL_realloc(sound.chunk->abuf, sound.chunk->alen))
            sound.chunk->abuf = static_cast<Uint8*>(fitted);
    return sound.chunk;
}

void SdlMixerAudioDevice::Release() {
    // Must come before the loop: with held_ still set, PlayMain would just mark the clips as
    // waiting again.
    held_ = false;
    for (int channel = 0; channel < static_cast<int>(voices_.size()); ++channel) {
        Voices& voices = voices_[channel];
        if (!voices.waiting) continue;
        voices.waiting = false;
        PlayMain(channel, voices.clip, voices.mixerLoops);
    }
}

// Grows the reserved block by one and keeps the shared set above it. With three channels, 0 to 2
// are reserved and 3 to 18 serve overlaps.
void SdlMixerAudioDevice::AddVoice(int) {
    voices_.emplace_back();
    const int reserved = static_cast<int>(voices_.size());
    Mix_AllocateChannels(reserved + kOverlapChannels);
    Mix_ReserveChannels(reserved);
}

void SdlMixerAudioDevice::PlayMain(int channel, int clip, bool loop) {
    Voices& voices = voices_[channel];
    voices.clip = clip;
    // While held, started and mixerLoops record the request, and Release later passes the recorded
    // loop flag back to this method, which sets startedAt afresh.
    if (held_) {
        voices.started = voices.waiting = true;
        voices.mixerLoops = loop;
        voices.startedAt = now();
        return;
    }
    Mix_Chunk* chunk = Chunk(clip);
    voices.started = chunk && Mix_PlayChannel(channel, chunk, loop ? -1 : 0) >= 0;
    voices.mixerLoops = loop;
    voices.startedAt = now();
}

void SdlMixerAudioDevice::StartVoice(int channel, int clip, bool loop, float volume) {
    // A mixer channel keeps its volume between sounds, so setting it first makes the clip begin at
    // the right level.
    Mix_Volume(channel, MixerVolume(volume));
    voices_[channel].loop = loop;
    PlayMain(channel, clip, loop);
}

void SdlMixerAudioDevice::StartOverlap(int channel, int clip, float volume) {
    Mix_Chunk* chunk = held_ ? nullptr : Chunk(clip);
    const int mixer = chunk ? Mix_PlayChannel(-1, chunk, 0) : -1;
    // Every overlap channel busy: the burst is loud enough without this copy.
    if (mixer < 0) return;
    // The channel number is known only after playing starts, and the channel still has the volume
    // of its previous user.
    Mix_Volume(mixer, MixerVolume(volume));
    voices_[channel].overlaps.push_back(mixer);
    voices_[channel].clip = clip;
}

// A shared channel may have finished this copy and been given to another sound, so its number
// alone proves nothing; it must be playing this clip's chunk.
bool SdlMixerAudioDevice::OverlapSounds(int mixerChannel, int clip) const {
    return Mix_Playing(mixerChannel) && sounds_[clip].chunk &&
           Mix_GetChunk(mixerChannel) == sounds_[clip].chunk;
}

void SdlMixerAudioDevice::StopVoices(int channel) {
    Voices& voices = voices_[channel];
    Mix_HaltChannel(channel);
    // Otherwise Release would still start the stopped clip.
    voices.waiting = false;
    for (int mixer : voices.overlaps)
        if (OverlapSounds(mixer, voices.clip)) Mix_HaltChannel(mixer);
    voices.overlaps.clear();
    voices.started = false;
}

bool SdlMixerAudioDevice::IsSounding(int channel) const {
    const Voices& voices = voices_[channel];
    // The last test bridges the gap between the end of a clip that was played once and its restart
    // by AfterUpdate when looping was switched on meanwhile.
    if (voices.waiting || Mix_Playing(channel) || (voices.started && voices.loop)) return true;
    return std::any_of(voices.overlaps.begin(), voices.overlaps.end(),
                       [&](int mixer) { return OverlapSounds(mixer, voices.clip); });
}

void SdlMixerAudioDevice::ChangeLoop(int channel, bool loop) {
    Voices& voices = voices_[channel];
    voices.loop = loop;
    if (voices.waiting) voices.mixerLoops = loop;
    if (!Mix_Playing(channel) || !voices.mixerLoops) return;
    if (loop) {
        // Cancels a halt scheduled by an earlier switch-off, so the mixer's own loop simply goes
        // on.
        Mix_ExpireChannel(channel, -1);
        return;
    }
    // The mixer cannot change a playing loop: halt it where this round ends.
    const double length = clipLength({voices.clip});
    if (length <= 0) return;
    // For a 2 s clip started at 10 s, switching off at 15 s leaves 2 - fmod(5, 2) = 1 s, a halt in
    // 1000 ms. The minimum of 1 matters because 0 would set no halt.
    const double left = length - std::fmod(now() - voices.startedAt, length);
    Mix_ExpireChannel(channel, std::max(1, static_cast<int>(std::lround(left * 1000))));
}

void SdlMixerAudioDevice::ChangeVolume(int channel, float volume) {
    Voices& voices = voices_[channel];
    Mix_Volume(channel, MixerVolume(volume));
    for (int mixer : voices.overlaps)
        if (OverlapSounds(mixer, voices.clip)) Mix_Volume(mixer, MixerVolume(volume));
}

void SdlMixerAudioDevice::AfterUpdate() {
    for (int channel = 0; channel < static_cast<int>(voices_.size()); ++channel) {
        Voices& voices = voices_[channel];
        std::erase_if(voices.overlaps,
                      [&](int mixer) { return !OverlapSounds(mixer, voices.clip); });
        // A waiting clip is not playing yet, but it has not ended either. If a restart below
        // fails, PlayMain clears started, so it is not retried every frame.
        if (!voices.started || voices.waiting || Mix_Playing(channel)) continue;
        if (voices.loop)
            PlayMain(channel, voices.clip, true);
        else
            voices.started = false;
    }
}

}  // namespace engine
