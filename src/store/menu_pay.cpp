#include "store/menu_pay.h"

#include "shell/back_key_overlays.h"

#include <memory>

#include <glm/gtc/quaternion.hpp>
#include "channel/account_requests.h"
#include "channel/account_server.h"
#include "channel/http_msg.h"
#include "channel/pay_orders.h"
#include "channel/plugin_halvorn.h"
#include "platform/scene.h"
#include "platform/services.h"

#include "platform/ui_rect.h"
#include "platform/world.h"
#include "shell/menu_system_nodes.h"
#include "state/vx_data.h"
#include "store/in_app_purchase_script.h"

namespace kalvette {
namespace {

std::string Trimmed(std::string text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

MenuPay* MenuPay::instance() { return platform::Instance<MenuPay>::Get(); }

// The order panels and layers lie over every screen: the back key closes the
// top one first, and is held while a typed or waiting order is being checked.
void MenuPay::Awake() {
  back_key::AddOverlay(*this, kBackKeyLayer, [this] { return TakeBackKey(); });
}

bool MenuPay::TakeBackKey() {
  // The waiting layer has no way out of its own: the press goes on to the screen, and the answer shows over
  // whatever screen is left.
  if (Shown(Loading)) return false;
  if (Shown(Mask)) {
    if (Shown(BuyFail)) {
      OnClickBuyFailLayer();
    } else {
      OnClickAllClose();
    }
    return true;
  }
  if (Shown(PingbiBtn)) return true;
  if (Shown(PayMask)) {
    CloseMyVerifyPay();
    return true;
  }
  if (Shown(PayInput)) {
    CloseInputIDLayer();
    return true;
  }
  return false;
}

void MenuPay::Start() {
  PluginHalvorn* bridge = PluginHalvorn::Instance();
  if (bridge && bridge->GameChannel == GameChannels::HuaWei && bridge->HWBuDanBtn) bridge->SendBuDanYanZheng();
}

void MenuPay::Update() {
  if (!Shown(PingbiBtn)) return;
  fWaitTime += static_cast<float>(platform::Time::deltaTime());
  if (!PizzLoad) return;
  // Clockwise on the screen, whose y axis points up.
  PizzLoad->SetLocalRotation(PizzLoad->LocalRotation() * glm::angleAxis(glm::radians(-fSpeed), glm::vec3(0, 0, 1)));
}

void MenuPay::OpenLayer() {
  SetShownWithParent(Mask, true);
  SetShown(Loading, true);
  SetShown(Succeed, false);
  SetShown(UpLose, false);
}

void MenuPay::StopLayer(bool success) {
  SetShownWithParent(Mask, true);
  SetShown(Loading, false);
  SetShown(Succeed, success);
  SetShown(UpLose, !success);
}

void MenuPay::OpenBuyFailLayer() {
  SetShownWithParent(Mask, true);
  SetShown(Loading, false);
  SetShown(BuyFail, true);
}

void MenuPay::OnClickSucceed() { SetShownWithParent(Mask, false); }
void MenuPay::OnClickUpLose() { SetShownWithParent(Mask, false); }
// A tap anywhere on a decided result puts it away; the waiting layer stays.
void MenuPay::OnClickAllClose() {
  if (Shown(Succeed) || Shown(UpLose)) SetShownWithParent(Mask, false);
}
void MenuPay::OnClickBuyFailLayer() {
  SetShown(BuyFail, false);
  SetShownWithParent(Mask, false);
}

void MenuPay::OpenInputIDLayer() {
  SetShownWithParent(PayInput, true);
  Message("");
  if (InputText) InputText->SetText("");
  SetShown(PingbiBtn, false);
}

void MenuPay::CloseInputIDLayer() { SetShownWithParent(PayInput, false); }

void MenuPay::Message(std::string_view text) {
  if (ErrorText) ErrorText->text = std::string(text);
}

void MenuPay::OnClickYanZhen() {
  SetShown(PingbiBtn, true);
  Message("");
  StartRoutine(CheckTypedOrder(Trimmed(InputText ? InputText->Text() : std::string())));
}

platform::Routine MenuPay::CheckTypedOrder(std::string typed) {
  if (PayOrders::WasGranted(typed)) {
    Message(kAlreadyGranted);
    co_return;
  }
  // Only the order this device holds can be granted here; any other number is no order of ours.
  std::optional<PayOrder> order = PayOrders::Pending();
  if (!order || order->orderId != typed || order->channelUid != VX_Data::UserOldID()) {
    SetShown(PingbiBtn, false);
    Message(order ? kNoAnswer : kNothingPending);
    co_return;
  }
  platform::HttpRequest request = platform::HttpRequest::Get(
      AccountServer::Url(std::string(HttpMsg::OrderByChannel) + AccountServer::UrlEncode(order->channelUid) +
                         "&orderNo=" + AccountServer::UrlEncode(order->orderId)));
  PluginHalvorn* bridge = PluginHalvorn::Instance();
  if (bridge && bridge->IsEncrypt) AccountServer::Sign(request);
  std::shared_ptr<platform::HttpReply> reply = platform::Services::Http().Send(std::move(request));
  co_await platform::Until([reply] { return reply->done; });
  const ReplyOutcome outcome = ReadEnvelopeReply(*reply);
  SetShown(PingbiBtn, false);
  if (outcome == ReplyOutcome::kError) {
    Message(kNoAnswer);
    co_return;
  }
  if (outcome == ReplyOutcome::kRefused) {
    StopLayer(false);
    co_return;
  }
  // The record may have been settled while the server answered, or the
  // order checks may be granting it already: it is granted once.
  std::optional<PayOrder> still = PayOrders::Pending();
  if (!still || still->orderId != order->orderId || !bridge || PayOrders::WasGranted(still->orderId)) co_return;
  if (bridge->orderInGrant == still->orderId) co_return;
  bridge->orderInGrant = still->orderId;
  bridge->MarkOrder(still->Kind(), still->PackIndex());
  bridge->PurchaseSuccessCallBack("0");
  co_await platform::NextFrame();
  StopLayer(true);
  CloseInputIDLayer();
}

void MenuPay::OpenVerifyPay() {
  SetShownWithParent(PayMask, true);
  SetShown(GuanBiBtn, true);
  SetShown(PingbiBtn, false);
}

// The pending order is granted only once the partner's server says it is
// paid: the order checks ask, grant and show the result layer; the panel
// closes when they have decided or after a long silence.
void MenuPay::OnClickVerifyPay() {
  PluginHalvorn* bridge = PluginHalvorn::Instance();
  std::optional<PayOrder> order = PayOrders::Pending();
  SetShown(GuanBiBtn, true);
  SetShown(PingbiBtn, true);
  fWaitTime = 0;
  if (bridge) bridge->iPlayerPayResult = 0;
  // Nothing waits here, or nothing this account may be granted: the player is told on the order panel.
  if (!order || !bridge || !bridge->ReadAndroidPayID()) {
    CloseMyVerifyPay();
    Message(kNothingPending);
    return;
  }
  StartRoutine(VerifyFollowUp(order->orderId));
}

platform::Routine MenuPay::VerifyFollowUp(std::string orderId) {
  co_await platform::Until([this, orderId] {
    const PluginHalvorn* bridge = PluginHalvorn::Instance();
    const std::optional<PayOrder> still = PayOrders::Pending();
    const bool decided = !bridge || bridge->iPlayerPayResult != 0 || !still || still->orderId != orderId;
    return decided || fWaitTime > kVerifyGiveUpSeconds || !Shown(PingbiBtn);
  });
  CloseMyVerifyPay();
}

void MenuPay::CloseMyVerifyPay(std::string_view) {
  SetShownWithParent(PayMask, false);
  SetShown(GuanBiBtn, false);
  SetShown(PingbiBtn, false);
}

}  // namespace kalvette
