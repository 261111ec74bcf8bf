/*
 * Imitates playback by keeping start and end times instead of making any sound. Starting a clip
 * stores its interval in the channel's entry of voices_, and the queries compare those intervals
 * with now(). Starts, stops and loop changes are also appended to events_ through Record. AddVoice
 * must have run for a channel before its number is used as an index here.
 */
#include "engine/audio/NullAudioDevice.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool NullAudioDevice::DecodeClip(int, std::span<const std::byte>, std::string&) {
    return true;
}

void NullAudioDevice::AddVoice(int) {
    voices_.emplace_back();
}

void NullAudioDevice::StartVoice(int channel, int clip, bool loop, float) {
    Voices& voices = voices_[channel];
    voices.mainOn = true;
    voices.looping = loop;
    voices.main = {now(), now() + clipLength({clip})};
    Record(Action::Started, channel, clip, now());
}

void NullAudioDevice::StartOverlap(int channel, int clip, float) {
    Voices& voices = voices_[channel];
    voices.overlaps.push_back({now(), now() + clipLength({clip})});
    Record(Action::Overlapped, channel, clip, now());
}

void NullAudioDevice::ScheduleStart(int channel, int clip, double at) {
    Record(Action::DelayedStart, channel, clip, at);
}

void NullAudioDevice::StopVoices(int channel) {
    Voices& voices = voices_[channel];
    // A main clip that ran out by itself still has mainOn set, so stopping it is journalled too; a
    // second stop in a row adds no event.
    if (!voices.mainOn && voices.overlaps.empty()) return;
    voices.mainOn = false;
    voices.overlaps.clear();
    Record(Action::Stopped, channel, clip({channel}).id, now());
}

bool NullAudioDevice::Sounds(const Voice& voice) const {
    return voice.start <= now() && now() < voice.end;
}

bool NullAudioDevice::IsSounding(int channel) const {
    return VoicesSounding({channel}) > 0;
}

int NullAudioDevice::VoicesSounding(AudioChannel channel) const {
    if (!channel || channel.id >= static_cast<int>(voices_.size())) return 0;
    const Voices& voices = voices_[channel.id];
    const bool main = voices.mainOn && (voices.looping || Sounds(voices.main));
    return (main ? 1 : 0) +
           static_cast<int>(std::count_if(voices.overlaps.begin(), voices.overlaps.end(),
                                          [this](const Voice& v) { return Sounds(v); }));
}

void NullAudioDevice::ChangeLoop(int channel, bool loop) {
    Voices& voices = voices_[channel];
    if (voices.mainOn && voices.looping && !loop) {
        // A loop switched off finishes the round it is in.
        const double length = voices.main.end - voices.main.start;
        if (length > 0) {
            // For a clip of 2 s started at 10 and switched at 15, two rounds are complete, so the
            // end moves to 16.
            const double rounds = std::floor((now() - voices.main.start) / length);
            voices.main.end = voices.main.start + (rounds + 1) * length;
        }
    } else if (voices.mainOn && !voices.looping && loop && !Sounds(voices.main)) {
        // This clip has already ended. Left on, it would count as sounding again once looping is
        // set, because VoicesSounding ignores the end time of a loop.
        voices.mainOn = false;
    }
    voices.looping = loop;
    Record(loop ? Action::LoopOn : Action::LoopOff, channel, clip({channel}).id, now());
}

void NullAudioDevice::AfterUpdate() {
    // Ended copies already fail Sounds, so counts do not change; removing them lets StopVoices see
    // that nothing is left to stop.
    for (Voices& voices : voices_)
        std::erase_if(voices.overlaps, [this](const Voice& v) { return v.end <= now(); });
}

void NullAudioDevice::Record(Action action, int channel, int clip, double time) {
    events_.push_back({action, {channel}, {clip}, time});
}

}  // namespace engine
