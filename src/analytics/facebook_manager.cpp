#include "analytics/facebook_manager.h"

#include "shell/main_menu_state.h"
#include "shell/menu_system.h"

namespace kalvette {

void FacebookManager::CallFBLogin(int /*service*/) {
  MenuSystem::HasConnection([](bool online) {
    if (online) return;
    if (MainMenuState* title = MainMenuState::instance()) title->ShowNoInternetPopup();
  });
}

const FriendList& FacebookManager::FriendsOfCity(int city) {
  static const FriendList kNone;
  if (city < 0 || city >= kCitySlots) return kNone;
  return cityFriends[static_cast<std::size_t>(city)];
}

}  // namespace kalvette
