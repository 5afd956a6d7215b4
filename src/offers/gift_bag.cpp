/*
 * Redeems the gift code in two steps. Checking the typed text only opens the reward panel or shows
 * a hint; the claim pays the pack and clears the stored flag. The flag is tested in both steps, so
 * it must stay true until the claim.
 */
#include "offers/gift_bag.h"

#include "level/game_manager.h"
#include "offers/offer_labels.h"
#include "platform/scene.h"
#include "save/cloud_data_manager.h"
#include "shell/menu_system_nodes.h"

namespace kalvette {

namespace {

std::string Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  const auto first = text.find_first_not_of(kSpace);
  // Text of blanks alone gives an empty string, which the caller treats as nothing typed. Blanks
  // inside the text are kept.
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kSpace);
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

GiftBag* GiftBag::instance() { return platform::Instance<GiftBag>::Get(); }

void GiftBag::Awake() { platform::Instance<GiftBag>::Set(this); }
void GiftBag::OnDestroy() {
  if (instance() == this) platform::Instance<GiftBag>::Set(nullptr);
}

void GiftBag::Gift_bag() { SetShown(inputName_1, true); }
void GiftBag::colose() { SetShown(inputName_1, false); }

bool GiftBag::RewardShown() const { return Shown(Jiemian[0]) || Shown(Jiemian[1]); }

void GiftBag::cheshiyixia() {
  const std::string code = Trimmed(inputName ? inputName->Text() : typed);
  // The used gift is tested first, so after a claim even an empty field gets that hint.
  if (!Kongzhi.Get()) {
    ShowHint(tishi_2);
  } else if (code.empty()) {
    ShowHint(tishi_1);
  } else if (code == validCode) {
    SetShown(Jiemian[0], true);
    SetShown(Jiemian[1], true);
    offers::SetLabel(xiangshi[0], std::to_string(jiangli[0]));
    offers::SetLabel(xiangshi[1], std::to_string(jiangli[1]));
  } else {
    ShowHint(tishi);
  }
  // The field is emptied after every outcome, the valid code included; `code` is a copy and
  // unaffected.
  typed.clear();
  if (inputName) inputName->SetText("");
}

// Pays the pack and marks the code used in the same frame.
void GiftBag::LinQuLB() {
  // Hiding the panel and clearing the flag below make a second press return here without paying.
  if (!RewardShown() || !Kongzhi.Get()) return;
  const int coins = GameManager::AddTC(jiangli[0]);
  const int gems = GameManager::AddTG(jiangli[1]);
  Kongzhi.Set(false);
  // The save follows both payments and the flag, so all three are set when it starts.
  if (CloudDataManager* cloud = CloudDataManager::Instance()) cloud->SaveAllDataToCloud();
  offers::SetLabel(coin, std::to_string(coins));
  offers::SetLabel(gem, std::to_string(gems));
  SetShown(Jiemian[0], false);
  SetShown(Jiemian[1], false);
}

void GiftBag::ShowHint(const platform::Ref<platform::Node>& hint) {
  SetShown(hint, true);
  StartRoutine(HideHints());
}

platform::Routine GiftBag::HideHints() {
  // Hides all three hints, so the routine need not know which one started it.
  co_await platform::Seconds(1);
  SetShown(tishi, false);
  SetShown(tishi_1, false);
  SetShown(tishi_2, false);
}

}  // namespace kalvette
