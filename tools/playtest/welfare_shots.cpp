#include "playtest/welfare_shots.h"

#include <chrono>
#include <functional>
#include <thread>

#include "channel/account_server.h"
#include "channel/channel_keys.h"
#include "channel/developer_panels.h"
#include "channel/eamil_data.h"
#include "channel/first_pay.h"
#include "channel/http_msg.h"
#include "channel/month_card_data.h"
#include "channel/sign_in.h"
#include "platform/http.h"
#include "platform/scene.h"
#include "platform/ui_label.h"
#include "shell/main_menu_links.h"
#include "state/vx_data.h"
#include "title/main_menu_state.h"

namespace playtest {
namespace {

namespace K = kalvette;

// The menu scene on its city map, where the panels' icons stand.
bool OnTitle(Driver& d, std::string* error) {
  platform::SceneManager::Load("MainMenu");
  d.Frames(2);
  if (!K::MainMenuState::instance()) {
    if (error) *error = "the menu scene has no title screen";
    return false;
  }
  d.Wait(1.5);
  if (K::TitleLinks::CurrentScreen() != K::StateID::CitySelectionState) {
    K::TitleLinks::ChangeScreen(K::StateID::CitySelectionState);
  }
  d.Wait(1.0);
  return true;
}

ShotPlan Welfare(std::string name, std::function<void(Driver&)> act) {
  return {std::move(name), [act](Driver& d, std::string* error) {
            if (!OnTitle(d, error)) return false;
            // The day's sign-in picture, shown as the panels start, is closed first.
            d.Wait(1.0);
            SignInSettled(d);
            if (K::SignIn* sign = K::SignIn::instance.Get()) sign->OnClickCloseSignLayer();
            act(d);
            d.Wait(1.0);
            return true;
          }};
}

void Show(const platform::Ref<platform::Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

// The first-recharge gift as the server configures it, in the state the keys give.
void FirstPayPanel(bool paid, bool claimed) {
  if (paid) K::ChannelKeys::playerFirstPaySucceed.Set(1);
  if (claimed) K::ChannelKeys::saveFirstPay.Set(1);
  if (K::FirstPay* pay = K::FirstPay::Instance()) pay->ShowFirstPay();
}

// A mail waiting, as the record of one coin order and one gem order shows it.
void MailWaiting(bool received) {
  K::EamilData* mail = K::EamilData::Instance();
  if (!mail) return;
  Show(mail->EamilLayer, true);
  Show(mail->EamilButton, true);
  for (const auto& node : {mail->BtnBetaTest, mail->BtnGetNo, mail->BtnGetYes}) Show(node, true);
  Show(received ? mail->BtnGetYes : mail->BtnGetNo, false);
  Show(mail->RedIcon, !received);
  if (mail->BtnBetaTest) {
    if (platform::Node* red = mail->BtnBetaTest->Find("red")) red->SetActive(!received);
  }
  for (const auto& label : {mail->TextTop, mail->TextContent, mail->CoinSum, mail->GemSum}) {
    if (!label) continue;
    label->node().SetActive(true);
    if (platform::Node* parent = label->node().Parent()) parent->SetActive(true);
  }
  if (mail->CoinSum) mail->CoinSum->text = "x900";
  if (mail->GemSum) mail->GemSum->text = "x3";
}

// A month card of thirty days bought, its panel opened, and today's day claimed when asked.
void MonthCard(Driver& d, bool claim) {
  platform::HttpRequest buy = platform::HttpRequest::PostForm(K::AccountServer::Url(K::HttpMsg::PayMonthCard),
                                                              {{"number", K::VX_Data::UserID()}});
  K::AccountServer::Sign(buy);
  platform::HttpClient client;
  client.Send(std::move(buy));
  client.WaitAll(10);
  K::MonthCardData* card = K::MonthCardData::Instance();
  if (!card) return;
  card->OnClickOpenMonthLayer();
  d.Wait(1.5);
  if (claim) card->OnClickGetMonthAward();
  d.Wait(1.0);
}

// The test panels as the setting puts them on the map, their page opened by
// the corner button. The setting is the run's again before the picture is taken:
// the scene was built with the panels, and the next picture's scene is not.
ShotPlan DeveloperPanelsShot() {
  return {"developer_panels", [](Driver& d, std::string* error) {
            const bool before = K::DeveloperPanels::enabledBySetting;
            K::DeveloperPanels::enabledBySetting = true;
            const bool onTitle = OnTitle(d, error);
            K::DeveloperPanels::enabledBySetting = before;
            if (!onTitle) return false;
            if (!d.Tap("DeveloperPanelsButton", error)) return false;
            d.Wait(1.0);
            return true;
          }};
}

}  // namespace

void SignInSettled(Driver& d) {
  namespace K = kalvette;
  for (int i = 0; i < 2000; ++i) {
    K::SignIn* sign = K::SignIn::instance.Get();
    if (!sign || !sign->Running()) return;
    d.Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

std::vector<ShotPlan> WelfareShots() {
  return {
      Welfare("welfare_icons", [](Driver&) {}),
      Welfare("welfare_first_pay_invite", [](Driver&) { FirstPayPanel(false, false); }),
      Welfare("welfare_first_pay_claim", [](Driver&) { FirstPayPanel(true, false); }),
      Welfare("welfare_first_pay_claimed", [](Driver&) { FirstPayPanel(true, true); }),
      Welfare("welfare_month_buy",
              [](Driver& d) {
                if (K::MonthCardData* card = K::MonthCardData::Instance()) card->OnClickOpenMonthLayer();
                d.Wait(1.5);
              }),
      Welfare("welfare_month_claim", [](Driver& d) { MonthCard(d, false); }),
      Welfare("welfare_month_claimed", [](Driver& d) { MonthCard(d, true); }),
      Welfare("welfare_sign_in",
              [](Driver& d) {
                if (K::SignIn* sign = K::SignIn::instance.Get()) sign->Sign();
                d.Wait(1.0);
                SignInSettled(d);
              }),
      Welfare("welfare_sign_in_day7",
              [](Driver& d) {
                K::SignIn* sign = K::SignIn::instance.Get();
                if (!sign) return;
                sign->OnClickCloseSignLayer();
                sign->iSignDay = 6;
                sign->Sign();
                d.Wait(1.5);
                SignInSettled(d);
              }),
      Welfare("welfare_mail_waiting", [](Driver&) { MailWaiting(false); }),
      Welfare("welfare_mail_received", [](Driver&) { MailWaiting(true); }),
      Welfare("welfare_mail_none",
              [](Driver&) {
                if (K::EamilData* mail = K::EamilData::Instance()) mail->OnClickOpenEmailLayer();
              }),
      Welfare("welfare_mail_error",
              [](Driver&) {
                MailWaiting(false);
                if (K::EamilData* mail = K::EamilData::Instance()) Show(mail->GetAwardError, true);
              }),
      DeveloperPanelsShot(),
  };
}

}  // namespace playtest
