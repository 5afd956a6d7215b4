/*
 * Plays a social network from memory. LogIn only queues the callback and Poll answers it later, so
 * a caller is never called back from inside its own LogIn. The answer setting decides the outcome,
 * and an accepted login opens the friends' list until LogOut.
 */
#include "sandbox/social_stand_in.h"

#include "platform/sprite.h"
#include "sandbox/cut_pictures.h"
#include "sandbox/sandbox_log.h"
#include "sandbox/welfare_pictures.h"

namespace sandbox {

// Friends along the first streets, a few sharing a street and one far ahead.
SocialStandIn::SocialStandIn()
    : friends_{
          {"1001", "Mira", "Okafor", "", 4, 6, 11, 0},
          {"1002", "Tomasz", "Lindqvist", "", 9, 9, 25, 0},
          {"1003", "Ana", "Reyes", "", 4, 5, 10, 0},
          {"1004", "Kenji", "Watanabe", "", 2, 12, 48, 1},
          {"1005", "Leila", "Haddad", "", 15, 14, 60, 1},
          {"1006", "Sam", "Ward", "", 7, 20, 95, 2},
          {"1007", "Priya", "Raghunathan", "", 31, 27, 140, 0},
      } {}

void SocialStandIn::SetPictureBase(std::string base) { pictureBase_ = std::move(base); }

// Works on its arguments alone and touches no member, which is why the friends are passed in.
platform::Status SocialStandIn::StorePictures(const std::filesystem::path& folder, const std::filesystem::path& bundle,
                                              const std::vector<SocialFriend>& friends) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return platform::Status::Failure("cannot create " + folder.string() + ": " + ec.message());
  std::vector<PictureCut> cuts;
  // Friend "1001" is cut from the sprite named "FriendAvatar1001" into "1001.png", so a friend
  // with a new id needs a sprite to match.
  for (const SocialFriend& f : friends) cuts.push_back({"FriendAvatar" + f.id, folder / (f.id + ".png")});
  if (platform::Status s = StoreCutPictures(bundle, cuts); !s) {
    return platform::Status::Failure("the friends' pictures: " + s.Error());
  }
  return platform::Status::Success();
}

void SocialStandIn::LogIn(LoginDone done) {
  // Counts every login asked for, refused and silent ones included.
  ++logins_;
  SandboxInfo("social login asked ({})", answer_ == Answer::kAccept   ? "accepted"
                                         : answer_ == Answer::kRefuse ? "refused"
                                                                      : "never answered");
  // The callback is dropped here, so changing the answer afterwards does not bring it back.
  if (answer_ == Answer::kSilent) return;
  waiting_.push_back(std::move(done));
}

void SocialStandIn::Poll() {
  // Takes the queue out before calling anyone: a callback may ask for another login, which then
  // waits for the next poll instead of growing the list being walked.
  std::vector<LoginDone> due = std::move(waiting_);
  waiting_.clear();
  for (LoginDone& done : due) {
    // Read at the poll, not when the login was asked, so a switch to kRefuse in between refuses
    // the waiting ones as well.
    if (answer_ == Answer::kRefuse) {
      done(std::nullopt);
      continue;
    }
    loggedIn_ = true;
    done(SocialAccount{"900100", "Kalvette Player", "unknown", "stand-in-token", static_cast<int>(friends_.size())});
  }
}

void SocialStandIn::LogOut() {
  loggedIn_ = false;
  SandboxInfo("social logout");
}

std::vector<SocialFriend> SocialStandIn::Friends() const {
  if (!loggedIn_) return {};
  // A copy, so the addresses filled in below never reach the kept list, and a later change of base
  // takes effect on the next call.
  std::vector<SocialFriend> friends = friends_;
  if (!pictureBase_.empty()) {
    // Nothing is put between base and id, so the base must bring its own slash: "pics/" gives
    // "pics/1001.png".
    for (SocialFriend& f : friends) f.pictureUrl = pictureBase_ + f.id + ".png";
  }
  return friends;
}

}  // namespace sandbox
