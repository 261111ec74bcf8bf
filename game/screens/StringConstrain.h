/*
 * Holds the popups' wording as constants, with declared helpers that put numbers and names into
 * it. A text with numbered placeholders is a pattern to be filled before it is shown; the other
 * texts can be shown as they stand. The helpers take typed arguments, so a caller need not know
 * which placeholder stands for which value. A change to a pattern's placeholders has to be matched
 * by the arguments given for it.
 */
#pragma once

#include <string>
#include <vector>

namespace taptail {

// The fixed texts and formats of the popups, exactly as the game shows
// them. Members made of several lines are lists a popup picks one from at
// random.
struct StringConstrain {
    StringConstrain() = delete;

    // A list needs at least one entry to pick from; a list of one always gives the same line.
    static inline const std::vector<std::string> GameOverMsg = {
        "You can do it!!!!!!", "Yes, Don't loose hope!!!!", "It's Possible Come on!"};
    static inline const std::string GameOverTitle = "Game Over";
    // The survival run that filled the board.
    static inline const std::string BoardFullTitle = "Board Full!";
    // {0} is the score of the run and {1} the best one: 120 and 300 give "Score 120" above "Best
    // 300".
    static inline const std::string SurvivalScoreMsg = "Score {0}\nBest {1}";
    static inline const std::string BestScore = "BEST {0}";
    static inline const std::string SurvivalButtonCaption = "Survival";
    static inline const std::string MapSignInCaption = "Log in";
    static inline const std::string SuggestEnergyTitle = "Oops!";
    static inline const std::vector<std::string> SuggestEnergyMsg = {
        "Your snake seems to be tired. Do you want get some energy?",
        "This snake can walk anymore. Get it some energy."};
    static inline const std::string BuyEnergyTitle = "Buy Energy";
    // The 15 minutes are plain text, not a placeholder, so the wording does not follow a change of
    // the refill time.
    static inline const std::vector<std::string> BuyEnergyMsg = {
        "Energy refills by one every 15 minutes. Refill it now, watch a video or ask a friend!"};
    static inline const std::string SkinConfirmTitle = "Skin Confirm";
    static inline const std::string SkinConfirmMsg = "Purchase this awesome Skin for {0} Coins?";
    static inline const std::string ToolkitConfirmTitle = "Toolkit Confirm";
    static inline const std::string ToolkitConfirmMsg = "Use this toolkit for {0} Coins?";
    // Here {0} is the chapter's number, while in the message below it is the price; the two must
    // not be filled with the same argument.
    static inline const std::string UnlockMapConfirmTitle = "Unlock Chapter {0}";
    static inline const std::string UnlockMapConfirmMsg = "Unlock this Chapter for {0} Coins?";
    static inline const std::string InsufficientTitle = "Insufficient Scoin";
    // {0} is the shortfall, not the price: with 30 coins in hand and a price of 100, the text
    // should say 70.
    static inline const std::string ToolkitInsufficientMsg =
        "You need {0} more Coins to use this toolkit. Add now!";
    static inline const std::string SkinInsufficientMsg =
        "You need {0} more Coins to purchase this awesome Skin. Add now!";
    static inline const std::string UnlockMapInsufficientMsg =
        "You need {0} more Coins to unlock this Chapter. Add now!";
    static inline const std::string BuyScoinTitle = "Buy Scoin";
    static inline const std::vector<std::string> BuyScoinMsg = {"Buy some Coins if you wish!"};
    static inline const std::string ShowAdsRewardTitle = "Congratulation!";
    // {0} is the amount and {1} the name of what was earned, so one pattern serves different
    // rewards.
    static inline const std::string ShowAdsRewardMsg = "You have earned {0} {1} for watching ads!";
    static inline const std::string InviteFriendTitle = "Invite Friends";
    static inline const std::string InviteFriendMsg = "Nobody can beat me LOL~";
    static inline const std::string PlayTutorialMsg =
        "Play the Tutorial again?\nLearn rules and you 'll know how to break them.";
    // Title and message are separate lists, so picks from them are independent; any title added
    // must read well with every message.
    static inline const std::vector<std::string> QuitGameTitles = {"Really quit?"};
    static inline const std::vector<std::string> QuitGameMsgs = {
        "Please don't leave me in middle of all this"};
    // Plain strings rather than lists, so code that picks a random line cannot take these without
    // a change of type.
    static inline const std::string BackToStartTitle = "Back to start?";
    static inline const std::string BackToStartMsg = "Leave the map for the start screen?";
    static inline const std::string QuitAppTitle = "Leaving already?";
    static inline const std::string QuitAppMsg = "Your progress is saved. Close the game?";
    static inline const std::vector<std::string> ReplayGameTitles = {"Replay"};
    static inline const std::vector<std::string> ReplayGameMsgs = {
        "Hey, replay because you are a winner!"};

    // The int parameters are easy to swap without a compiler error: the score comes first and the
    // best second, in the order of the placeholders.
    static std::string SurvivalScoreMsgFormat(int score, int best);
    static std::string BestScoreFormat(int best);
    static std::string SkinConfirmMsgFormat(int price);
    static std::string ToolkitConfirmMsgFormat(int price);
    static std::string UnlockMapConfirmTitleFormat(int chapter);
    static std::string UnlockMapConfirmMsgFormat(int price);
    // The three Insufficient helpers take the number of coins still needed, unlike the Confirm
    // message helpers, which take the full price.
    static std::string ToolkitInsufficientMsgFormat(int missing);
    static std::string SkinInsufficientMsgFormat(int missing);
    static std::string UnlockMapInsufficientMsgFormat(int missing);
    // value fills {0} and type fills {1}: 5 and "Energy" give "You have earned 5 Energy for
    // watching ads!"
    static std::string ShowAdsRewardMsgFormat(int value, const std::string& type);

    // Replaces "{0}", "{1}", ... with the arguments, in order.
    static std::string Format(const std::string& text, const std::vector<std::string>& arguments);
};

}  // namespace taptail
