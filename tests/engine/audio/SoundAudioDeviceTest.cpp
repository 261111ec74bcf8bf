/*
 * Checks clip probing and playback with WAV and Ogg images built byte by byte in memory.
 * ClipFormat::Probe reads those images directly, while the devices load the WAV ones as clips.
 * Playback tests share an order: load a clip, create a channel, give it the clip, start it, then
 * call Update and read the channel back. Update takes the current time and not the time passed, so
 * its values rise through a test. The null device also lists events, which tells a start asked for
 * from one that happened. The mixer tests use SDL's dummy driver and are skipped when no device
 * opens.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/ClipFormat.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SdlMixerAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

using Bytes = std::vector<std::byte>;
using Action = NullAudioDevice::Action;

// Little-endian; bytes past the value's eight are zero (a wider field of zeros).
void Put(Bytes& out, std::uint64_t value, int size) {
    // Low bytes go first: 22050 is 0x5622, so four bytes come out as 22 56 00 00. The test on i
    // keeps the shift under 64 bits, because shifting a 64-bit value by its width or more is
    // undefined.
    for (int i = 0; i < size; ++i)
        out.push_back(static_cast<std::byte>(i < 8 ? (value >> (8 * i)) & 0xFF : 0));
}
void Put(Bytes& out, const std::string& text) {
    for (char c : text) out.push_back(static_cast<std::byte>(c));
}

// A 16-bit PCM file of the given shape; dataSize may lie about the payload.
Bytes Wav(int channels, int rate, std::uint32_t frames, std::uint32_t dataSize = 0) {
    // A block holds one two-byte sample per channel, so 11025 stereo frames need 11025 * 4 = 44100
    // bytes. Zero channels or a zero rate still yield a file, which the refusal cases rely on.
    const std::uint32_t blockAlign = 2 * static_cast<std::uint32_t>(channels);
    const std::uint32_t payload = frames * blockAlign;
    Bytes out;
    Put(out, "RIFF");
    Put(out, 36 + payload, 4);
    Put(out, "WAVE");
    Put(out, "LIST");  // a chunk to skip
    Put(out, 3, 4);
    Put(out, "abc");
    out.push_back(std::byte{0});  // padding of the odd-sized chunk
    // This chunk starts at byte 24, after 12 bytes of RIFF header and 12 of LIST chunk. Tests that
    // cut the file at a fixed size depend on this layout.
    Put(out, "fmt ");
    Put(out, 16, 4);
    Put(out, 1, 2);
    Put(out, static_cast<std::uint64_t>(channels), 2);
    Put(out, static_cast<std::uint64_t>(rate), 4);
    Put(out, static_cast<std::uint64_t>(rate) * blockAlign, 4);
    Put(out, blockAlign, 2);
    Put(out, 16, 2);
    Put(out, "data");
    // Zero means the true size, so a false size of zero can't be requested.
    Put(out, dataSize ? dataSize : payload, 4);
    out.resize(out.size() + payload);
    return out;
}

// Wraps one packet in a page with a single segment. The packet size has to fit one byte and stay
// below 255, since Ogg reads 255 as a packet that goes on in the next segment.
Bytes OggPage(std::uint64_t granule, const Bytes& packet) {
    Bytes out;
    Put(out, "OggS");
    out.push_back(std::byte{0});  // version
    out.push_back(std::byte{0});  // header type
    Put(out, granule, 8);
    Put(out, 0, 12);  // serial, sequence, checksum
    out.push_back(std::byte{1});
    out.push_back(static_cast<std::byte>(packet.size()));
    out.insert(out.end(), packet.begin(), packet.end());
    return out;
}

// Builds a header page at position 0, an audio page whose position is the sample count, and a
// tail. The codec name needs six letters, as "vorbis" and "theora" have, or the rate behind it
// would shift.
Bytes Ogg(const std::string& codec, int rate, std::uint64_t samples) {
    Bytes ident;
    ident.push_back(std::byte{1});
    Put(ident, codec);
    Put(ident, 0, 4);
    ident.push_back(std::byte{2});
    Put(ident, static_cast<std::uint64_t>(rate), 4);
    Put(ident, 0, 13);
    Bytes out = OggPage(0, ident);
    const Bytes audio = OggPage(samples, Bytes(10));
    out.insert(out.end(), audio.begin(), audio.end());
    // A trailing page on which no packet ends carries no position.
    const Bytes tail = OggPage(~std::uint64_t{0}, Bytes(4));
    // A reader that took the length from the very last page would see all ones here; it has to
    // fall back on the page before.
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

TEST(SoundClipFormat, ReadsTheLengthOfWavAndOggClips) {
    std::string error;
    const auto wav = ClipFormat::Probe(Wav(2, 22050, 11025), error);
    ASSERT_TRUE(wav) << error;
    EXPECT_EQ(wav->container, ClipFormat::Container::Wav);
    EXPECT_EQ(wav->channels, 2);
    // 11025 frames at 22050 per second; counting samples of both channels would give 1.0 instead.
    EXPECT_DOUBLE_EQ(wav->seconds, 0.5);

    const auto ogg = ClipFormat::Probe(Ogg("vorbis", 44100, 88200), error);
    ASSERT_TRUE(ogg) << error;
    EXPECT_EQ(ogg->container, ClipFormat::Container::OggVorbis);
    EXPECT_EQ(ogg->sampleRate, 44100);
    EXPECT_DOUBLE_EQ(ogg->seconds, 2.0);
}

TEST(SoundClipFormat, RefusesBrokenFilesWithAReason) {
    Bytes noData = Wav(1, 22050, 0);
    // Drops the name and size of the empty data chunk, the last 8 bytes, so the file ends cleanly
    // after its format chunk.
    noData.resize(noData.size() - 8);
    Bytes truncatedFormat = Wav(1, 22050, 10);
    // Byte 30 lies inside the format chunk's size field, which covers bytes 28 to 31.
    truncatedFormat.resize(30);
    const struct {
        const char* name;
        Bytes bytes;
        const char* reason;
    } cases[] = {
        {"empty", {}, "neither a WAV nor an Ogg Vorbis file"},
        {"riff of something else",
         [] {
             Bytes b;
             Put(b, "RIFF\0\0\0\0AVI ");
             return b;
         }(),
         "not a WAVE file"},
        {"no data chunk", noData, "no data chunk"},
        {"cut in the format chunk", truncatedFormat, "no format chunk"},
        {"data past the end", Wav(1, 22050, 10, 1000), "data chunk runs past the end of the file"},
        {"no channels", Wav(0, 22050, 10), "impossible WAVE format values"},
        {"zero rate", Wav(1, 0, 10), "impossible WAVE format values"},
        {"ogg of another codec", Ogg("theora", 44100, 10), "Ogg stream is not Vorbis"},
        {"ogg without pages",
         [] {
             Bytes b;
             Put(b, "OggS");
             return b;
         }(),
         "truncated Ogg page"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ClipFormat::Probe(c.bytes, error)) << c.name;
        EXPECT_EQ(error, c.reason) << c.name;
    }
}

class SoundAudioDevice : public ::testing::Test {
  protected:
    // At 1000 frames per second a frame is a millisecond, so 0.5 s becomes 500 frames and lengths
    // down to a millisecond come out whole.
    AudioChannel ChannelWithClip(double seconds) {
        const AudioClip clip =
            device_.LoadClip(Wav(1, 1000, static_cast<std::uint32_t>(seconds * 1000)), "test");
        const AudioChannel channel = device_.CreateChannel();
        device_.SetClip(channel, clip);
        return channel;
    }
    int Count(Action action) const {
        int count = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& event : device_.events()) count += event.action == action;
        return count;
    }

    NullAudioDevice device_;
};

TEST_F(SoundAudioDevice, ClipPlaysForItsLengthAndOverlapsAddVoices) {
    const AudioChannel channel = ChannelWithClip(0.5);
    device_.Play(channel);
    device_.Update(0.3);
    // The overlap runs from 0.3 to 0.8 beside the first voice, which ends at 0.5. That leaves one
    // voice at 0.6 and none at 0.8.
    device_.PlayOverlap(channel);
    EXPECT_EQ(device_.VoicesSounding(channel), 2);
    device_.Update(0.6);
    EXPECT_EQ(device_.VoicesSounding(channel), 1);
    device_.Update(0.8);
    EXPECT_FALSE(device_.IsPlaying(channel));
}

TEST_F(SoundAudioDevice, SwitchingALoopOffFinishesTheRoundItIsIn) {
    const AudioChannel channel = ChannelWithClip(0.5);
    device_.SetLoop(channel, true);
    device_.Play(channel);
    // 1.2 falls in the third round, from 1.0 to 1.5, so with the loop off the sound has to last
    // until 1.5 and no longer.
    device_.Update(1.2);
    EXPECT_TRUE(device_.IsPlaying(channel));
    device_.SetLoop(channel, false);
    device_.Update(1.49);
    EXPECT_TRUE(device_.IsPlaying(channel));
    device_.Update(1.51);
    EXPECT_FALSE(device_.IsPlaying(channel));
}

TEST_F(SoundAudioDevice, StopCancelsADelayedStart) {
    const AudioChannel channel = ChannelWithClip(0.5);
    device_.Play(channel, 1.0);
    // A start that is still waiting counts as playing although no voice sounds yet.
    EXPECT_TRUE(device_.IsPlaying(channel));
    EXPECT_EQ(device_.VoicesSounding(channel), 0);
    device_.Stop(channel);
    // Goes well past the planned start at 1.0, so a start that survived Stop would show up as a
    // Started event.
    device_.Update(2.0);
    EXPECT_FALSE(device_.IsPlaying(channel));
    EXPECT_EQ(Count(Action::Started), 0);
}

TEST_F(SoundAudioDevice, BadClipsAndHandlesAreLoggedAndIgnored) {
    LogCapture log;
    EXPECT_FALSE(device_.LoadClip("/nonexistent/boom.wav"));
    EXPECT_TRUE(
        log.ContainsError("Cannot load sound clip /nonexistent/boom.wav: the file cannot be read"));
    EXPECT_FALSE(device_.LoadClip(Bytes(3), "junk"));
    EXPECT_TRUE(
        log.ContainsError("Cannot load sound clip junk: neither a WAV nor an Ogg Vorbis file"));

    // No channel has been created yet, so this handle names nothing; the calls have to log and
    // return.
    const AudioChannel stray{7};
    device_.Play(stray);
    device_.SetLoop(stray, true);
    EXPECT_FALSE(device_.IsPlaying(stray));
    EXPECT_FALSE(device_.IsPlaying({}));
    EXPECT_TRUE(log.ContainsError("Audio Play: no channel 7"));

    // A channel without a clip has nothing to start.
    const AudioChannel empty = device_.CreateChannel();
    // Both loads above failed, so 42 matches no clip and the channel stays without one.
    device_.SetClip(empty, AudioClip{42});
    device_.Play(empty);
    EXPECT_FALSE(device_.IsPlaying(empty));
    // Covers the whole test: the stray handle's Play left no event either.
    EXPECT_TRUE(device_.events().empty());
}

TEST(SoundEngineAudio, DelayedStartsRunOnUnscaledTime) {
    Engine engine;
    // Casting to a reference throws std::bad_cast if the engine runs another device, which fails
    // the test at once.
    auto& device = dynamic_cast<NullAudioDevice&>(engine.audio());
    const AudioClip clip = device.LoadClip(Wav(1, 1000, 200), "jingle");
    const AudioChannel channel = device.CreateChannel();
    device.SetClip(channel, clip);
    engine.time().timeScale = 0;  // a paused game still hears its jingle
    device.Play(channel, 0.5);
    // 29 frames reach 0.483 s, just short of the start. Two more reach 0.517 s, past it even with
    // rounding, and the 0.2 s clip is still sounding then.
    engine.RunFrames(29, 1.0 / 60);
    EXPECT_EQ(device.VoicesSounding(channel), 0);
    engine.RunFrames(2, 1.0 / 60);
    EXPECT_EQ(device.VoicesSounding(channel), 1);
    ASSERT_EQ(device.events().size(), 2u);
    EXPECT_EQ(device.events()[0].action, Action::DelayedStart);
    // The event carries the time the start is due, not the time of the Play call.
    EXPECT_NEAR(device.events()[0].time, 0.5, 1e-9);
    EXPECT_EQ(device.events()[1].action, Action::Started);
    EXPECT_EQ(device.events()[1].clip, clip);
}

// The real backend on SDL's silent output driver: what it reports, not how it sounds.
TEST(SoundSdlMixerDevice, PlaysOverlapsAndStopsOnTheMixer) {
    // Has to come before Open, as SDL picks its driver when audio is initialised; the 1 overrides
    // a value already set.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::unique_ptr<SdlMixerAudioDevice> device = SdlMixerAudioDevice::Open();
    if (!device) GTEST_SKIP() << "no SDL audio";
    const AudioClip clip = device->LoadClip(Wav(1, 22050, 22050), "second");
    ASSERT_TRUE(clip);
    EXPECT_DOUBLE_EQ(device->clipLength(clip), 1.0);
    const AudioChannel channel = device->CreateChannel();
    // A second channel with the same clip shows that Stop ends one channel's sound and leaves the
    // other's alone.
    const AudioChannel other = device->CreateChannel();
    device->SetClip(channel, clip);
    device->SetClip(other, clip);
    device->SetLoop(channel, true);
    device->Play(channel);
    device->PlayOverlap(other);
    EXPECT_TRUE(device->IsPlaying(channel));
    EXPECT_TRUE(device->IsPlaying(other));
    device->Stop(channel);
    EXPECT_FALSE(device->IsPlaying(channel));
    EXPECT_TRUE(device->IsPlaying(other));
    device->Stop(other);
    EXPECT_FALSE(device->IsPlaying(other));
    // Created this late, the capture holds messages from the failed load below and none from the
    // playback above.
    LogCapture log;
    EXPECT_FALSE(device->LoadClip(Wav(1, 22050, 10, 1000), "cut"));
    EXPECT_FALSE(log.Lines().empty());
}

// Held while the first frame is made: a started clip waits, counts as
// playing, and sounds on the mixer once released; an overlap asked for
// meanwhile is dropped.
TEST(SoundSdlMixerDevice, HeldStartsWaitForTheRelease) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::unique_ptr<SdlMixerAudioDevice> device = SdlMixerAudioDevice::Open();
    if (!device) GTEST_SKIP() << "no SDL audio";
    const AudioClip clip = device->LoadClip(Wav(1, 22050, 22050), "music");
    const AudioChannel music = device->CreateChannel();
    const AudioChannel coin = device->CreateChannel();
    device->SetClip(music, clip);
    device->SetClip(coin, clip);
    // Hold precedes both starts, since the two kinds part here: Play is kept for later,
    // PlayOverlap is lost.
    device->Hold();
    device->Play(music);
    device->PlayOverlap(coin);
    device->Update(0.1);
    EXPECT_TRUE(device->IsPlaying(music));
    EXPECT_FALSE(device->IsPlaying(coin));
    device->Release();
    // IsPlaying was already true while held, so the check after this update matters: the clip has
    // to go on as a sounding one.
    device->Update(0.2);
    EXPECT_TRUE(device->IsPlaying(music)) << "the mixer plays the second-long clip";
    device->Stop(music);
    EXPECT_FALSE(device->IsPlaying(music));
}

}  // namespace
}  // namespace engine
