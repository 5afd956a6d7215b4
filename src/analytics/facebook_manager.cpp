#include "analytics/facebook_manager.h"

namespace kalvette {

const FriendList& FacebookManager::FriendsOfCity(int city) {
  static const FriendList kNone;
  if (city < 0 || city >= kCitySlots) return kNone;
  return cityFriends[static_cast<std::size_t>(city)];
}

}  // namespace kalvette
