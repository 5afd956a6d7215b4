#pragma once
// One friend from the social network who plays the game, with the progress
// the network reports. Friends are held by shared records: the same record is
// the same friend wherever it is listed, two records never are.

#include <memory>
#include <string>
#include <vector>

namespace kalvette {

struct PlayerFbData {
  std::string id;
  std::string firstName;
  std::string lastName;
  std::string profilePicUrl;
  int levelReached = 0;  // the level index reached in the city whose list holds the record
  int playerLevel = 0;
  int totalStarsEarned = 0;
  int cityID = 0;
};

using FriendRef = std::shared_ptr<const PlayerFbData>;
using FriendList = std::vector<FriendRef>;

}  // namespace kalvette
