#pragma once
// The first-recharge reward of the main menu: its icon while the partner's
// activity runs and the reward waits, the reward panel with the server's
// title and amounts, and the one claim of the reward.

#include <string>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/routine.h"

namespace platform {
class UiLabel;
}

namespace kalvette {

class FirstPay : public platform::Component {
 public:
  static constexpr std::string_view kActivity = "首充福利";

  // The scene's component, or none.
  static FirstPay* Instance();

  platform::Ref<platform::Node> BtnAward, FirstPayLayer, PayChild, GetAwardYes, GetAwardNo;
  platform::Ref<platform::UiLabel> ShowTitle, ShowCons, ShowGems, mainmenuCons, mainmenuGems;
  int iConsSum = 0;
  int iGemsSum = 0;
  bool bCloseActivity = false;

  void Awake() override;
  void Start() override;

  // Opens the panel the player asked for (the icon), under the loading hint.
  void ShowFirstPay();
  // Offers the panel unasked (the store's and the calendar's close): no
  // loading hint over the screen, and the panel waits for the finger to lift,
  // so a tap the player began meanwhile goes to what it was pressed on.
  void OfferFirstPay();
  void OnClickGetAward();
  void OnClickClosePay();
  void OnClickJump();

  // Whether a claim is waiting for its answer; a second tap does nothing meanwhile.
  bool Claiming() const { return claiming_; }

 private:
  platform::Routine CheckActivityOpen();
  platform::Routine CheckRecord();
  platform::Routine LoadPanel(bool asked);
  platform::Routine Claim();
  // Reads the record again after a claim without a usable answer: the
  // server may have taken the claim.
  platform::Routine ReadAfterClaim();
  void Pay();
  void LayOutParts();
  bool claiming_ = false;
};

}  // namespace kalvette
