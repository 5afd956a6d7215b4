#pragma once
// The game's side of the social network: the login buttons of the career
// screen and the store, the one-time reward for logging in, the thank-you for
// a liked page, the logout, and the friends who play, filed by the city they
// are at. One component in the menu scene; without an installed network it
// stays away and the login buttons are hidden.
//
// A login that the network never answers gives up after kLoginTimeoutSeconds:
// the player is told, the loading screen goes and the buttons come back.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "analytics/player_fb_data.h"
#include "analytics/social_network.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/random.h"
#include "platform/routine.h"
#include "state/stored.h"

namespace kalvette {

namespace social_keys {
// clang-format off: one stored value, one line.
inline constexpr Stored<Text> myName{"myName", ""};
inline constexpr Stored<Text> userId{"userId", "null"};
inline constexpr Stored<Text> PreviousUserID{"PreviousUserID", "null"};
inline constexpr Stored<Text> InvitationIDs{"InvitationIDs", ""};
inline constexpr Stored<Flag> friendJoined{"FJ", false};
// clang-format on
}  // namespace social_keys

class FacebookManager : public platform::Component {
 public:
  static constexpr double kLoginTimeoutSeconds = 20;
  static constexpr int kCitySlots = 24;
  static constexpr int kNameLimit = 11;  // longer names are cut to 7 letters and "..."

  // The one in the scene, or none.
  static FacebookManager* instance() { return instance_.Get(); }
  void Awake() override;
  void OnDestroy() override;

  // 0: the reward message follows the login; 1 and 2 pick the after-login actions.
  int serviceID = 0;
  bool isFBError = false;  // a login failed or timed out
  // Hidden while a login is on its way, shown again when it ends either way.
  std::vector<platform::Ref<platform::Node>> loginButtons;

  static bool Available() { return SocialNetwork::Get() != nullptr; }
  bool LoginPending() const { return loginPending_; }
  bool IsLoggedIn() const;

  void CallFBLogin(int service);
  void CheckFBLoginReward();
  void CheckFacebookLikedPopup();
  void OnClickConfirmFBLogout();
  void OnClickCancelFBLogout();
  // The friends who play, from the network, filed by city.
  void GetFriends();
  // Files the friends by city; on the city map or the career screen the
  // city map's markers are placed at once.
  static void SortFriendsAccordingToCity();

  // --- the friends' markers on the city map (facebook_friends.cpp) ---
  int maxFriendsToBeShownPerCity = 3;
  std::vector<int> cityfriend;  // the friends drawn for the city being filled
  static inline int randomnum = 0;
  // Up to `maxFriendsToBeShownPerCity` friends of each city on its card; a
  // city with more has them drawn at random.
  void SetCityFriendsUI();
  // A friend index below `friendCount` not drawn yet for this city, when the
  // draws allow; after the city's last pick the drawn list starts again.
  int GetMyrandomNum(int friendCount, int pick, int picksEach);
  // Loads a friend's picture and shows it with the name in the pick's slot.
  platform::Routine ConverUrlToTexture(std::string url, int pick, int city, int friendIndex);

  // The invite reward from the balance document: friends to invite, and the
  // coins and gems it pays.
  static inline int friendsNeeded = 0;
  static inline int coinRewardedForInvite = 0;
  static inline int gemRewardedForInvite = 0;

  // All friends, as the network reported them.
  static inline FriendList playerLeaderBoardList{};
  // The friends of each city slot, slot 1 first: city c's friends are in slot c + 1.
  static inline std::array<FriendList, kCitySlots> cityFriends{};
  // The list of city c (slot c + 1); an empty list for a city without a slot.
  static const FriendList& FriendsOfCity(int city);
  // Empties every list (a new run, or tests).
  static void ClearFriends();
  // "First Last", cut to 7 letters and "..." when longer than 11.
  static std::string ShortName(const PlayerFbData& player);

 private:
  platform::Routine LoginRoutine(int service, int attempt);
  platform::Routine CallAnalyticEvents();
  platform::Routine LogoutRoutine();
  void LoginAnswered(int attempt, std::optional<SocialIdentity> identity);
  void EndLogin();
  static void ShowLoading(bool shown);

  static inline platform::Ref<FacebookManager> instance_;
  platform::Random random_;  // the markers' draws, apart from the game's own stream
  bool loginPending_ = false;
  int attempt_ = 0;
  bool answered_ = false;
  std::optional<SocialIdentity> identity_;
  std::string accessToken_;  // this run's token, kept nowhere else
};

}  // namespace kalvette
