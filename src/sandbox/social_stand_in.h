#pragma once
// The stand-in for the social network: a login that answers on the next poll
// (or, switched to silence, never), a logout, and a few friends who play the
// game, each at a street and a level, so that the maps have someone to show.
// Main thread only.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/result.h"

namespace sandbox {

struct SocialAccount {
  std::string userId;
  std::string name;
  std::string gender;
  std::string accessToken;
  int friendsCount = 0;
};

struct SocialFriend {
  std::string id;
  std::string firstName;
  std::string lastName;
  std::string pictureUrl;
  int levelReached = 0;
  int playerLevel = 0;
  int totalStars = 0;
  int cityID = 0;
};

class SocialStandIn {
 public:
  enum class Answer { kAccept, kRefuse, kSilent };
  using LoginDone = std::function<void(std::optional<SocialAccount>)>;

  SocialStandIn();

  // How the next logins are answered; a silent one is never answered.
  void SetAnswer(Answer answer) { answer_ = answer; }
  void SetFriends(std::vector<SocialFriend> friends) { friends_ = std::move(friends); }
  // Where the friends' pictures are served: "<base><id>.png".
  void SetPictureBase(std::string base);
  // Writes each of `friends`' pictures, cut from the social art `bundle`, as
  // "<folder>/<id>.png" for the file storage to serve. Safe on a thread of its own.
  static platform::Status StorePictures(const std::filesystem::path& folder, const std::filesystem::path& bundle,
                                        const std::vector<SocialFriend>& friends);

  void LogIn(LoginDone done);
  // Hands over the answers due; a login is answered on the poll after it was asked.
  void Poll();
  void LogOut();
  bool LoggedIn() const { return loggedIn_; }
  int Logins() const { return logins_; }
  std::vector<SocialFriend> Friends() const;
  // Every friend, logged in or not: whose pictures the storage serves.
  const std::vector<SocialFriend>& EveryFriend() const { return friends_; }

 private:
  Answer answer_ = Answer::kAccept;
  bool loggedIn_ = false;
  int logins_ = 0;
  std::vector<LoginDone> waiting_;
  std::vector<SocialFriend> friends_;
  std::string pictureBase_;
};

}  // namespace sandbox
