#pragma once
// What the screen machine and the pause screen ask of the title screen, which
// holds the popups and counters every screen shares, in one place.
// TODO(shell main menu): MainMenuState lands in the shell's main-menu files;
// then these forward to MainMenuState::instance. Until then no scene has a
// title screen: Exists is false, and each call does what the screens do when
// the title screen is absent (nothing).

#include "platform/component.h"
#include "platform/node.h"

namespace kalvette::TitleLink {

bool Exists();
// Clears the hold on the HUD and refreshes the coin and gem counters (which also saves).
void RefreshTreasury();
bool NotificationPopUpShown();
void DisableNotificationPopUp();
void ShowIAPServerIssuePopUp();
void ShowNoInternetPopup();
// Runs the level-up popup routine on the given component.
void RunShowPlayerLevelUp(platform::Component& on);
// Adds the title screen to the object that carries the screen machine (first in its list).
void AddTitleScreen(platform::Node& menuSystemObject);

}  // namespace kalvette::TitleLink
