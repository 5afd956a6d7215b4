#pragma once
// The month card of the main menu: its icon while the partner's activity
// runs, the panel whose four pictures come from the server, the buy, claim
// and claimed-today buttons as the server's count and claim state lay them
// out, and the day's claim.

#include <string>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/routine.h"

namespace platform {
class UiImage;
class UiLabel;
}  // namespace platform

namespace kalvette {

class MonthCardData : public platform::Component {
 public:
  static constexpr std::string_view kActivity = "月卡福利";

  static MonthCardData* Instance();

  platform::Ref<platform::Node> MonthChild, BtnMonthAward;
  platform::Ref<platform::UiImage> Background, BtnGetAward, BtnNoGet, BtnBuy;
  platform::Ref<platform::UiLabel> MonthDay, mainmenuCons, mainmenuGems;
  int iAddTextureSum = 0;
  int iConsSum = 0;
  int iGemsSum = 0;

  void Awake() override;
  void Start() override;

  void OnClickOpenMonthLayer();
  void OnClickBuyMonth();
  void OnClickGetMonthAward();
  void OnClickCloseMonthLayer();

  bool Claiming() const { return claiming_; }

 private:
  // Reads the configuration's amounts and starts the picture loads; false when it cannot be used.
  bool TakeConfiguration(const std::string& body);
  platform::Routine CheckActivity();
  platform::Routine OpenAwardConfig();
  platform::Routine CheckDays();
  platform::Routine CheckClaimState();
  platform::Routine GetMonthCardAward();
  void Paid();
  bool claiming_ = false;
  bool opening_ = false;
};

}  // namespace kalvette
