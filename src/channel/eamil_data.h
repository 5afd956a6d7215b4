#pragma once
// The mailbox of the main menu: one mail that pays back, once, half again
// the coins and gems the order totals of the player's channel account stand
// for. Its red dots show while the award waits; the claim sets the record's
// status on the server, and only then are the coins and gems paid.

#include <cstdint>
#include <string>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/routine.h"

namespace platform {
class UiLabel;
}

namespace kalvette {

// The order-total record the mailbox reads.
struct PayChaXunData {
  std::int64_t createTime = 0;  // 0: the account has no record
  int jbAmount = 0;
  int zsAmount = 0;
  int id = 0;
  bool status = false;  // the award has been received
};
struct AcceptPayChaXunData {
  bool success = false;
  std::string code;
  std::string msg;
  PayChaXunData data;
  bool Successful() const { return success && code == "000"; }
};

class EamilData : public platform::Component {
 public:
  static EamilData* Instance();

  platform::Ref<platform::Node> EamilLayer, EamilButton, BtnBetaTest, BtnGetYes, BtnGetNo, BtnOpenGame, RedIcon,
      MaskLoad, GetAwardError, NotHaveAward, NotJoin;
  platform::Ref<platform::UiLabel> TextTop, TextContent, CoinSum, GemSum, mainmenuCons, mainmenuGems;
  AcceptPayChaXunData savePayData;
  int iCoinBase = 600;
  int iGemBase = 2;

  // The award's amounts: half again the record's units, truncated.
  int Coins() const;
  int Gems() const;

  void Awake() override;
  void Start() override;

  void UpdateEmailRed();
  void OnClickOpenEmailLayer();
  void OnClickGetAward();
  void OnClickClose();
  void OnClickCloseAwardError();
  void OnClickCloseNotHaveAward();
  void OnClickEamilA() {}
  void OnClickEamilB() {}

  bool Claiming() const { return claiming_; }

 private:
  enum class Query { kSilent, kOpening };
  platform::Routine Ask(Query query);
  platform::Routine Claim();
  platform::Routine UpdateStatus();
  // Reads a reply into savePayData; false when it is no record at all.
  bool Take(const std::string& body);
  void ShowNoRecord();
  void ShowRecord();
  void Paid();
  bool claiming_ = false;
};

}  // namespace kalvette
