#pragma once
// The order screen: the layers that show a payment being checked, paid,
// refused or failed, and the panel where the player types the number of an
// order whose goods did not arrive. A typed order is granted only when it is
// the order this device holds as pending, it was not granted before, and
// the partner's server says it is paid to this account.

#include <string>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/routine.h"
#include "platform/ui_input_field.h"
#include "platform/ui_label.h"

namespace kalvette {

class MenuPay : public platform::Component {
 public:
  static constexpr std::string_view kAlreadyGranted = "该订单已经完成补发";
  static constexpr std::string_view kNoAnswer = "订单信息有误，请输入正确的订单号";
  static constexpr std::string_view kNothingPending = "当前没有补单的信息";

  static MenuPay* instance();
  // The result layers' canvas; the panels lie just under it.
  static constexpr int kBackKeyLayer = 60;

  // --- the result layers ---
  platform::Ref<platform::Node> Mask;
  platform::Ref<platform::Node> Loading;
  platform::Ref<platform::Node> Succeed;
  platform::Ref<platform::Node> UpLose;
  platform::Ref<platform::Node> BuyFail;
  // --- the order-number panel ---
  platform::Ref<platform::Node> PayInput;
  platform::Ref<platform::UiInputField> InputText;
  platform::Ref<platform::UiLabel> ErrorText;
  platform::Ref<platform::Node> PingbiBtn;  // lies over the panel while a check runs
  platform::Ref<platform::Node> PizzLoad;   // the spinner on it
  // --- the verify panel: the payment this device still waits for, checked again ---
  platform::Ref<platform::Node> PayMask;
  platform::Ref<platform::Node> GuanBiBtn;  // its close button
  float fSpeed = 2;
  float fWaitTime = 0;  // seconds the blocker has been shown since the last verify check started
  // A verify check that has heard nothing by then gives up and closes its panel.
  static constexpr float kVerifyGiveUpSeconds = 25;

  void Awake() override;
  void Start() override;
  void Update() override;

  void OpenLayer();
  void StopLayer(bool success);
  void OpenBuyFailLayer();
  void OnClickSucceed();
  void OnClickUpLose();
  void OnClickAllClose();
  void OnClickBuyFailLayer();
  void OpenInputIDLayer();
  void CloseInputIDLayer();
  void OnClickYanZhen();
  void OpenVerifyPay();
  // Asks the server about the pending order, which is granted once it is paid.
  void OnClickVerifyPay();
  void CloseMyVerifyPay(std::string_view ignored = {});

 private:
  platform::Routine CheckTypedOrder(std::string typed);
  platform::Routine VerifyFollowUp(std::string orderId);
  void Message(std::string_view text);
  bool TakeBackKey();
};

}  // namespace kalvette
