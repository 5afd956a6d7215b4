#pragma once
// The gift code popup: the player types a code, and the one valid code opens
// a gift pack of coins and gems, once per account. The pack is paid and the
// code marked as used together, by the claim, in one frame: a popup closed
// (or a game killed) between the two leaves the gift to be redeemed again.

#include <array>
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/routine.h"
#include "platform/ui_input_field.h"
#include "platform/ui_label.h"
#include "state/stored.h"

namespace kalvette {

class GiftBag : public platform::Component {
 public:
  // The code the game ships with; the program's settings may give another.
  static constexpr std::string_view kDefaultGiftCode = "plokimjun";
  // The valid code, compared exactly.
  static inline std::string validCode{kDefaultGiftCode};
  // True while the gift can still be redeemed.
  static constexpr Stored<Flag> Kongzhi{"Kongzhi", true};

  static GiftBag* instance();

  platform::Ref<platform::Node> inputName_1;  // the popup's panel
  platform::Ref<platform::UiInputField> inputName;
  platform::Ref<platform::Node> tishi;                     // wrong code
  platform::Ref<platform::Node> tishi_1;                   // nothing typed
  platform::Ref<platform::Node> tishi_2;                   // already redeemed
  std::array<platform::Ref<platform::Node>, 2> Jiemian{};  // reward panel and its content
  std::array<int, 2> jiangli = {500, 5};                   // the gift pack: coins, gems
  std::array<platform::Ref<platform::UiLabel>, 2> xiangshi{};
  platform::Ref<platform::UiLabel> coin;
  platform::Ref<platform::UiLabel> gem;

  void Awake() override;
  void OnDestroy() override;

  void Gift_bag();
  void colose();
  void cheshiyixia();
  void LinQuLB();

  // The text typed so far (the field's, or the one set by a caller without a field).
  std::string typed;

 private:
  platform::Routine HideHints();
  void ShowHint(const platform::Ref<platform::Node>& hint);
  bool RewardShown() const;
};

}  // namespace kalvette
