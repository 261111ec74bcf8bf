#pragma once

#include <string>

#include <gtest/gtest.h>

#include "game/app/Replay.h"

namespace taptail::testing {

// Plays the game headless from `scene` with a script of taps and clicks, as
// the journey tests do, and fails the test when the script or the run is
// refused.
inline Replay::Outcome RunScript(Replay::Options options, const std::string& script) {
    std::string error;
    const auto taps = TapScript::Parse(script, error);
    EXPECT_TRUE(taps) << error;
    if (taps) options.taps = *taps;
    const auto outcome = Replay::Run(options, error);
    EXPECT_TRUE(outcome) << error;
    return outcome.value_or(Replay::Outcome{});
}

inline Replay::Outcome RunScript(const std::string& scene, const std::string& script, double linger,
                                 double maxSeconds) {
    Replay::Options options;
    options.scene = scene;
    options.linger = linger;
    options.maxSeconds = maxSeconds;
    return RunScript(options, script);
}

}  // namespace taptail::testing
