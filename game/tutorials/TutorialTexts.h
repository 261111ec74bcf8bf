/*
 * Holds the fixed wording that TutorialScenes puts on panels, banners and buttons, so a text can
 * change without touching the layout code.
 */
#pragma once

#include <string>

namespace taptail {

// The words of the introductory scenes' own panels. Hint zones carry their
// words in the board files.
struct TutorialTexts {
    // The struct only groups constants, so no object of it can be made.
    TutorialTexts() = delete;

    // The three welcome lines are handed over by address and shown in this order, so they must
    // stay std::string objects.
    static inline const std::string WelcomeLine1 = "Welcome to Taptail!";
    static inline const std::string WelcomeLine2 = "Your snake moves on its own.";
    static inline const std::string WelcomeLine3 = "Tap anywhere to turn it.";
    // Shown in both the first and the second scene, so it must suit both.
    static inline const std::string FoodGoal = "All eaten! The exit is open: slide in.";
    static inline const std::string Scene1End = "Well done! You can turn, eat and leave.";

    static inline const std::string ReverseIntro =
        "This purple food is special: after you eat it, your taps turn the other way.";
    static inline const std::string ReverseHere = "Here it is! Eat it and your turns flip.";
    static inline const std::string CrashTip =
        "Ouch! Tap to start again. What you ate stays eaten.";
    static inline const std::string Scene2End = "You're ready! On to the real levels.";

    static inline const std::string ReverseGoal = "Every purple food eaten! Head for the exit.";
    static inline const std::string Scene3End = "Practice complete!";

    static inline const std::string Next = "Next";
    static inline const std::string PlayAgain = "Play again";
    // Shared by the three explaining panels of the second scene.
    static inline const std::string GotIt = "Got it";
};

}  // namespace taptail
