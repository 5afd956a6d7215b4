#pragma once
// The rate-us flow after a level. Two popups, chosen by the live-operations
// variant: the star rating (at most once a day by the game clock, never again
// after a rating or two dismissals; five stars lead to the store page, with a
// gem reward first where the variant pays one), and the older three-button
// popup of the result screen (rate, maybe later with a feedback mail, close).

#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/routine.h"
#include "platform/ui_label.h"
#include "state/stored.h"

namespace kalvette {

namespace Global {
// The game clock's date and time when the star popup last opened.
inline constexpr Stored<Text> UpdatedRateUsPopupShownTime{"UpdatedRateUsPopupShownTime", ""};
}  // namespace Global

class RateusManager : public platform::Component {
 public:
  // The registered one, or one found in the scene.
  static RateusManager* Instance();
  // The rate-us rewards the remote switches set.
  static inline int GemRewardOnRate = 0;
  static inline int CoinRewardOnRate = 0;

  platform::Ref<platform::Node> rateUsPopup;
  platform::Ref<platform::Node> rateUsRewardPopup;
  std::vector<platform::Ref<platform::Node>> selectedStarsImageList;
  platform::Ref<platform::Node> btnSubmitDisabled;
  platform::Ref<platform::UiLabel> txtRewardDesc;
  platform::Ref<platform::Node> gemTargetPosition;
  platform::Ref<platform::Node> coinTargetPosition;
  static constexpr std::string_view kPlayStorePage =
      "https://play.google.com/store/apps/details?id=com.pellacott.zembrook.quick";
  std::string playStoreLink{kPlayStorePage};
  std::string appStoreLink = "https://apps.apple.com/app/id1436217815";
  // The page last opened (the desktop opens nothing).
  std::string lastLink;

  void OpenRateUsPopup();
  void SelectStars(int index);
  void OnSubmitButtonTap();
  void OnSkipButtonTap();
  void OnCloseButtonTap();
  void OnRateButtonTap();
  void AddGemAfterSomeDelay();
  void OpenMailForSendFeedback();

  void Awake() override;
  void OnDestroy() override;

 private:
  void OpenRewardPopup();
  platform::Routine LightStars(int index);
  platform::Routine OpenStoreWhenQuiet();
  void ShowMenuHud(bool shown);
  platform::RoutineId starRoutine_;
  int rewardPaid_ = 0;  // the gems the reward popup names and the delayed credit adds
};

// The older popup of the result screen.
class RateUsState : public platform::Component {
 public:
  std::string GameLink;
  std::string mailSubject;
  // The link the last button opened (the desktop opens nothing).
  std::string lastLink;

  void Rateus_btn();
  void MaybeLater_btn();
  void close_btn();
  void SendMailForDeleteProfile();
  // The feedback mail's body, its tokens filled.
  static std::string FeedbackBody();

 private:
  platform::Routine AfterTap(int button);
};

}  // namespace kalvette
