#include "shell/menu_system_link_title.h"

namespace kalvette::TitleLink {

// TODO(shell main menu): forward to MainMenuState::instance when it lands.
bool Exists() { return false; }
void RefreshTreasury() {}
bool NotificationPopUpShown() { return false; }
void DisableNotificationPopUp() {}
void ShowIAPServerIssuePopUp() {}
void ShowNoInternetPopup() {}
void RunShowPlayerLevelUp(platform::Component&) {}
void AddTitleScreen(platform::Node&) {}

}  // namespace kalvette::TitleLink
