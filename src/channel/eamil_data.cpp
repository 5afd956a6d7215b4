/*
 * Shows the account's mailbox record and pays its award once the server has marked it as received.
 * Ask fetches the record, Take stores it in savePayData, and ShowRecord or ShowNoRecord sets the
 * window from it. A claim runs from OnClickGetAward through Claim, which fetches the record
 * afresh, to UpdateStatus, which tells the server, and ends in Paid. The stored mailboxClaim mark
 * spans the time between sending the claim and paying it, so a later Ask can finish a claim that
 * was interrupted.
 */
#include "channel/eamil_data.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "channel/channel_keys.h"
#include "channel/http_msg.h"
#include "channel/plugin_halvorn.h"
#include "channel/welfare_server.h"
#include "platform/log.h"
#include "platform/ui_label.h"
#include "state/vx_data.h"

namespace kalvette {
namespace {

using nlohmann::json;

platform::Ref<EamilData>& Registered() {
  static platform::Ref<EamilData> ref;
  return ref;
}

// Without a bridge the requests are posted with the encryption flag off.
bool Encrypt() {
  PluginHalvorn* bridge = PluginHalvorn::Instance();
  return bridge && bridge->IsEncrypt;
}

// The record is asked for under the account as the channel knows it; the
// order totals are filed under that same id (the server also counts those
// an older report filed under the edition's own id).
platform::HttpRequest RecordRequest() {
  return Welfare::Post(HttpMsg::GetPlayerUnusedMoney, {{"number", VX_Data::UserOldID()}}, Encrypt());
}

template <typename T>
T NumberOf(const json& object, const char* key) {
  // A missing member, a text or a number with a fraction reads as zero.
  auto it = object.find(key);
  return it != object.end() && it->is_number_integer() ? it->get<T>() : T{};
}

void SetParentShown(const platform::Ref<platform::UiLabel>& label, bool shown) {
  if (!label) return;
  if (platform::Node* parent = label->node().Parent()) parent->SetActive(shown);
}

void SetLabelShown(const platform::Ref<platform::UiLabel>& label, bool shown) {
  if (label) label->node().SetActive(shown);
}

// The child "red" of the mail entry.
void SetEntryDot(const platform::Ref<platform::Node>& entry, bool shown) {
  if (!entry) return;
  if (platform::Node* red = entry->Find("red")) red->SetActive(shown);
}

}  // namespace

EamilData* EamilData::Instance() { return Registered().Get(); }

// The latest component to wake becomes the one that Instance returns.
void EamilData::Awake() { Registered() = this; }

void EamilData::Start() { StartRoutine(Ask(Query::kSilent)); }

int EamilData::Coins() const {
  // The product is formed in 64 bits and cut to its low 32, then raised by half and truncated: 5
  // units give 7.5 and so 7 coins. Gems follows the same steps, and the label and the payment both
  // use these methods, so they agree.
  const std::int32_t units =
      static_cast<std::int32_t>(static_cast<std::int64_t>(savePayData.data.jbAmount) * iCoinBase);
  return static_cast<int>(std::trunc(static_cast<double>(units) * 1.5));
}

int EamilData::Gems() const {
  const std::int32_t units = static_cast<std::int32_t>(static_cast<std::int64_t>(savePayData.data.zsAmount) * iGemBase);
  return static_cast<int>(std::trunc(static_cast<double>(units) * 1.5));
}

bool EamilData::Take(const std::string& body) {
  // With exceptions turned off, broken JSON yields a discarded value, which is not an object and
  // so fails the next test.
  json doc = json::parse(body, nullptr, false);
  if (!doc.is_object()) return false;
  // The reply is built from scratch and stored at the end, so a body that is not an object leaves
  // the previous record untouched, and members absent from a new one don't keep old values.
  AcceptPayChaXunData reply;
  reply.success = doc.value("success", false);
  reply.code = doc.contains("code") && doc["code"].is_string() ? doc["code"].get<std::string>() : std::string();
  reply.msg = doc.contains("msg") && doc["msg"].is_string() ? doc["msg"].get<std::string>() : std::string();
  if (doc.contains("data") && doc["data"].is_object()) {
    const json& data = doc["data"];
    reply.data.createTime = NumberOf<std::int64_t>(data, "createTime");
    reply.data.jbAmount = NumberOf<int>(data, "jbAmount");
    reply.data.zsAmount = NumberOf<int>(data, "zsAmount");
    reply.data.id = NumberOf<int>(data, "id");
    auto status = data.find("status");
    reply.data.status = status != data.end() && status->is_boolean() && status->get<bool>();
  }
  savePayData = reply;
  return true;
}

void EamilData::ShowNoRecord() {
  for (const auto& node : {BtnGetYes, BtnGetNo, BtnOpenGame, BtnBetaTest, RedIcon}) Welfare::Show(node, false);
  SetEntryDot(BtnBetaTest, false);
  SetLabelShown(TextTop, false);
  SetLabelShown(TextContent, false);
  SetParentShown(CoinSum, false);
  SetParentShown(GemSum, false);
  Welfare::Show(EamilButton, false);
}

void EamilData::ShowRecord() {
  // The status is true once the award has been received; until then the button to collect it and
  // the red dot are shown.
  const bool waiting = !savePayData.data.status;
  if (waiting) Welfare::Show(RedIcon, true);
  Welfare::Show(BtnGetYes, waiting);
  Welfare::Show(BtnGetNo, !waiting);
  SetLabelShown(TextTop, true);
  SetLabelShown(TextContent, true);
  SetParentShown(CoinSum, true);
  SetParentShown(GemSum, true);
  Welfare::Show(BtnBetaTest, true);
  SetEntryDot(BtnBetaTest, waiting);
  Welfare::SetText(CoinSum, "x" + std::to_string(Coins()));
  Welfare::SetText(GemSum, "x" + std::to_string(Gems()));
}

void EamilData::UpdateEmailRed() { StartRoutine(Ask(Query::kSilent)); }

void EamilData::OnClickOpenEmailLayer() {
  Welfare::Show(EamilLayer, true);
  StartRoutine(Ask(Query::kOpening));
}

// Fetches the record and brings the window up to date. A silent query opens no notice when it
// fails or finds no record; one made by opening the window does.
platform::Routine EamilData::Ask(Query query) {
  co_await Welfare::Send(RecordRequest(), [this, query](const platform::HttpReply& reply) {
    // Take runs only on a reply that was read as good, so a refused or failed one does not replace
    // the stored record.
    if (Welfare::Read(reply) != Welfare::Outcome::kReply || !Take(reply.body)) {
      if (query == Query::kOpening) Welfare::Show(NotHaveAward, true);
      return;
    }
    // Take reads an absent time as zero, so zero stands for "no record".
    if (savePayData.data.createTime == 0) {
      ShowNoRecord();
      if (query == Query::kOpening) Welfare::Show(NotJoin, true);
      return;
    }
    if (!savePayData.Successful()) return;
    // An award of this device that the server took while the game was away is paid now.
    if (ChannelKeys::mailboxClaim.Exists()) {
      // With mark 41, record 41 already received is paid now, and a record not yet received drops
      // the mark. A received record with another id pays nothing and leaves the mark in place.
      if (savePayData.data.status && ChannelKeys::mailboxClaim.Get() == savePayData.data.id) {
        Paid();
      } else if (!savePayData.data.status) {
        ChannelKeys::mailboxClaim.Delete();
      }
    }
    ShowRecord();
  });
}

void EamilData::OnClickGetAward() {
  // Further presses are ignored until Claim has ended, so one record can't be claimed by two
  // routines at once.
  if (claiming_) return;
  claiming_ = true;
  Welfare::Show(MaskLoad, true);
  StartRoutine(Claim());
}

platform::Routine EamilData::Claim() {
  // The flag lives in the routine, which waits for the send to finish, so the callback may write
  // to it by reference.
  bool goOn = false;
  co_await Welfare::Send(RecordRequest(), [this, &goOn](const platform::HttpReply& reply) {
    if (Welfare::Read(reply) != Welfare::Outcome::kReply || !Take(reply.body)) {
      Welfare::Show(GetAwardError, true);
      return;
    }
    // The record may have changed since the window was drawn, so the claim goes on only for one
    // that exists and is still uncollected.
    goOn = savePayData.Successful() && savePayData.data.createTime != 0 && !savePayData.data.status;
    // Received already, or nothing to receive: the window shows the record as it is now.
    if (!goOn && savePayData.Successful() && savePayData.data.createTime != 0) ShowRecord();
  });
  if (goOn) co_await UpdateStatus();
  // The mask goes with every answer.
  Welfare::Show(MaskLoad, false);
  claiming_ = false;
}

platform::Routine EamilData::UpdateStatus() {
  // The id is kept aside because the later query replaces savePayData.
  const int id = savePayData.data.id;
  // The mark is set before the request leaves; if the game stops before the answer, Ask finds the
  // mark and settles the claim.
  ChannelKeys::mailboxClaim.Set(id);
  // Starting as failed means that a claim without a reading is checked against the record below.
  Welfare::Outcome outcome = Welfare::Outcome::kFailed;
  co_await Welfare::Send(Welfare::Post(HttpMsg::OrderTotalUpdateStatus, {{"id", std::to_string(id)}}, Encrypt()),
                         [&outcome](const platform::HttpReply& reply) { outcome = Welfare::Read(reply); });
  if (outcome == Welfare::Outcome::kReply) {
    Paid();
    co_return;
  }
  if (outcome == Welfare::Outcome::kRefused) {
    // A clear refusal means nothing is owed, so the mark goes and the player can try again.
    ChannelKeys::mailboxClaim.Delete();
    Welfare::Show(GetAwardError, true);
    co_return;
  }
  // No usable answer: the record tells whether the server took the claim.
  co_await Welfare::Send(RecordRequest(), [this, id](const platform::HttpReply& reply) {
    // The id must still match, or the status of a different record would be taken as proof for
    // this claim.
    const bool read = Welfare::Read(reply) == Welfare::Outcome::kReply && Take(reply.body) &&
                      savePayData.Successful() && savePayData.data.id == id;
    if (read && savePayData.data.status && ChannelKeys::mailboxClaim.Get() == id) return Paid();
    // The claim's mark stays: a status update that timed out may still reach the server.
    Welfare::Show(GetAwardError, true);
  });
}

// The award and the end of its mark land in one frame, with a save asked for.
void EamilData::Paid() {
  ChannelKeys::mailboxClaim.Delete();
  Welfare::Show(BtnGetNo, true);
  Welfare::Show(BtnGetYes, false);
  Welfare::Show(RedIcon, false);
  SetEntryDot(BtnBetaTest, false);
  // Set locally so that ShowRecord, which Ask calls after this, shows the award as received
  // without another query.
  savePayData.data.status = true;
  // The sums are worked out from savePayData, which must still hold the claimed record at this
  // point.
  Welfare::Grant(Coins(), Gems(), mainmenuCons, mainmenuGems);
}

void EamilData::OnClickClose() { Welfare::Show(EamilLayer, false); }
void EamilData::OnClickCloseAwardError() { Welfare::Show(GetAwardError, false); }
// One handler closes both the failure notice and the no-record notice, together with the window
// behind them.
void EamilData::OnClickCloseNotHaveAward() {
  Welfare::Show(NotHaveAward, false);
  Welfare::Show(EamilLayer, false);
  Welfare::Show(NotJoin, false);
}

}  // namespace kalvette
