#include <gtest/gtest.h>
#include <csignal>

#include "channel/account_requests.h"
#include "channel/channel_keys.h"
#include "events/seasonal_event_manager.h"
#include "offers/resturant_unlock_offer_script.h"
#include "platform/files.h"
#include "save/cloud_data_manager.h"
#include "save/save_document.h"
#include "save/save_file.h"
#include "save/save_fixture.h"
#include "save/sync_popup.h"
#include "save/upload_dialog.h"
#include "services/cust_support.h"
#include "services/progress_reset.h"
#include "services/setting_script.h"
#include "startup/google_play_services.h"
#include "startup/upgrade_fixture.h"
#include "state/stored_counters.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"
#include "state/stored_session.h"
#include "state/stored_unlocks.h"
#include "window/child_process.h"

namespace kalvette::testing {
namespace {

class SaveSyncTest : public ChannelTest {
 protected:
  void SetUp() override {
    ChannelTest::SetUp();
    bridge = &StartSplash();
    GooglePlayServices::isLoadCalled = false;
  }
  void TearDown() override {
    CloudDataManager::FlushLocalCopy();
    CloudDataManager::downloadSettled = false;
    ChannelTest::TearDown();
  }

  // The login's download, to its end.
  void LogIn(std::string_view account) {
    ASSERT_TRUE(VX_Data::SignIn(account));
    bool done = false;
    bridge->LoadDataGet([&] { done = true; });
    ASSERT_TRUE(FramesUntil([&] { return done; }));
  }

  // Saves now and waits until no upload is on its way.
  void SaveAndSettle(bool armed = true) {
    GooglePlayServices::isLoadCalled = armed;
    CloudDataManager::Instance()->SaveAllDataToCloud();
    Frames(2);
    ASSERT_TRUE(FramesUntil([] { return !CloudDataManager::Instance()->UploadInFlight(); }));
    Frames(1);
  }

  // The server's copy of an account, as its level and coins.
  std::optional<save::PlayerStanding> OnServer(std::string_view account) {
    platform::HttpClient client;
    auto reply = client.Send(AccountGetRequest(account));
    EXPECT_TRUE(client.WaitAll(10));
    SaveDownload download = ReadSaveDownload(*reply);
    if (download.kind != SaveDownload::Kind::kDocument) return std::nullopt;
    std::optional<save::SaveDocument> copy = save::SaveDocument::Read(download.document);
    if (!copy) return std::nullopt;
    return copy->Player();
  }

  // What another device at this level would have uploaded.
  std::string DocumentAtLevel(int level) {
    PlayerExperience::SetPL(level);
    std::string document = save::SaveDocument::Build(false);
    PlayerExperience::SetPL(1);
    return document;
  }

  // Plays on one device, then logs in to the same account from an empty one:
  // wallet, stars, upgrades, missions and unlocks all come across.
  void PlayThenLogInFromAnEmptyProfile() {
    UpgradeManager::ParseUpgradeData(kalvette_test::Document().dump());
    ReadMissions();
    ReadAchievements();
    LogIn("80");
    PlaySomeProgress();
    PlaySomeMissions();
    PlaySomeAchievements();
    UpgradeManager::Exterior(0, 0)->upgradeLevel = 2;
    UpgradeManager::SaveSingleObject(0, 0);
    ResturantUnlockOfferScript::isResturantOfferShownForCity[3] = true;
    ResturantUnlockOfferScript::SaveCityOfferShown(3);
    // What the levels played so far unlocked on this device.
    CustSupport::UnlockItemsAccordingToLevelProgressionPerCity(0, 1);
    CustSupport::UnlockItemsAccordingToLevelProgressionPerCity(1, 1);
    auto unlocks = [] {
      return std::vector<int>{Global::isAppetizerUnlocked.Get(),       Global::WhiteSaucePastaUnlocked.Get(),
                              Global::isBasilUnlocked.Get(),           Global::Ingredient2Unlocked.Get(),
                              Global::isPastaOnBoardingDone.Get(),     Global::IsCityUnlockOnBoardingDone.Get(),
                              Global::totalNumberOfItemsUnlocked.Get()};
    };
    const std::vector<int> played = unlocks();
    SaveAndSettle();
    ASSERT_EQ(OnServer("80a")->coins, 1234);

    FreshDevice();
    UpgradeManager::ParseUpgradeData(kalvette_test::Document().dump());
    ResturantUnlockOfferScript::isResturantOfferShownForCity.fill(false);
    ReadMissions();
    ReadAchievements();
    ASSERT_EQ(UpgradeManager::Exterior(0, 0)->upgradeLevel, 0);
    ASSERT_FALSE(NewMissionManager::Find(0, 1)->isUnlocked);
    ASSERT_FALSE(CustomAchievementsManager::Find(3)->isClaimed);
    CustSupport::OnceTestRun = true;
    LogIn("80");
    // Restored from the server: no one-time support grant.
    EXPECT_FALSE(CustSupport::OnceTestRun);
    ExpectProgress();
    ExpectMissions();
    ExpectAchievements();
    EXPECT_EQ(UpgradeManager::Exterior(0, 0)->upgradeLevel, 2);
    EXPECT_EQ(unlocks(), played);
    EXPECT_GT(Global::totalNumberOfItemsUnlocked.Get(), 0);
    // The street offers already shown stay shown once the offer wakes on the new device.
    ResturantUnlockOfferScript::isResturantOfferShownForCity.fill(false);
    ResturantUnlockOfferScript::LoadCityOfferShown();
    EXPECT_TRUE(ResturantUnlockOfferScript::isResturantOfferShownForCity[3]);
    ResturantUnlockOfferScript::isResturantOfferShownForCity.fill(false);
    NewMissionManager::_newMissionLIst.clear();
    CustomAchievementsManager::ResetRun();
  }

  PluginHalvorn* bridge = nullptr;
};

// A device whose first download failed played on and saved: nothing went
// over the server's copy further on. At the next login the player is asked
// which progress goes on; keeping this device's sends it up.
TEST_F(SaveSyncTest, AfterAFailedDownloadTheServersCopyStaysUntilThePlayerChooses) {
  UploadToServer("77a", DocumentAtLevel(9));
  server->Faults().Set("/api/account/get", {.status = 503});
  LogIn("77");
  PlayerExperience::SetPL(3);
  SaveAndSettle();
  server->Faults().ClearAll();
  EXPECT_EQ(OnServer("77a")->level, 9);  // the device's save never went up
  EXPECT_FALSE(CloudDataManager::firstUpSave.Exists());
  bool done = false;
  bridge->LoadDataGet([&] { done = true; });
  ASSERT_TRUE(FramesUntil([] { return platform::FindObjectOfType<save::SyncPopup>() != nullptr; }));
  save::SyncPopup& popup = *platform::FindObjectOfType<save::SyncPopup>();
  popup.OnClickSelectSyncOption(2);
  popup.OnClickConfirm();
  EXPECT_FALSE(done) << "the copy with less asks once more";
  popup.OnClickApply();
  ASSERT_TRUE(FramesUntil([&] { return done; }));
  EXPECT_EQ(PlayerExperience::PL(), 3);
  SaveAndSettle(/*armed=*/false);  // the choice armed it
  EXPECT_EQ(OnServer("77a")->level, 3);
}

TEST_F(SaveSyncTest, OnlyThePositiveAnswerCountsAsAnUpload) {
  LogIn("78");
  const int before = ChannelKeys::saveMyDataToCloud.Get();
  for (const sandbox::Fault& refusal :
       {sandbox::Fault{.body = R"({"success":false,"code":"101","msg":"refused","data":null})",
                       .contentType = "application/json"},
        sandbox::Fault{.status = 500}}) {
    server->Faults().Set("/api/account/add/", refusal);
    SaveAndSettle();
    EXPECT_EQ(ChannelKeys::saveMyDataToCloud.Get(), before);
    EXPECT_FALSE(VX_Data::IsPlayerDataTheSame);
  }
  server->Faults().ClearAll();
  SaveAndSettle();
  EXPECT_EQ(ChannelKeys::saveMyDataToCloud.Get(), ChannelKeys::saveMyDataToLocal.Get());
}

TEST_F(SaveSyncTest, OverlappingUploadsLeaveTheNewestOnTheServer) {
  LogIn("79");
  server->Faults().Set("/api/account/add/", {.delayMs = 250});
  CloudDataManager& cloud = *CloudDataManager::Instance();
  for (int level : {3, 4, 5}) cloud.Upload(DocumentAtLevel(level), level);
  server->Faults().Set("/api/account/add/", {.delayMs = 0});
  ASSERT_TRUE(FramesUntil([&] { return !cloud.UploadInFlight(); }));
  EXPECT_EQ(OnServer("79a")->level, 5);
}

TEST_F(SaveSyncTest, AnEmptyProfileOnTheSameAccountGetsEverythingBack) { PlayThenLogInFromAnEmptyProfile(); }

// A device that holds its own save keeps it at login, without a popup, and
// the one-time support grant stays pending, unless the server's copy is
// further on; the store wins even over its own older file.
TEST_F(SaveSyncTest, ADeviceWithItsOwnSaveKeepsItWithoutAsking) {
  LogIn("81");
  SaveAndSettle();
  ASSERT_TRUE(CloudDataManager::firstUpSave.Exists());
  struct Case {
    const char* what;
    std::function<void()> localFile;
    int serverLevel, serverCoins;
  };
  // None of these server copies is further on than the device.
  const Case cases[] = {
      {"server behind", [] {}, 4, 100},
      {"wallets differ", [] {}, 5, 900},
      {"file older than the store",
       [&] { ASSERT_TRUE(save::WriteSaveFile(save::LocalSavePath(), DocumentAtLevel(3))); }, 4, 100},
      {"file that does not read",
       [] { ASSERT_TRUE(platform::WriteFileAtomic(save::LocalSavePath(), std::string_view("not a save\n"))); }, 4, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerExperience::SetPL(c.serverLevel);
    GameManager::SetTC(c.serverCoins);
    UploadToServer("81a", save::SaveDocument::Build(false));
    CloudDataManager::FlushLocalCopy();
    c.localFile();
    PlayerExperience::SetPL(5);
    GameManager::SetTC(100);
    CustSupport::OnceTestRun = true;
    LogIn("81");
    EXPECT_EQ(PlayerExperience::PL(), 5);
    EXPECT_EQ(GameManager::TC(), 100);
    EXPECT_FALSE(platform::FindObjectOfType<save::SyncPopup>(true));
    EXPECT_TRUE(CustSupport::OnceTestRun);
    SaveAndSettle();
    EXPECT_EQ(OnServer("81a")->level, 5);
  }
}

// A store that lost what its own save file holds (a restore of a damaged
// store cut short by a kill) takes the file at login, not a blank start.
TEST_F(SaveSyncTest, AStoreBehindItsOwnSaveFileTakesTheFile) {
  LogIn("84");
  SaveAndSettle();
  CloudDataManager::FlushLocalCopy();
  ASSERT_TRUE(save::WriteSaveFile(save::LocalSavePath(), DocumentAtLevel(6)));
  PlayerExperience::SetPL(2);
  LogIn("84");
  EXPECT_EQ(PlayerExperience::PL(), 6);
}

TEST_F(SaveSyncTest, TheResetClearsTheAccountKeepsItsOrdersAndReplacesBothCopies) {
  LogIn("82");
  PlaySomeProgress();
  SaveAndSettle();
  VX_Data::SetString("SavePlayerPayData", "order-5/pellacott.gems3");
  Global::SessionCount.Set(12);
  // The running seasonal edition's dates are the service's, not the account's: a wiped profile still sees it.
  Global::eventStartDate.Set("2027-03-10 00:00:00");
  Global::seasonalFinalEndDateText.Set("2027-03-31 00:00:00");
  Global::EventParticipated.Set(true);
  ProgressReset::Run(ProgressReset::Kind::kReset);
  ASSERT_TRUE(FramesUntil([] { return !CloudDataManager::Instance()->UploadInFlight(); }));
  EXPECT_EQ(Global::eventStartDate.Get(), "2027-03-10 00:00:00");
  EXPECT_EQ(Global::seasonalFinalEndDateText.Get(), "2027-03-31 00:00:00");
  EXPECT_FALSE(Global::EventParticipated.Get());
  EXPECT_EQ(GameManager::TC(), 0);
  EXPECT_EQ(PlayerExperience::PL(), 1);
  EXPECT_EQ(Global::starsAchievedPerLevel[0], 0);
  EXPECT_FALSE(Global::citiesUnlocked[1]);
  EXPECT_EQ(UpgradeManager::productUpgradeLevel[2], 0);
  EXPECT_FALSE(Global::isAutoCookerPurchased.Get());
  EXPECT_EQ(Global::CookiesCount.Get(), 8);
  EXPECT_EQ(Global::QuilloEventTicketsCollected.Get(), 50);
  EXPECT_EQ(VX_Data::GetString("SavePlayerPayData"), "order-5/pellacott.gems3");
  EXPECT_EQ(Global::SessionCount.Get(), 12);
  EXPECT_EQ(OnServer("82a")->coins, 0);
  EXPECT_EQ(save::SaveDocument::Read(save::ReadSaveFile(save::LocalSavePath()))->Player().coins, 0);
  // The next login has nothing older to bring back.
  LogIn("82");
  EXPECT_EQ(GameManager::TC(), 0);
}

TEST_F(SaveSyncTest, TheUploadButtonReportsWhatTheServerSaid) {
  GamePlayerDataUI& dialog = BuildUploadDialog(*platform::SceneManager::ActiveScene());
  auto& button = dialog.node().AddComponent<GameDataUp>();
  button.FullMask = &dialog;
  // The red dot: saves the server has not received.
  ChannelKeys::saveMyDataToLocal.Set(12);
  ChannelKeys::saveMyDataToCloud.Set(9);
  platform::Node& listen = platform::CreateNode("GameDataListen");
  auto& dot = listen.AddComponent<ListenData>();
  dot.RedHint = &platform::CreateNode("RedHint");
  button.redDot = &dot;
  Frames(1);
  EXPECT_TRUE(dot.RedHint->ActiveSelf());
  std::optional<bool> result;
  button.uploaded = [&](bool ok) { result = ok; };
  // Before the server's copy is read, the device must not replace it.
  button.OnClickUpData();
  EXPECT_EQ(result, false);
  EXPECT_TRUE(dialog.Hint->ActiveSelf());
  LogIn("83");
  // A refusal in a plain reply is a failure, and says so.
  server->Faults().Set("/api/account/add/", {.body = R"({"success":false,"code":"101","msg":"refused","data":null})",
                                             .contentType = "application/json"});
  result.reset();
  button.OnClickUpData();
  ASSERT_TRUE(FramesUntil([&] { return result.has_value(); }));
  EXPECT_EQ(result, false);
  EXPECT_FALSE(dialog.Succeed->ActiveSelf());
  EXPECT_LT(ChannelKeys::saveMyDataToCloud.Get(), ChannelKeys::saveMyDataToLocal.Get());
  EXPECT_TRUE(dot.RedHint->ActiveSelf()) << "a failure leaves the dot";
  server->Faults().ClearAll();
  result.reset();
  button.OnClickUpData();
  ASSERT_TRUE(FramesUntil([&] { return result.has_value(); }));
  EXPECT_EQ(result, true);
  EXPECT_TRUE(dialog.Succeed->ActiveSelf());
  EXPECT_EQ(ChannelKeys::saveMyDataToCloud.Get(), ChannelKeys::saveMyDataToLocal.Get());
  EXPECT_FALSE(dot.RedHint->ActiveSelf());
}

TEST(MailLinkTest, EveryPartOfTheLinkIsEscaped) {
  const std::string link =
      MailLink("privacy@kalvette.example", "Request to delete game data.", "Time: 1 & 2\nPlayer: a#b?c=d");
  EXPECT_EQ(link,
            "mailto:privacy%40kalvette.example?subject=Request%20to%20delete%20game%20data."
            "&body=Time%3A%201%20%26%202%0APlayer%3A%20a%23b%3Fc%3Dd");
}

// The same, against the server program on its own, as two copies of the game
// on one machine would use it.
class SaveSyncOnTheServerProgramTest : public SaveSyncTest {
 protected:
  void SetUp() override {
    SaveSyncTest::SetUp();
    program = std::make_unique<window_test::ChildProcess>(
        window_test::ChildProcess::Options{.args = {std::string(KALVETTE_BUILD_DIR) + "/kalvette-sandbox", "--port",
                                                    "0", "--data-dir", (folder / "program").string()}});
    ASSERT_TRUE(program->Started());
    std::optional<std::string> url = program->WaitForLine("http://", window_test::Seconds(20));
    ASSERT_TRUE(url) << program->Transcript();
    AccountServer::baseUrl = *url;
  }
  void TearDown() override {
    program->Signal(SIGTERM);
    EXPECT_EQ(program->Wait(window_test::Seconds(20)), 0);
    SaveSyncTest::TearDown();
  }

  std::unique_ptr<window_test::ChildProcess> program;
};

TEST_F(SaveSyncOnTheServerProgramTest, AnEmptyProfileOnTheSameAccountGetsEverythingBack) {
  PlayThenLogInFromAnEmptyProfile();
  platform::HttpClient client;
  auto reply = client.Send(AccountGetRequest("80a"));
  ASSERT_TRUE(client.WaitAll(10));
  EXPECT_GT(reply->body.size(), 50'000u);  // a whole save, not a token one
}

}  // namespace
}  // namespace kalvette::testing
