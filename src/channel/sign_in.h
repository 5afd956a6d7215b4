#pragma once
// The seven-day sign-in of the main menu: at the scene's start the player is
// signed in with the partner's server and paid the day's coins and gems, and
// the day's pictures are shown; the icon shows the day again, or tries the
// whole sign-in again when it has not succeeded yet. The same component
// carries the local seven-day calendar panel and its doubled claim after a
// rewarded video.

#include <array>
#include <string>

#include "platform/clock.h"
#include "platform/component.h"
#include "platform/node.h"
#include "platform/routine.h"
#include "state/stored.h"

namespace platform {
class UiImage;
class UiLabel;
}  // namespace platform

namespace kalvette {

class FirstPay;

class SignIn : public platform::Component {
 public:
  static constexpr std::string_view kActivity = "七日签到福利";
  static constexpr Stored<Int> signNumKey{"signNum", 0};
  static constexpr Stored<Text> signDataKey{"signData", ""};

  static inline platform::Ref<SignIn> instance;
  // A rewarded video for the doubled calendar claim is running.
  static inline bool sign_in = false;
  static inline platform::DateTime today{};
  static inline platform::DateTime signData{};

  // --- the daily sign-in ---
  platform::Ref<platform::Node> SignInButton, SignInRoot, SignInLayer;
  platform::Ref<platform::UiImage> SignInPicture;  // the image of SignInLayer
  platform::Ref<platform::UiLabel> mainmenuCons, mainmenuGems;
  std::string AcceptSevenDayData;  // the last configuration received, as its JSON text
  int iSignDay = 0;                // 0 to 6
  bool isSign = false;
  bool isPoint = false;

  // --- the local calendar ---
  platform::Ref<platform::Node> sign;
  std::array<platform::Ref<platform::Node>, 7> mask, current_reward;
  std::array<int, 8> RewardNumber{300, 5, 500, 700, 1000, 1500, 2000, 10};
  platform::Ref<platform::Node> reward, reward_coin, reward_gem, reward_coin_gem;
  std::array<platform::Ref<platform::UiLabel>, 4> Display_rewards;
  std::array<platform::Ref<platform::Node>, 4> Click_Button;
  int signNum = 0;
  platform::Ref<FirstPay> PayJio;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OpenSignLayer();
  void Sign();
  void OnClickCloseSignLayer();
  void GetTheRewards();
  void DoubleClickAdvertising();
  void DoubleClickButton();
  void DoubleGetTheRewards();
  void MissSignIn();
  void Close();
  static bool IsOneDay(const platform::DateTime& a, const platform::DateTime& b);
  void SetSignNum(int value);
  void SetSignData(const platform::DateTime& date);
  void OnBtnGetRewordClick() {}
  void JudgmentClaimButton() {}

  // Whether a sign-in sequence is running; the icon waits for it.
  bool Running() const { return running_; }

 private:
  platform::Routine CheckSevenDayAwardConfig(bool hints);
  platform::Routine CheckSevenDaySignInSum(bool hints);
  platform::Routine AddSevenDaySignIn(bool hints, int count);
  platform::Routine ILoadTexture(std::string url, bool hints);
  // The `img1` or `img2` of the day, or empty when the configuration has none.
  std::string Picture(const char* which) const;
  // Pays the day `day` of the configuration; false when its reward cannot be read.
  bool PayDay(int day);
  void Claim(bool doubled);
  bool running_ = false;
  // A day paid at start for a sign-in the server took while the game was away: its picture is owed.
  bool paidUnseen_ = false;
};

}  // namespace kalvette
