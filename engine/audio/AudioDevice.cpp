/*
 * Keeps the clip and channel records of an audio device and turns requests into calls on the
 * backend's virtual methods. Handles are indices into two lists that only grow, so an id stays
 * valid for the device's lifetime. A delayed Play only marks the channel as pending; Update moves
 * the clock and starts it when due. Volume and loop are stored on the channel as well as passed
 * on, so that later starts use them.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <fstream>

#include "engine/audio/ClipFormat.h"
#include "engine/log/Log.h"

namespace engine {

AudioClip AudioDevice::LoadClip(const std::string& path) {
    // Opening at the end makes the first position the file size; the read below therefore has to
    // seek back to the start.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file ? static_cast<std::streamoff>(file.tellg()) : -1;
    std::vector<char> text(size > 0 ? static_cast<std::size_t>(size) : 0);
    if (size < 0 || !file.seekg(0) || !file.read(text.data(), size)) {
        Log::Error("Cannot load sound clip " + path + ": the file cannot be read");
        return {};
    }
    return LoadClip(std::as_bytes(std::span(text)), path);
}

AudioClip AudioDevice::LoadClip(std::span<const std::byte> bytes, const std::string& name) {
    std::string error;
    const std::optional<ClipFormat> format = ClipFormat::Probe(bytes, error);
    // The id is the index the clip will get if it is accepted, so the backend can file its decoded
    // data under the same number. A refused clip adds no record, and the next attempt uses the id
    // again.
    const int id = static_cast<int>(clips_.size());
    if (format && !DecodeClip(id, bytes, error))
        error = "cannot decode: " + error;
    else if (format) {
        clips_.push_back({name, format->seconds});
        return {id};
    }
    Log::Error("Cannot load sound clip " + name + ": " + error);
    return {};
}

// Unlike the channel calls, an unknown clip is answered with 0 and no log line.
double AudioDevice::clipLength(AudioClip clip) const {
    return clip && clip.id < static_cast<int>(clips_.size()) ? clips_[clip.id].length : 0;
}

std::string AudioDevice::clipName(AudioClip clip) const {
    return clip && clip.id < static_cast<int>(clips_.size()) ? clips_[clip.id].name : "";
}

AudioChannel AudioDevice::CreateChannel() {
    const int id = static_cast<int>(channels_.size());
    channels_.emplace_back();
    // The backend hears of channels in ascending id order starting at 0, one call for each.
    AddVoice(id);
    return {id};
}

// Guards the public channel calls, so the private Start and the backend methods receive plain
// indices that are already checked.
bool AudioDevice::Valid(AudioChannel channel, const char* operation) const {
    if (channel && channel.id < static_cast<int>(channels_.size())) return true;
    Log::Error(std::string("Audio ") + operation + ": no channel " + std::to_string(channel.id));
    return false;
}

void AudioDevice::SetClip(AudioChannel channel, AudioClip clip) {
    if (!Valid(channel, "SetClip")) return;
    // An empty handle skips this check and clears the channel's clip. An id past the end is logged
    // and then treated the same way.
    if (clip && clip.id >= static_cast<int>(clips_.size())) {
        Log::Error("Audio SetClip: no clip " + std::to_string(clip.id));
        clip = {};
    }
    channels_[channel.id].clip = clip;
}

AudioClip AudioDevice::clip(AudioChannel channel) const {
    return Valid(channel, "clip") ? channels_[channel.id].clip : AudioClip{};
}

void AudioDevice::Play(AudioChannel channel, double delay) {
    if (!Valid(channel, "Play")) return;
    Channel& state = channels_[channel.id];
    // Without a clip the call does nothing at all, so it does not stop what is sounding either.
    if (!state.clip) return;
    if (delay > 0) {
        // The request replaces what plays now; the clip itself comes later.
        StopVoices(channel.id);
        state.pending = true;
        // Counted from the time of the last Update: at 10.0 with a delay of 0.5, the clip starts
        // in the first Update that reaches 10.5.
        state.startAt = now_ + delay;
        ScheduleStart(channel.id, state.clip.id, state.startAt);
        return;
    }
    Start(channel.id);
}

void AudioDevice::Start(int channel) {
    Channel& state = channels_[channel];
    // Must be cleared, or Update would restart the clip every frame. It also cancels an earlier
    // delayed start when Play is called without a delay.
    state.pending = false;
    StartVoice(channel, state.clip.id, state.loop, state.volume);
}

void AudioDevice::PlayOverlap(AudioChannel channel) {
    if (!Valid(channel, "PlayOverlap")) return;
    const Channel& state = channels_[channel.id];
    if (state.clip) StartOverlap(channel.id, state.clip.id, state.volume);
}

void AudioDevice::SetLoop(AudioChannel channel, bool loop) {
    // An unchanged value returns early, so the backend only hears of real changes.
    if (!Valid(channel, "SetLoop") || channels_[channel.id].loop == loop) return;
    channels_[channel.id].loop = loop;
    ChangeLoop(channel.id, loop);
}

bool AudioDevice::loop(AudioChannel channel) const {
    return Valid(channel, "loop") && channels_[channel.id].loop;
}

void AudioDevice::Stop(AudioChannel channel) {
    if (!Valid(channel, "Stop")) return;
    // Stopping the voices alone would not be enough, since a pending start would still sound when
    // its time came.
    channels_[channel.id].pending = false;
    StopVoices(channel.id);
}

bool AudioDevice::IsPlaying(AudioChannel channel) const {
    return Valid(channel, "IsPlaying") && (channels_[channel.id].pending || IsSounding(channel.id));
}

void AudioDevice::SetVolume(AudioChannel channel, float volume) {
    if (!Valid(channel, "SetVolume")) return;
    // Out-of-range volumes are limited, not refused: 1.5 is stored and passed on as 1.
    volume = std::clamp(volume, 0.0f, 1.0f);
    channels_[channel.id].volume = volume;
    ChangeVolume(channel.id, volume);
}

float AudioDevice::volume(AudioChannel channel) const {
    return Valid(channel, "volume") ? channels_[channel.id].volume : 0;
}

void AudioDevice::Update(double now) {
    // The clock never goes back; an earlier time leaves it where it was.
    now_ = std::max(now_, now);
    // The small tolerance lets a start whose time differs from the clock only by floating-point
    // rounding happen now instead of a frame late.
    for (int id = 0; id < static_cast<int>(channels_.size()); ++id)
        if (channels_[id].pending && channels_[id].startAt <= now_ + 1e-9) Start(id);
    AfterUpdate();
}

}  // namespace engine
