// Packs bought through the partner's stand-in, against the stand-in server:
// what reaches the wallet, what stays stored on the device, and what the
// server's order book says.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "channel/account_requests.h"
#include "channel/pay_orders.h"
#include "channel_fixture.h"
#include "level/game_manager.h"
#include "level/player_experience.h"
#include "platform/app_events.h"
#include "platform/preferences.h"
#include "platform/services.h"
#include "sandbox/channel_plugin.h"
#include "sandbox/order_book.h"
#include "save/cloud_data_manager.h"
#include "save/save_document.h"
#include "save/save_file.h"
#include "save/store_restore.h"
#include "shell/connectivity.h"
#include "startup/google_play_services.h"
#include "store/in_app_purchase_script.h"
#include "store/purchase_catalogue.h"
#include "store/purchaser.h"

namespace kalvette::testing {
namespace {

namespace fs = std::filesystem;
using Answer = sandbox::PaymentSheet::Answer;
constexpr const char* kAccount = "123456789";

// Ten packs, as the balance document's section gives them; entry i pays (i+1) thousand coins or (i+1) × 10 gems.
std::string Catalogue() {
  nlohmann::json iap = nlohmann::json::array();
  for (int i = 0; i < 10; ++i) {
    iap.push_back({{"coinpack_coins", std::to_string((i + 1) * 1000)},
                   {"coinpack_gems", 0},
                   {"gempack_coins", 0},
                   {"gempack_gems", (i + 1) * 10}});
  }
  return nlohmann::json{{"IAP", iap}}.dump();
}

class StandInActivity : public PluginActivity {
 public:
  explicit StandInActivity(sandbox::ChannelPlugin& plugin) : plugin_(plugin) {}
  void Call(std::string_view method, const std::vector<std::string>& args) override {
    plugin_.Call(method, nlohmann::json(args).dump());
  }
  std::optional<PluginMessage> Poll() override {
    auto message = plugin_.Poll();
    if (!message) return std::nullopt;
    return PluginMessage{message->name, message->payload};
  }

 private:
  sandbox::ChannelPlugin& plugin_;
};

class PurchaseOrdersTest : public ChannelTest {
 protected:
  void SetUp() override {
    ChannelTest::SetUp();
    partner = std::make_unique<sandbox::ChannelPlugin>(kAccount);
    partner->AttachOrders(&server->Orders(), server->BaseUrl());
    PluginActivity::Install(std::string(PluginHalvorn::kActivityClass), std::make_unique<StandInActivity>(*partner));
    PurchaseCatalogue::Reset();
    PurchaseCatalogue::Parse(Catalogue());
    bridge = &StartSplash();
    ASSERT_TRUE(VX_Data::SignIn(kAccount));
    GameManager::SetTC(0);
    GameManager::SetTG(0);
    // The login's download, as at every start: saves go up to the server only after it.
    bridge->LoadDataGet(nullptr);
    ASSERT_TRUE(Settled());
  }
  void TearDown() override {
    PurchaseCatalogue::Reset();
    InAppPurchaseScript::typeOfPayer = InAppPurchaseScript::TypeOfPayer::NonPayer;
    ChannelTest::TearDown();
  }

  InAppPurchaseScript& Store() { return *InAppPurchaseScript::instance(); }
  // The delivery report waits for the state file that holds the grant.
  bool Settled() {
    const auto quiet = [] {
      CloudDataManager::FlushLocalCopy();
      return platform::Services::Http().InFlight() == 0;
    };
    return FramesUntil(quiet) && (Frames(10), FramesUntil(quiet));
  }
  // Waits out the partner's polling (a query every 3 s, for 20 s).
  void WaitForOrders() {
    for (int i = 0; i < 8; ++i) {
      Frames(200);
      Settled();
    }
  }
  // The game is closed and started again: a new bridge, the partner's login
  // and the start's save step.
  void Restart() {
    platform::DestroyImmediate(bridge->node());
    Frames(1);
    bridge = &StartSplash();
    PartnerLogin();
    bridge->LoadDataGet(nullptr);
    WaitForOrders();
  }
  // The partner's login: it hands back the order whose delivery it never
  // heard of, and asks the game to settle it.
  void PartnerLogin() {
    partner->Call("GameLogin");
    for (const sandbox::PluginMessage& m : partner->TakeAll())
      if (m.name == "SavePlayerPayData" || m.name == "ReadAndroidPayID") Deliver(m.name, m.payload);
  }
  // A message of the plug-in, as the bridge's table routes it.
  void Deliver(std::string_view name, std::string_view payload = {}) {
    for (const PluginHalvorn::MessageRow& row : PluginHalvorn::Messages())
      if (row.name == name) return (bridge->*row.handler)(payload);
    ADD_FAILURE() << "the bridge does not answer " << name;
  }
  sandbox::OrderState ServerState(const std::string& order) { return (*server->Orders().Find(order))->state; }
  // The account's copy on the server, as a download reads it.
  std::string ServerCopy() {
    platform::HttpClient client;
    auto reply = client.Send(AccountGetRequest(std::string(kAccount) + "a"));
    return client.WaitAll(10) ? ReadSaveDownload(*reply).document : std::string();
  }
  // A pack paid while the server's copy takes no grant: it is reported delivered
  // once the local copy holds it. Its order.
  std::string BuyAPackReportedFromTheLocalCopy() {
    partner->SetPaymentSheet({.answer = Answer::kPay});
    Store().PurchaseCoinItem(4);
    WaitForOrders();
    const std::string order = partner->LastOrderId();
    EXPECT_EQ(GameManager::TC(), 5000);
    std::optional<save::SaveDocument> local = save::SaveDocument::Read(save::ReadSaveFile(save::LocalSavePath()));
    EXPECT_TRUE(local && local->HoldsGrantedOrder(order));
    EXPECT_EQ(ServerState(order), sandbox::OrderState::kDelivered);
    return order;
  }

  std::unique_ptr<sandbox::ChannelPlugin> partner;
  PluginHalvorn* bridge = nullptr;
};

TEST_F(PurchaseOrdersTest, EachPackIsGrantedOnceWhenPaidAndNeverWhenCancelledOrFailed) {
  struct Case {
    const char* name;
    bool gems;
    int index;
    Answer answer;
    int coins, gemsPaid;
  };
  // The buttons pass 0 to 4 and 6; button 6 is the sixth pack, table entry 6.
  const Case cases[] = {
      {"coins 0 paid", false, 0, Answer::kPay, 1000, 0}, {"coins 6 paid", false, 6, Answer::kPay, 7000, 0},
      {"gems 4 paid", true, 4, Answer::kPay, 0, 50},     {"coins 2 cancelled", false, 2, Answer::kCancel, 0, 0},
      {"gems 1 failed", true, 1, Answer::kFail, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameManager::SetTC(0);
    GameManager::SetTG(0);
    partner->SetPaymentSheet({.answer = c.answer});
    c.gems ? Store().PurchaseGemItem(c.index) : Store().PurchaseCoinItem(c.index);
    WaitForOrders();
    EXPECT_EQ(GameManager::TC(), c.coins);
    EXPECT_EQ(GameManager::TG(), c.gemsPaid);
    EXPECT_FALSE(Store().coins || Store().gems);
    EXPECT_EQ(PayOrders::pending.Get(), "null");
    const bool paid = c.answer == Answer::kPay;
    EXPECT_EQ(ServerState(partner->LastOrderId()),
              paid ? sandbox::OrderState::kDelivered : sandbox::OrderState::kFailed);
    EXPECT_EQ(PayOrders::WasGranted(partner->LastOrderId()), paid);
  }
  // A cancelled payment leaves no mark behind for a later success to grant.
  partner->SetPaymentSheet({.answer = Answer::kCancel});
  Store().PurchaseCoinItem(6);
  Frames(2);
  bridge->PurchaseSuccessCallBack("a stray success");
  WaitForOrders();
  EXPECT_EQ(GameManager::TC(), 0);
}

// A slow server: the polling's queries overlap and their paid answers land together.
TEST_F(PurchaseOrdersTest, OverlappingPaidAnswersGrantThePackOnce) {
  server->Faults().Set("/api/order/getByMG", sandbox::Fault{.delayMs = 400});
  partner->SetPaymentSheet({.answer = Answer::kPay});
  Store().PurchaseCoinItem(3);
  // Every query of the 20 s goes out before the first answer is back.
  for (int i = 0; i < 8; ++i) Frames(200);
  Settled();
  Frames(30);
  server->Faults().ClearAll();
  EXPECT_EQ(GameManager::TC(), 4000);
  EXPECT_EQ(PayOrders::pending.Get(), "null");
}

TEST_F(PurchaseOrdersTest, AnIndexWithoutAPackIsNotCharged) {
  Store().PurchaseCoinItem(5);
  Store().PurchaseGemItem(9);
  WaitForOrders();
  EXPECT_TRUE(partner->LastOrderId().empty());
}

TEST_F(PurchaseOrdersTest, APackPaidWhileTheGameWasClosedIsGrantedOnceAfterTheRestart) {
  partner->SetPaymentSheet({.answer = Answer::kKill});
  Store().PurchaseGemItem(2);
  WaitForOrders();
  const std::string order = partner->LastOrderId();
  EXPECT_EQ(GameManager::TG(), 0);
  ASSERT_EQ(PayOrders::Pending()->orderId, order);

  Restart();
  EXPECT_EQ(GameManager::TG(), 30);
  EXPECT_EQ(PayOrders::pending.Get(), "null");
  EXPECT_EQ(ServerState(order), sandbox::OrderState::kDelivered);
  Restart();
  EXPECT_EQ(GameManager::TG(), 30);
}

// A start alone asks nothing: the pending order is asked about when the
// plug-in asks for it, and an ask that comes with the login waits until the
// save download has put the account's save in place.
TEST_F(PurchaseOrdersTest, APendingOrderIsAskedAboutWhenThePlugInAsksNotAtEveryStart) {
  partner->SetPaymentSheet({.answer = Answer::kKill});
  Store().PurchaseGemItem(2);
  WaitForOrders();
  const std::string order = partner->LastOrderId();
  platform::DestroyImmediate(bridge->node());
  Frames(1);
  bridge = &StartSplash();
  bridge->LoadDataGet(nullptr);
  WaitForOrders();
  EXPECT_EQ(GameManager::TG(), 0);
  ASSERT_TRUE(PayOrders::Pending());
  EXPECT_EQ(PayOrders::Pending()->orderId, order);
  EXPECT_EQ(ServerState(order), sandbox::OrderState::kPaid);

  platform::DestroyImmediate(bridge->node());
  Frames(1);
  bridge = &StartSplash();
  PartnerLogin();  // the hand-back and the ask, before the download
  WaitForOrders();
  EXPECT_EQ(GameManager::TG(), 0) << "asked about before the save was in place";
  bridge->LoadDataGet(nullptr);
  WaitForOrders();
  EXPECT_EQ(GameManager::TG(), 30);
  EXPECT_EQ(PayOrders::pending.Get(), "null");
  EXPECT_EQ(ServerState(order), sandbox::OrderState::kDelivered);
  Deliver("ReadAndroidPayID");  // nothing pending: nothing asked, nothing paid twice
  WaitForOrders();
  EXPECT_EQ(GameManager::TG(), 30);
}

TEST_F(PurchaseOrdersTest, AnOrderTheServerHasNotSettledOrAGrantThatFailedIsKeptForTheNextStart) {
  partner->SetPaymentSheet({.answer = Answer::kKill});
  Store().PurchaseCoinItem(1);
  Frames(2);
  const std::string order = partner->LastOrderId();
  ASSERT_TRUE(server->Orders().SetState(order, sandbox::OrderState::kPending));
  Restart();
  EXPECT_EQ(GameManager::TC(), 0);
  EXPECT_EQ(PayOrders::Pending()->orderId, order);  // not paid yet is not never

  ASSERT_TRUE(server->Orders().SetState(order, sandbox::OrderState::kPaid));
  PurchaseCatalogue::Reset();  // no pack values: the grant cannot go through
  Restart();
  EXPECT_EQ(GameManager::TC(), 0);
  EXPECT_EQ(PayOrders::Pending()->orderId, order);

  PurchaseCatalogue::Parse(Catalogue());
  Restart();
  EXPECT_EQ(GameManager::TC(), 2000);
  EXPECT_EQ(PayOrders::pending.Get(), "null");
}

// The partner hands an order back at a login when the game's delivery
// report never reached it: the game grants it no second time and reports it
// again. A record of a payment that failed goes at its first answer.
TEST_F(PurchaseOrdersTest, AnOrderHandedBackAfterItsGrantIsReportedAgainAndNotPaidTwice) {
  partner->SetPaymentSheet({.answer = Answer::kPay});
  Store().PurchaseCoinItem(4);
  WaitForOrders();
  ASSERT_EQ(GameManager::TC(), 5000);
  const std::string order = partner->LastOrderId();
  ASSERT_TRUE(server->Orders().SetState(order, sandbox::OrderState::kPaid));  // the report was lost
  partner->Call("GameLogin");
  for (const sandbox::PluginMessage& m : partner->TakeAll())
    if (m.name == "SavePlayerPayData") bridge->SavePlayerPayData(m.payload);
  ASSERT_EQ(PayOrders::Pending()->orderId, order);
  Restart();
  EXPECT_EQ(GameManager::TC(), 5000);
  EXPECT_EQ(PayOrders::pending.Get(), "null");
  EXPECT_EQ(ServerState(order), sandbox::OrderState::kDelivered);

  partner->SetPaymentSheet({.answer = Answer::kFail});
  Store().PurchaseCoinItem(4);
  WaitForOrders();
  bridge->SavePlayerPayData(partner->LastOrderId() + "/" + kAccount + "/1/4");
  bridge->ReadAndroidPayID();
  Settled();
  EXPECT_EQ(PayOrders::pending.Get(), "null");
  EXPECT_EQ(GameManager::TC(), 5000);
}

// The device's store is damaged and rebuilt from the local copy right after
// the server was told of a delivery: the copy must hold that grant by then,
// or its coins and its id would be gone while the partner never hands the
// order back. Both reports are watched: the first after the grant, and the
// second when the order is handed back after a kill that left the grant in
// the store but not yet in the copy.
TEST_F(PurchaseOrdersTest, AnOrderIsReportedDeliveredOnlyOnceTheCopyADamagedStoreRestoresHoldsIt) {
  CloudDataManager::Instance()->SaveAllDataToCloud();
  ASSERT_TRUE(Settled());
  const fs::path copy = save::LocalSavePath();
  const fs::path beforeGrant = copy.string() + ".before-grant";
  fs::copy_file(copy, beforeGrant, fs::copy_options::overwrite_existing);

  // Frames until the server has the order delivered; false if the copy lacked the grant at that moment.
  const auto deliveredWithCopy = [&](const std::string& order) {
    for (int frame = 0; frame < 2000; ++frame) {
      Frames(1);
      if (ServerState(order) != sandbox::OrderState::kDelivered) continue;
      std::optional<save::SaveDocument> held = save::SaveDocument::Read(save::ReadSaveFile(copy));
      return held && held->HoldsGrantedOrder(order) && held->Player().coins == 5000;
    }
    ADD_FAILURE() << "order " << order << " never reported delivered";
    return false;
  };
  // The store is damaged at the worst moment and started afresh, then restored from the copy.
  const auto damageAndRestore = [&] {
    CloudDataManager::FlushLocalCopy();
    platform::Preferences& prefs = platform::Services::Prefs();
    prefs.DeleteAll();
    ASSERT_TRUE(VX_Data::SignIn(kAccount));
    save::MarkRestorePending(prefs);
    ASSERT_TRUE(save::RestoreFromLocalCopy());
  };

  partner->SetPaymentSheet({.answer = Answer::kPay});
  Store().PurchaseCoinItem(4);
  const std::string order = partner->LastOrderId();
  EXPECT_TRUE(deliveredWithCopy(order));
  damageAndRestore();
  EXPECT_EQ(GameManager::TC(), 5000);
  EXPECT_TRUE(PayOrders::WasGranted(order));

  // Killed after the grant reached the store but before the copy: the old copy, and the report lost.
  fs::copy_file(beforeGrant, copy, fs::copy_options::overwrite_existing);
  ASSERT_TRUE(server->Orders().SetState(order, sandbox::OrderState::kPaid));
  partner->Call("GameLogin");
  for (const sandbox::PluginMessage& m : partner->TakeAll())
    if (m.name == "SavePlayerPayData") bridge->SavePlayerPayData(m.payload);
  bridge->ReadAndroidPayID();
  EXPECT_TRUE(deliveredWithCopy(order));
  damageAndRestore();
  EXPECT_EQ(GameManager::TC(), 5000);
  EXPECT_TRUE(PayOrders::WasGranted(order));

  Restart();  // nothing is handed back any more, and nothing is paid twice
  EXPECT_EQ(GameManager::TC(), 5000);
  EXPECT_EQ(PayOrders::pending.Get(), "null");
  fs::remove(beforeGrant);
}

// The store and the local copy are both damaged after a grant whose copy
// never reached the server: the store comes back from the server's older
// copy. The partner must not have heard of the delivery by then, so it hands
// the order back at the next login and the pack is granted again, once.
TEST_F(PurchaseOrdersTest, AnOrderIsReportedDeliveredOnlyOnceTheServersCopyHoldsIt) {
  const int progress = PlayerExperience::PX() + 7;
  PlayerExperience::SetPX(progress);  // the server's copy is ahead of an empty store
  CloudDataManager::Instance()->SaveAllDataToCloud();
  ASSERT_TRUE(Settled());
  server->Faults().Set("/api/account/add/", sandbox::Fault{.status = 500});  // the grant's upload does not land

  partner->SetPaymentSheet({.answer = Answer::kPay});
  Store().PurchaseCoinItem(4);
  WaitForOrders();
  const std::string order = partner->LastOrderId();
  ASSERT_EQ(GameManager::TC(), 5000);
  EXPECT_EQ(ServerState(order), sandbox::OrderState::kPaid);

  // Killed there, with the store and the local copy damaged: neither reads at the next start.
  platform::DestroyImmediate(bridge->node());
  Frames(1);
  CloudDataManager::FlushLocalCopy();
  platform::Preferences& prefs = platform::Services::Prefs();
  prefs.DeleteAll();
  ASSERT_TRUE(VX_Data::SignIn(kAccount));
  save::MarkRestorePending(prefs);
  std::ofstream(save::LocalSavePath(), std::ios::binary | std::ios::trunc) << "\x13\x37 not a copy";
  ASSERT_FALSE(save::RestoreFromLocalCopy());
  EXPECT_FALSE(std::filesystem::exists(save::LocalSavePath())) << "the refused copy is set aside, not written over";
  server->Faults().ClearAll();

  bridge = &StartSplash();
  PartnerLogin();
  const std::optional<PayOrder> handedBack = PayOrders::Pending();
  ASSERT_TRUE(handedBack && handedBack->orderId == order);
  bridge->LoadDataGet(nullptr);  // the server's copy is applied, then the handed-back order is asked about
  WaitForOrders();
  EXPECT_FALSE(save::RestorePending());
  EXPECT_EQ(PlayerExperience::PX(), progress + 1);  // the server's copy, and the pack's one point, once
  EXPECT_EQ(GameManager::TC(), 5000);
  EXPECT_TRUE(PayOrders::WasGranted(order));
  EXPECT_EQ(ServerState(order), sandbox::OrderState::kDelivered);

  Restart();  // nothing is handed back any more, and nothing is paid twice
  PartnerLogin();
  EXPECT_EQ(PayOrders::pending.Get(), "null");
  EXPECT_EQ(GameManager::TC(), 5000);
  EXPECT_EQ(PlayerExperience::PX(), progress + 1);
}

// The server holds a copy the game refuses: it is kept as it is, so it never
// takes a grant. A pack bought meanwhile is reported delivered all the same,
// once the local copy holds it, and the server's copy stays untouched.
TEST_F(PurchaseOrdersTest, WhileTheServersCopyIsKeptAPackIsReportedOnceTheLocalCopyHoldsIt) {
  constexpr std::string_view kRefused = "{\"gameData\":[{\"coins\":\"many\"}]}";
  UploadToServer(std::string(kAccount) + "a", kRefused);
  Restart();
  ASSERT_TRUE(CloudDataManager::serverCopyKept);

  BuyAPackReportedFromTheLocalCopy();
  EXPECT_EQ(ServerCopy(), kRefused) << "the kept copy is not replaced";
}

// The login's save download failed: this run never reads the server's copy,
// so nothing goes up to it. A pack bought meanwhile is reported delivered once
// the local copy holds it, not at the next login; that login sends the copy up.
TEST_F(PurchaseOrdersTest, AfterAFailedSaveDownloadAPackIsReportedOnceTheLocalCopyHoldsIt) {
  server->Faults().Set("/api/account/get", sandbox::Fault{.status = 500});
  Restart();
  ASSERT_FALSE(CloudDataManager::downloadSettled);

  const std::string order = BuyAPackReportedFromTheLocalCopy();
  server->Faults().ClearAll();
  std::optional<save::SaveDocument> held = save::SaveDocument::Read(ServerCopy());
  EXPECT_FALSE(held && held->HoldsGrantedOrder(order)) << "nothing went up over an unread server copy";

  Restart();  // the order is not handed back, nor paid twice, and the device's copy goes up
  PartnerLogin();
  EXPECT_EQ(PayOrders::pending.Get(), "null");
  EXPECT_EQ(GameManager::TC(), 5000);
  GameManager::SetTC(GameManager::TC() + 1);  // a change, so the next save is sent
  GooglePlayServices::isLoadCalled = true;
  CloudDataManager::Instance()->SaveAllDataToCloud();
  ASSERT_TRUE(Settled());
  std::optional<save::SaveDocument> sent = save::SaveDocument::Read(ServerCopy());
  ASSERT_TRUE(sent);
  EXPECT_TRUE(sent->HoldsGrantedOrder(order));
}

TEST_F(PurchaseOrdersTest, ForgedReplayedAndOtherAccountsOrdersAreRefused) {
  partner->SetPaymentSheet({.answer = Answer::kPay});
  Store().PurchaseCoinItem(0);
  WaitForOrders();
  ASSERT_EQ(GameManager::TC(), 1000);
  const std::string paid = partner->LastOrderId();
  const std::string query = server->BaseUrl() + "/api/order/getByMG?orderId=" + paid + "&channelUid=" + kAccount + ";0";

  struct Case {
    const char* name;
    std::string record;
    std::string query;
  };
  const Case cases[] = {
      {"replayed", paid + "/" + kAccount + "/1/0", query},
      {"forged", std::string("KVFORGED1/") + kAccount + "/1/6",
       server->BaseUrl() + "/api/order/getByMG?orderId=KVFORGED1&channelUid=" + kAccount + ";6"},
      {"another account's", paid + "/555/1/0", query},
      {"another host", paid + "/" + kAccount + "/1/0",
       "http://elsewhere.invalid/api/order/getByMG?orderId=" + paid + ";0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bridge->SavePlayerPayData(c.record);
    bridge->GetPlayerPayResultJY(c.query);
    Settled();
    bridge->ReadAndroidPayID();
    Settled();
    EXPECT_EQ(GameManager::TC(), 1000);
    bridge->ChannelDeleteAndroidPayData();
  }
}

}  // namespace
}  // namespace kalvette::testing

namespace kalvette::testing {
namespace {

// A buy path that needs the platform store waits 30 counted seconds, counted
// only while the game has focus, then forgets what it wanted.
TEST_F(PurchaseOrdersTest, APlatformStorePurchaseTimesOutAfterThirtySecondsOfFocus) {
  Connectivity::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  InAppPurchaseScript::isOperationTimerStart = false;
  Store().PurchaseSuperchefTickets(2);
  EXPECT_EQ(InAppPurchaseScript::itemToBuy, InAppPurchaseScript::ItemToBuy::Ticket);
  EXPECT_TRUE(Purchaser::isInitialising);
  Frames(29 * 60);
  platform::BroadcastFocus(false);
  Frames(10 * 60);  // in the background nothing is counted
  platform::BroadcastFocus(true);
  EXPECT_TRUE(InAppPurchaseScript::isOperationTimerStart);
  EXPECT_EQ(InAppPurchaseScript::itemIndexToBuy, 2);
  Frames(2 * 60);
  EXPECT_FALSE(InAppPurchaseScript::isOperationTimerStart);
  EXPECT_EQ(InAppPurchaseScript::itemToBuy, InAppPurchaseScript::ItemToBuy::None);
  EXPECT_EQ(InAppPurchaseScript::itemIndexToBuy, -1);
  EXPECT_FALSE(Purchaser::isInitialising);
  EXPECT_EQ(Store().tick, 0);
}

}  // namespace
}  // namespace kalvette::testing
