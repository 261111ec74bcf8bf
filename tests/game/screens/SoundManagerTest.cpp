/*
 * Plays effects and music on the engine's silent audio device, then compares the device's journal
 * of starts, overlaps and delayed starts with what each request should cause. Time is simulated,
 * so clips end and delays fall due only as frames are run. Effects are looked up by id to a
 * channel, while music tracks share a single channel and swap clips on it. Most tests reach the
 * manager through the fixture, which creates it on demand, so their counts start from an empty
 * journal.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "game/progress/UserData.h"
#include "game/screens/SoundClips.h"
#include "game/screens/SoundManager.h"
#include "support/Frames.h"
#include "support/ScratchRecord.h"

namespace taptail {
namespace {

using Action = engine::NullAudioDevice::Action;
using testing::kFrame;

// A manager on the engine's silent device, its player record in a scratch folder.
class SoundManagerTest : public ::testing::Test {
  protected:
    // Made on first use, with the journal of its set-up (the music loop switch) dropped.
    SoundManager& sound() {
        // Instance creates the manager, so its existence has to be tested first. Clearing on each
        // call instead would wipe the events a test is about to count.
        if (!SoundManager::IsActive()) {
            SoundManager::Instance();
            device().ClearEvents();
        }
        return *SoundManager::Instance();
    }
    engine::NullAudioDevice& device() {
        // The cast to a reference throws std::bad_cast if the engine runs on another kind of
        // device.
        return dynamic_cast<engine::NullAudioDevice&>(engine_.audio());
    }
    // Goes through sound(), so asking for a channel also creates the manager if there is none. An
    // id without an effect channel makes at() throw.
    engine::AudioChannel channel(SoundID id) { return sound().soundLookup.at(id); }
    double length(SoundID id) { return device().clipLength(device().clip(channel(id))); }
    void RunSeconds(double seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame: a quotient of 5.98 becomes 6.48
        // and is cut to 6, where the bare cast would give 5.
        engine_.RunFrames(static_cast<int>(seconds / kFrame + 0.5), kFrame);
    }
    int Count(Action action, engine::AudioChannel on) {
        const auto& events = device().events();
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const auto& e) {
            return e.action == action && e.channel == on;
        }));
    }

    testing::ScratchRecord record_{"taptail-sound"};  // first: outlives the engine
    engine::Engine engine_;
};

TEST_F(SoundManagerTest, EverySoundHasItsShippedClip) {
    // Capturing starts before the manager is made, so anything logged during its set-up fails the
    // last check.
    engine::LogCapture log;
    sound();
    // Both totals are written by hand, so adding or removing a sound means changing them here.
    EXPECT_EQ(sound().musicLookup.size(), 5u);
    EXPECT_EQ(sound().soundLookup.size(), 32u);
    for (const auto& [id, channel] : sound().soundLookup) {
        EXPECT_TRUE(SoundClips::IsEffect(id));
        EXPECT_GT(device().clipLength(device().clip(channel)), 0) << SoundClips::NameOf(id);
        EXPECT_FALSE(device().IsPlaying(channel));
    }
    // Clearing the journal dropped the record of this switch but not its effect on the channel.
    EXPECT_TRUE(device().loop(sound().musicSource));
    EXPECT_TRUE(log.Lines().empty());
}

// What the device should show after both requests: starts and overlaps are event totals over the
// two, while voices and looping are read at the end.
struct ModeCase {
    SoundType type;
    int starts;
    int overlaps;
    int voicesAfterSecond;
    bool loops;
};

class SoundManagerModeTest : public SoundManagerTest,
                             public ::testing::WithParamInterface<ModeCase> {};

// Two requests in a row, the second while the first still sounds.
TEST_P(SoundManagerModeTest, SecondRequestWhilePlaying) {
    const ModeCase mode = GetParam();
    const engine::AudioChannel coin = channel(SoundID::Coin);
    EXPECT_TRUE(sound().PlaySound(SoundID::Coin, mode.type, 0));
    RunSeconds(0.1);
    EXPECT_TRUE(sound().PlaySound(SoundID::Coin, mode.type, 0));
    EXPECT_EQ(Count(Action::Started, coin), mode.starts);
    EXPECT_EQ(Count(Action::Overlapped, coin), mode.overlaps);
    EXPECT_EQ(device().VoicesSounding(coin), mode.voicesAfterSecond);
    EXPECT_EQ(device().loop(coin), mode.loops);
    // Both requests are accepted and recorded in every mode, even where the second starts nothing:
    // Only ends with one start but two requests.
    EXPECT_EQ(sound().requests().size(), 2u);
}

// New layers voices, giving two overlaps and no start. Replace starts twice but leaves one voice,
// as the second cuts off the first. Only and Loop both keep the first start and differ in the loop
// flag.
INSTANTIATE_TEST_SUITE_P(SoundModes, SoundManagerModeTest,
                         ::testing::Values(ModeCase{SoundType::Only, 1, 0, 1, false},
                                           ModeCase{SoundType::New, 0, 2, 2, false},
                                           ModeCase{SoundType::Replace, 2, 0, 1, false},
                                           ModeCase{SoundType::Loop, 1, 0, 1, true}));

TEST_F(SoundManagerTest, OnlyPlaysAgainOnceTheClipHasEnded) {
    const engine::AudioChannel coin = channel(SoundID::Coin);
    sound().PlaySound(SoundID::Coin, SoundType::Only, 0);
    // The extra 0.05 seconds carries the run past the clip's end despite rounding to whole frames.
    RunSeconds(length(SoundID::Coin) + 0.05);
    EXPECT_FALSE(device().IsPlaying(coin));
    sound().PlaySound(SoundID::Coin, SoundType::Only, 0);
    EXPECT_EQ(Count(Action::Started, coin), 2);
}

TEST_F(SoundManagerTest, LoopStaysOnUntilPlayedWithAnotherType) {
    const engine::AudioChannel slow = channel(SoundID::Slow);
    sound().PlaySound(SoundID::Slow, SoundType::Loop, 0);
    // After three clip lengths only a looping sound can still be playing.
    RunSeconds(3 * length(SoundID::Slow));
    EXPECT_TRUE(device().IsPlaying(slow));
    EXPECT_TRUE(sound().PlaySound(SoundID::Slow, SoundType::Loop, 0));
    EXPECT_EQ(Count(Action::Started, slow), 1);

    // Replace clears the loop flag and starts the clip afresh, which makes the second start; after
    // that, one clip length is enough to end it.
    sound().PlaySound(SoundID::Slow, SoundType::Replace, 0);
    EXPECT_FALSE(device().loop(slow));
    EXPECT_EQ(Count(Action::Started, slow), 2);
    RunSeconds(length(SoundID::Slow) + 0.05);
    EXPECT_FALSE(device().IsPlaying(slow));
}

TEST_F(SoundManagerTest, DelayedReplaceStartsLater) {
    const engine::AudioChannel win = channel(SoundID::WinGame);
    engine_.Tick(kFrame);
    // The channel lookup above has already made the manager, so the journal is empty and this time
    // is the base for the due moment.
    const double asked = device().now();
    EXPECT_TRUE(sound().PlaySound(SoundID::WinGame, SoundType::Replace, 1.5f));
    RunSeconds(1.4);
    EXPECT_EQ(device().VoicesSounding(win), 0);
    EXPECT_TRUE(device().IsPlaying(win));  // due, so an Only request waits for it
    // The two runs add up to 1.6 seconds, just past the delay of 1.5.
    RunSeconds(0.2);
    EXPECT_EQ(device().VoicesSounding(win), 1);
    const auto& events = device().events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].action, Action::DelayedStart);
    // The delayed event carries the time the sound is due, not the time it was asked for. The real
    // start comes on a frame at or after that moment, hence the one-sided check below.
    EXPECT_NEAR(events[0].time, asked + 1.5, 1e-6);
    EXPECT_EQ(events[1].action, Action::Started);
    EXPECT_GE(events[1].time, asked + 1.5 - 1e-6);
}

TEST_F(SoundManagerTest, NewIgnoresTheDelay) {
    sound().PlaySound(SoundID::Coin, SoundType::New, 2);
    // No frame has run since the request, so the voice can only have started at once.
    EXPECT_EQ(device().VoicesSounding(channel(SoundID::Coin)), 1);
}

TEST_F(SoundManagerTest, DisabledEffectsReturnFalseAndPlayNothing) {
    sound().SetFXEnable(false);
    // Running up to and including Count covers the music ids and the end marker as well, and each
    // must be refused in every mode.
    for (int value = 0; value <= static_cast<int>(SoundID::Count); ++value)
        for (SoundType type :
             {SoundType::Replace, SoundType::New, SoundType::Only, SoundType::Loop})
            EXPECT_FALSE(sound().PlaySound(static_cast<SoundID>(value), type, 0)) << value;
    EXPECT_TRUE(device().events().empty());
    EXPECT_TRUE(sound().requests().empty());

    sound().SetFXEnable(true);
    // Turning effects back on plays the button sound itself, which accounts for the one start.
    EXPECT_EQ(Count(Action::Started, channel(SoundID::ButtonOpen)), 1);
}

TEST_F(SoundManagerTest, MusicIdsPlayOnlyOnTheMusicChannel) {
    for (SoundID id : {SoundID::MainMenu, SoundID::MainGame4, SoundID::Count})
        EXPECT_FALSE(sound().PlaySound(id, SoundType::Replace, 0));
    EXPECT_FALSE(sound().PlayMusic(SoundID::Coin));
    EXPECT_FALSE(sound().PlayMusic(SoundID::Count));
    EXPECT_TRUE(device().events().empty());

    EXPECT_TRUE(sound().PlayMusic(SoundID::MainMenu));
    const auto& events = device().events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].action, Action::Started);
    EXPECT_EQ(events[0].channel, sound().musicSource);
    EXPECT_EQ(events[0].clip, sound().musicLookup.at(SoundID::MainMenu));
    // A second past the end of the clip, the track still plays because the music channel loops.
    RunSeconds(device().clipLength(events[0].clip) + 1);
    EXPECT_TRUE(device().IsPlaying(sound().musicSource));
    EXPECT_FLOAT_EQ(device().volume(sound().musicSource), sound().musicVolume);
}

TEST_F(SoundManagerTest, DisabledMusicPlaysSilentlyAndTurningItOnPicksALevelTrack) {
    sound().SetMusicEnable(false);
    // With music off, a track is still accepted and runs at volume 0, and its request is marked as
    // not audible. Switching music off, as in the loop below, stops the channel instead.
    EXPECT_TRUE(sound().PlayMusic(SoundID::MainMenu));
    EXPECT_TRUE(device().IsPlaying(sound().musicSource));
    EXPECT_FLOAT_EQ(device().volume(sound().musicSource), 0);
    EXPECT_FALSE(sound().musicRequests().back().audible);

    for (int i = 0; i < 20; ++i) {
        sound().SetMusicEnable(false);
        EXPECT_FALSE(device().IsPlaying(sound().musicSource));
        sound().SetMusicEnable(true);
        const SoundID track = sound().musicRequests().back().id;
        // The range test relies on MainGame1 to MainGame4 standing together in that order in the
        // enum.
        EXPECT_TRUE(track >= SoundID::MainGame1 && track <= SoundID::MainGame4);
        EXPECT_EQ(device().clip(sound().musicSource), sound().musicLookup.at(track));
        EXPECT_FLOAT_EQ(device().volume(sound().musicSource), sound().musicVolume);
    }
    // Music is switched off 21 times and on 20 times, so a count of 20 shows that only switching
    // on plays the button sound.
    EXPECT_EQ(Count(Action::Started, channel(SoundID::ButtonOpen)), 20);
}

TEST_F(SoundManagerTest, SwitchesComeFromThePlayerRecord) {
    const struct {
        bool music;
        bool effects;
    } records[] = {{true, false}, {false, true}};
    for (const auto& record : records) {
        UserData::ForgetInstanceForTests();
        UserData::Instance().SetBGMOn(record.music);
        UserData::Instance().SetSFXOn(record.effects);
        ASSERT_TRUE(UserData::Instance().Save());
        // Forgetting the instance after the save means the switches must come back from the stored
        // record, not from the object that was just edited.
        UserData::ForgetInstanceForTests();
        engine::Engine engine;
        SoundManager& manager = *SoundManager::Instance();
        EXPECT_EQ(manager.isMusicEnabled, record.music);
        EXPECT_EQ(manager.isSoundEnabled, record.effects);
        // The result follows the effects switch alone: false for the first record, although its
        // music is on, and true for the second.
        EXPECT_EQ(manager.PlaySound(SoundID::Coin, SoundType::Replace, 0), record.effects);
    }
}

}  // namespace
}  // namespace taptail
