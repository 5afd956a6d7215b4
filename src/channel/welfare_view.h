#pragma once
// The panels of the partner's welfare rewards on the main menu: the
// first-recharge gift, the month card, the seven-day sign-in's picture and
// the mailbox, each on a canvas of its own, with their icons in a column at
// the menu's left edge.

#include "platform/scene.h"

namespace kalvette {

class FirstPay;
class MonthCardData;
class SignIn;
class EamilData;

struct WelfarePanels {
  FirstPay* firstPay = nullptr;
  MonthCardData* monthCard = nullptr;
  SignIn* signIn = nullptr;
  EamilData* mailbox = nullptr;
};

WelfarePanels BuildWelfareView(platform::Scene& scene);

}  // namespace kalvette
