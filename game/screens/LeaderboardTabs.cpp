/*
 * Switches a leaderboard between its two lists by activating one and dimming the other's tab.
 */
#include "game/screens/LeaderboardTabs.h"

namespace taptail {
namespace {

// The tab not shown is dimmed.
constexpr engine::Color kAsideTint{0.62f, 0.62f, 0.62f, 1};

}  // namespace

// Unset references are skipped, so a partly wired leaderboard still switches.
void LeaderboardTabs::Show(bool friends) {
    if (globalList) globalList->SetActive(!friends);
    if (friendList) friendList->SetActive(friends);
    if (globalTab) globalTab->color = friends ? kAsideTint : engine::Color::White();
    if (friendTab) friendTab->color = friends ? engine::Color::White() : kAsideTint;
}

}  // namespace taptail
