// The panels the map's round launchers open: the wheel, the gift code, the
// video offers and the welfare icons' panels with the server's waiting and
// error layer. The back key closes the topmost by what its own close button
// calls; a panel with no close button (a prize waiting to be claimed, a request
// under way) keeps the press, so the key never leaves the game from under it.
// While any of them shows, the map is not clear: a tour or an event popup that
// opened now would lie under it.
#include <functional>
#include <vector>

#include "channel/eamil_data.h"
#include "channel/first_pay.h"
#include "channel/hint_net_error.h"
#include "channel/month_card_data.h"
#include "channel/sign_in.h"
#include "map/city_selection_state.h"
#include "offers/advertising.h"
#include "offers/gift_bag.h"
#include "offers/lucky_draw.h"
#include "shell/menu_system_nodes.h"

namespace kalvette {

namespace {

struct LauncherPanel {
  bool open;
  std::function<void()> close;
};

// Topmost first.
std::vector<LauncherPanel> LauncherPanels() {
  const auto keep = [] {};
  HintNetError* hint = HintNetError::Instance();
  LuckyDraw* wheel = LuckyDraw::instance();
  GiftBag* bag = GiftBag::instance();
  Advertising* ads = Advertising::Instance();
  FirstPay* firstPay = FirstPay::Instance();
  MonthCardData* month = MonthCardData::Instance();
  SignIn* signIn = SignIn::instance.Get();
  EamilData* mail = EamilData::Instance();
  return {
      // The server's layers lie over the welfare panels.
      {hint && Shown(hint->ErrorLayer), [hint] { hint->OnClickClose(); }},
      {hint && Shown(hint->LoadLayer), keep},
      {wheel && Shown(wheel->jiemain[0]), keep},
      {wheel && Shown(wheel->Roulette_draw), [wheel] { wheel->close(); }},
      {bag && Shown(bag->Jiemian[0]), keep},
      {bag && Shown(bag->inputName_1), [bag] { bag->colose(); }},
      {ads && (Shown(ads->Coin_settlement) || Shown(ads->Gem_settlement) || Shown(ads->CoinOrGem)), keep},
      {ads && Shown(ads->Advertising_Coin), [ads] { ads->OnExit_1(0); }},
      {ads && Shown(ads->Advertising_Gem), [ads] { ads->OnExit_1(1); }},
      {firstPay && Shown(firstPay->FirstPayLayer), [firstPay] { firstPay->OnClickClosePay(); }},
      {month && Shown(month->MonthChild), [month] { month->OnClickCloseMonthLayer(); }},
      {signIn && Shown(signIn->SignInRoot), [signIn] { signIn->OnClickCloseSignLayer(); }},
      {mail && Shown(mail->GetAwardError), [mail] { mail->OnClickCloseAwardError(); }},
      {mail && (Shown(mail->NotHaveAward) || Shown(mail->NotJoin)), [mail] { mail->OnClickCloseNotHaveAward(); }},
      {mail && Shown(mail->EamilLayer), [mail] { mail->OnClickClose(); }},
  };
}

}  // namespace

bool CitySelectionState::CloseLauncherPanel() {
  for (const LauncherPanel& panel : LauncherPanels()) {
    if (!panel.open) continue;
    panel.close();
    return true;
  }
  return false;
}

bool CitySelectionState::LauncherPanelShown() {
  for (const LauncherPanel& panel : LauncherPanels()) {
    if (panel.open) return true;
  }
  return false;
}

}  // namespace kalvette
