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
  float fSpeed = 2;

  void Start() override;
  void Update() override;

  void OpenLayer();
  void StopLayer(bool success);
  void OpenBuyFailLayer();
  void OnClickSucceed();
  void OnClickUpLose();
  void OnClickBuyFailLayer();
  void OpenInputIDLayer();
  void CloseInputIDLayer();
  void OnClickYanZhen();
  // Asks the server about the pending order, which is granted once it is paid.
  void OnClickVerifyPay();

 private:
  platform::Routine CheckTypedOrder(std::string typed);
  void Message(std::string_view text);
};

}  // namespace kalvette
