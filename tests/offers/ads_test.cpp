// The rewarded videos that pay: the reward panel's offers and the gem TV, each
// paid once by the answer to its own request; the gem TV's day across restarts
// and days; the placements' fixed answers and cool-down texts; the offer wall's
// payments; the configuration file.

#include <gtest/gtest.h>

#include <deque>

#include "bonus_fixture.h"
#include "channel/plugin_activity.h"
#include "channel/plugin_halvorn.h"
#include "channel/plugin_messages.h"
#include "level/game_manager.h"
#include "offers/ad_config_response.h"
#include "offers/ad_manager.h"
#include "offers/advertising.h"
#include "offers/gem_advertisement.h"
#include "offers/lucky_draw.h"
#include "platform/files.h"
#include "shell/connectivity.h"
#include "state/analytics_context.h"
#include "state/date_text.h"
#include "state/remote_switches.h"
#include "state/stored_offers.h"

namespace kalvette::testing {
namespace {

using Video = PluginHalvorn::RewardVideo;

// Stands in for the channel's plug-in. It counts the videos asked for and its Poll has no message
// to give, so a video gets its answer only when a test calls the bridge's callbacks or the
// time-out ends it.
class CountingPlugin : public PluginActivity {
 public:
  void Call(std::string_view method, const std::vector<std::string>&) override {
    if (method == "ActiveRewardVideo") ++videos;
  }
  std::optional<PluginMessage> Poll() override { return std::nullopt; }
  int videos = 0;
};

class AdsTest : public BonusTest {
 protected:
  void SetUp() override {
    BonusTest::SetUp();
    auto counting = std::make_unique<CountingPlugin>();
    // The raw pointer is taken before the move, which leaves the local unique_ptr empty;
    // afterwards the tests reach the installed object only through this pointer.
    plugin = counting.get();
    PluginActivity::Install(std::string(PluginHalvorn::kActivityClass), std::move(counting));
    // The waiting requests and timers are static and survive from test to test, so they are
    // cleared before the bridge and any feature exist.
    Advertising::ResetRunStatics();
    LuckyDraw::ResetRunStatics();
    AdManager::ResetRunStatics();
    MakeBridge();
  }
  void TearDown() override {
    // One test shortens the time-out to 2 seconds; the usual 180 must be back before the next test
    // runs.
    PluginHalvorn::videoTimeoutSeconds = 180;
    Global::isAdEnabledFromServer = false;
    // The base class steps one more frame and flushes the save, so the counting plug-in stays
    // installed until that is over.
    BonusTest::TearDown();
    PluginActivity::Install(std::string(PluginHalvorn::kActivityClass), nullptr);
    PluginHalvorn::_plugin = nullptr;
    PluginMessages::Reset();
  }
  // NewRun() resets the world and the bridge's node goes with it. Each test that calls it must
  // make a new bridge before answering another video, as the old pointer is dead.
  void MakeBridge() { bridge = &platform::CreateNode("PluginHalvorn").AddComponent<PluginHalvorn>(); }
  // Makes a child node that a feature can show or hide. It starts hidden unless asked otherwise,
  // so a part found active later was switched on by the code under test.
  platform::Ref<platform::Node> Part(const char* name, platform::Node& parent, bool shown = false) {
    platform::Node& n = platform::CreateNode(name, &parent);
    n.SetActive(shown);
    return platform::Ref<platform::Node>(&n);
  }
  // The parts are attached before the frame is stepped, because the component's start chooses
  // between the lit and the grey set. As with the bridge, the reference does not outlive NewRun().
  Gem_Advertisement& MakeTv() {
    platform::Node& spot = platform::CreateNode("GemTv");
    Gem_Advertisement& tv = spot.AddComponent<Gem_Advertisement>();
    tv.AD_TV = Part("Lit", spot, true);
    tv.AD_TV_GBJM = Part("Grey", spot);
    tv.count_Down = Part("Countdown", spot);
    Frames(1);  // its start
    return tv;
  }
  // Unlike the TV, the panel gets no frame here. The tests drive it by calling its button handlers
  // directly.
  Advertising& MakePanel() {
    platform::Node& spot = platform::CreateNode("Panel");
    Advertising& panel = spot.AddComponent<Advertising>();
    panel.KeepOut = Part("KeepOut", spot);
    panel.Advertising_Coin = Part("CoinOffer", spot);
    panel.Advertising_Gem = Part("GemOffer", spot);
    panel.Coin_settlement = Part("CoinResult", spot);
    panel.Gem_settlement = Part("GemResult", spot);
    return panel;
  }
  // Needs the lit set on and the grey one off, so a false answer alone does not prove that the
  // grey set shows.
  static bool Lit(const Gem_Advertisement& tv) { return tv.AD_TV->ActiveSelf() && !tv.AD_TV_GBJM->ActiveSelf(); }

  CountingPlugin* plugin = nullptr;
  PluginHalvorn* bridge = nullptr;
};

TEST_F(AdsTest, GemTvPaysEachWatchedVideoOnceThenWaitsHalfAnHour) {
  Gem_Advertisement* tv = &MakeTv();
  ASSERT_TRUE(Lit(*tv));
  tv->Gem_AD_TV();
  EXPECT_EQ(plugin->videos, 1);
  bridge->AdShowSuccessCallBack("watched");
  // The first answer closed the request, so the second finds none to pay: the balance stays at 2
  // gems instead of reaching 4.
  bridge->AdShowSuccessCallBack("the same video again");
  EXPECT_EQ(GameManager::TG(), 2) << "one video, one payment";
  EXPECT_FALSE(Lit(*tv));
  EXPECT_EQ(Gem_Advertisement::CountdownText(tv->differenceInTime), "30:00");
  // The wait is stored: a restart 29 minutes on is still grey, then lights when the half hour is over.
  clock->Advance(platform::TimeSpan::FromMinutes(29));
  NewRun();
  MakeBridge();
  tv = &MakeTv();
  EXPECT_FALSE(Lit(*tv));
  EXPECT_EQ(Gem_Advertisement::CountdownText(tv->differenceInTime), "01:00");
  EXPECT_EQ(GameManager::TG(), 2) << "the payment was stored with it";
  // 29:00 before the restart and 01:01 here make 30:01, just past the half hour. The set is lit by
  // a later frame, hence the bounded wait of 300 frames.
  clock->Advance(platform::TimeSpan::FromSeconds(61));
  EXPECT_TRUE(FramesUntil([&] { return Lit(*tv); }, 60 * 5));
}

TEST_F(AdsTest, GemTvsDailyLimitHoldsThroughARestartAndEndsTheNextDay) {
  Gem_Advertisement* tv = &MakeTv();
  // The 31 minutes outlast the half-hour wait and the 70 frames let the set light again, so the
  // next tap is accepted. Ten videos at 2 gems each give the 20 checked below.
  for (int video = 0; video < Gem_Advertisement::kDailyLimit; ++video) {
    tv->Gem_AD_TV();
    bridge->AdShowSuccessCallBack("watched");
    clock->Advance(platform::TimeSpan::FromMinutes(31));
    Frames(70);
  }
  EXPECT_EQ(GameManager::TG(), 20);
  EXPECT_EQ(Gem_Advertisement::GetSignNum(), 10);
  // The last wait has run out by now as well, so it is the count of ten that keeps the set grey,
  // not the countdown.
  EXPECT_FALSE(Lit(*tv)) << "the day is spent";
  tv->Gem_AD_TV();
  EXPECT_EQ(plugin->videos, 10) << "an eleventh tap asks for nothing";
  // Later the same day the count stays; the next day it starts again.
  clock->Set(platform::DateTime::Utc(2027, 1, 7, 23, 0, 0));
  NewRun();
  MakeBridge();
  tv = &MakeTv();
  EXPECT_EQ(Gem_Advertisement::GetSignNum(), 10);
  EXPECT_FALSE(Lit(*tv));
  tv->Gem_AD_TV();
  EXPECT_EQ(plugin->videos, 10);
  // Only ten hours after the last reading, but on a new date: the limit follows the calendar day,
  // not a span of 24 hours.
  clock->Set(platform::DateTime::Utc(2027, 1, 8, 9, 0, 0));
  NewRun();
  MakeBridge();
  tv = &MakeTv();
  EXPECT_EQ(Gem_Advertisement::GetSignNum(), 0);
  EXPECT_TRUE(Lit(*tv));
}

TEST_F(AdsTest, TenFailedGemTvVideosSpendTheDayWithoutPaying) {
  Gem_Advertisement* tv = &MakeTv();
  // The clock does not move between the rounds. The count still reaches ten, so a failed video
  // uses up one of the day's tries but starts no half-hour wait.
  for (int video = 0; video < Gem_Advertisement::kDailyLimit; ++video) {
    tv->Gem_AD_TV();
    bridge->AdShowError("no fill");
  }
  EXPECT_EQ(GameManager::TG(), 0);
  EXPECT_EQ(Gem_Advertisement::GetSignNum(), 10);
  NewRun();
  MakeBridge();
  tv = &MakeTv();
  EXPECT_FALSE(Lit(*tv)) << "no wait was ever stored, and the day is still spent";
  clock->Advance(platform::TimeSpan::FromDays(1));
  NewRun();
  MakeBridge();
  tv = &MakeTv();
  EXPECT_TRUE(Lit(*tv));
}

TEST_F(AdsTest, ARequestThatNeverAnswersEndsAndALaterVideoPaysItsOwnRequest) {
  Advertising& panel = MakePanel();
  Gem_Advertisement& tv = MakeTv();
  // Two seconds instead of three minutes, so the request ends well within the 600 frames allowed
  // below.
  PluginHalvorn::videoTimeoutSeconds = 2;
  // The argument picks the offer, 0 for coins and 1 for gems. Opening it asks for nothing yet; the
  // button after it sends the request and raises coinGG until that request ends.
  panel.WatchTheAds(0);
  panel.CoinAdvertisingButton();
  EXPECT_TRUE(Advertising::coinGG);
  ASSERT_TRUE(FramesUntil([&] { return bridge->VideoAsked() == Video::kNone; }, 60 * 10));
  EXPECT_FALSE(Advertising::coinGG) << "the time-out ended the coin offer's request";
  tv.Gem_AD_TV();
  // One callback answers whichever request is open. Had coinGG outlived its time-out, the coin
  // offer would still be waiting when the gem TV's answer came in.
  bridge->AdShowSuccessCallBack("watched");
  EXPECT_EQ(GameManager::TG(), 2) << "the gem TV's video paid the gem TV";
  EXPECT_FALSE(panel.Coin_settlement->ActiveSelf());

  // A request replaced by another is ended too: the gem offer's answer pays the gem offer alone.
  panel.WatchTheAds(0);
  panel.CoinAdvertisingButton();
  // The coin request is still open here, with no answer and no time-out. Asking for the gem video
  // must itself end it, or one answer could settle both offers.
  panel.WatchTheAds(1);
  panel.GemAdvertisingButton();
  EXPECT_FALSE(Advertising::coinGG);
  bridge->AdShowSuccessCallBack("watched");
  EXPECT_TRUE(panel.Gem_settlement->ActiveSelf());
  EXPECT_FALSE(panel.Coin_settlement->ActiveSelf());
}

TEST_F(AdsTest, RewardPanelKeepsItsAmountForAMinuteAndACollectionPaysOnceAndIsStored) {
  Advertising& panel = MakePanel();
  panel.WatchTheAds(0);
  // The amount is drawn on opening, from 1 to kMaxCoins. It is kept so that the reopening can be
  // compared with it.
  const int first = panel.coinNumber;
  EXPECT_GE(first, 1);
  EXPECT_LE(first, Advertising::kMaxCoins);
  panel.OnExit_1(0);
  // At 60 frames a second this is half a minute, so kongzhi, which permits a new draw, is still
  // false when the panel opens again.
  Frames(60 * 30);
  panel.WatchTheAds(0);
  EXPECT_EQ(panel.coinNumber, first) << "reopened within the minute";
  EXPECT_FALSE(panel.kongzhi);
  // 61 seconds counted from the second opening, not from the first.
  Frames(60 * 61);
  EXPECT_TRUE(panel.kongzhi) << "a new amount may be drawn a minute after the last opening";

  panel.CoinAdvertisingButton();
  bridge->AdShowSuccessCallBack("watched");
  ASSERT_TRUE(panel.Coin_settlement->ActiveSelf());
  // Read after the video's answer and before the collection, so the expected balance is the amount
  // the result popup is about to pay. The second CoinSettlement() must add nothing to it.
  const int paid = panel.coinNumber;
  panel.CoinSettlement();
  panel.CoinSettlement();
  EXPECT_EQ(GameManager::TC(), paid);
  NewRun();
  EXPECT_EQ(GameManager::TC(), paid) << "the collection was stored";

  // Gem offers stay within their range.
  MakeBridge();
  Advertising& again = MakePanel();
  for (int i = 0; i < 40; ++i) {
    // Permits a new draw by hand. Without it the openings would come within the same minute, and
    // the loop would check one kept amount forty times.
    again.gemkongzhi = true;
    again.WatchTheAds(1);
    EXPECT_GE(again.gemNumber, 1);
    EXPECT_LE(again.gemNumber, Advertising::kMaxGems);
  }
}

TEST_F(AdsTest, AFailedVideoClearsEveryWaitingRequestAndALateAnswerSpinsNothing) {
  // All four flags are raised by hand although only the lucky draw asks for a video: one failure
  // must clear every one of them, not just that of the feature that asked.
  Advertising::coinGG = Advertising::gemGG = Advertising::coinorgem = true;
  LuckyDraw::draw = true;
  bridge->ActiveRewardVideo(Video::kLuckyDraw);
  bridge->AdShowError("cancelled");
  EXPECT_FALSE(Advertising::coinGG || Advertising::gemGG || Advertising::coinorgem || LuckyDraw::draw);
  EXPECT_EQ(LuckyDraw::LotteryNumber.Get(), 0);
  // The failure closed the request and lowered LuckyDraw::draw, so this success belongs to nobody
  // and the number of draws stays at 0.
  bridge->AdShowSuccessCallBack("late");
  EXPECT_EQ(LuckyDraw::LotteryNumber.Get(), 0) << "a late answer pays nothing";
}

TEST_F(AdsTest, PlacementsAnswerDefaultAndTheirFiguresFollowTheirRules) {
  platform::Node& scene = platform::CreateNode("Menu");
  AdManager& ads = scene.AddComponent<AdManager>();
  platform::Node& tvHolder = platform::CreateNode("CappedTv", &scene);
  // The manager is handed the inner node, yet it is the holder around it that must be hidden. No
  // frame is stepped, so the status check itself does that.
  ads.cappedTVEnabledButton = platform::Ref<platform::Node>(&platform::CreateNode("Lit", &tvHolder));
  for (int p = 0; p <= 7; ++p) EXPECT_EQ(ads.CheckAdStatus(static_cast<AdPlacement>(p)), AdStatus::Default) << p;
  EXPECT_FALSE(tvHolder.ActiveSelf()) << "the capped TV hides while advertisements are off";

  // The booster pays 30 per cent of the coins without the tips, rounded down: 457 - 17 = 440 gives
  // 132, and 3 gives 0.9 and so 0.
  struct Booster {
    int coins, tips, amount;
  } boosters[] = {{457, 17, 132}, {3, 0, 0}, {100, 0, 30}};
  for (const Booster& b : boosters) {
    EXPECT_EQ(AdManager::GetRewardAmountForLevelEarningBooster(b.coins - b.tips), b.amount) << b.coins;
  }
  const platform::TimeSpan left(0, 3, 5, 9);
  EXPECT_EQ(AdManager::CappedTvText(left), "03:05:09");
  EXPECT_EQ(AdManager::CappedTvPopupText(left), "03h:05m:09s");
  EXPECT_EQ(AdManager::CappedTvText(platform::TimeSpan(1, 2, 0, 0)), "26:00:00") << "days count as hours";

  // A second tap on the party bus in the same scene does nothing more.
  ads.ShowAdForPartyBus();
  EXPECT_TRUE(ads.isAdForPartyBusClicked);
}

TEST_F(AdsTest, CappedTvCoolDownResumesInANewSceneAndEndsAtFourHours) {
  // Within a day, and across midnight at a year's end.
  const platform::DateTime ends[] = {platform::DateTime::Utc(2027, 1, 7, 12, 0, 0),
                                     platform::DateTime::Utc(2028, 1, 1, 1, 0, 0)};
  for (const platform::DateTime end : ends) {
    SCOPED_TRACE(end.ToString());
    At(end);
    AdManager::isTimerStartedForCappedTV.Set(true);
    // Of the four hours 3:59:59 are gone, which leaves the 00:00:01 expected below. For the second
    // end, 01:00:00 on 1 January, the stored start is 21:00:01 on 31 December, so the sum has to
    // cross both day and year.
    AdManager::startTimeForCappedTVAdStr(Global::DateText(end - platform::TimeSpan(0, 3, 59, 59)));
    NewRun();
    AdManager& ads = platform::CreateNode("Menu").AddComponent<AdManager>();
    Frames(2);
    EXPECT_TRUE(ads.isTimerRunningForCappedTV);
    EXPECT_EQ(ads.timeRemainingForCappedTV, "00:00:01");
    // One second past the end. A later frame must notice it, clear the stored flag and put the
    // start back to the zero date.
    At(end + platform::TimeSpan(0, 0, 0, 1));
    ASSERT_TRUE(FramesUntil([] { return !AdManager::isTimerStartedForCappedTV.Get(); }, 60 * 3));
    EXPECT_EQ(AdManager::startTimeForCappedTVAdStr(), AdManager::ZeroDateText());
  }
}

TEST_F(AdsTest, OfferWallPaysGemsAndCountsEachOfferASecondLater) {
  AdManager& ads = platform::CreateNode("Menu").AddComponent<AdManager>();
  // The two calls pay 1 + 4 = 5 at once, whatever the currency's name. The count of offers is
  // still 0 at that moment and reaches 2 later, one for each call.
  ads.HandleEarnedCurrency("coins", 1);
  ads.HandleEarnedCurrency("gems", 4);
  EXPECT_EQ(GameManager::TG(), 5) << "every amount is paid in gems";
  EXPECT_EQ(Global::monetizedPCCollection.Get(), 5);
  EXPECT_EQ(Global::totalOffersCompleted.Get(), 0);
  ASSERT_TRUE(FramesUntil([] { return Global::totalOffersCompleted.Get() == 2; }, 60 * 3));

  ads.offerWallEnableButton = platform::Ref<platform::Node>(&platform::CreateNode("WallOn"));
  ads.offerWallDisableButton = platform::Ref<platform::Node>(&platform::CreateNode("WallOff"));
  // Both buttons are hidden first, so the one that shows afterwards was switched on by the
  // dismissal.
  ads.offerWallEnableButton->SetActive(false);
  ads.offerWallDisableButton->SetActive(false);
  Global::isOfferWallEnabledFromServer = false;
  ads.HandlePlacementContentDismiss(true);
  EXPECT_TRUE(ads.offerWallDisableButton->ActiveSelf()) << "switched off, the wall shows its inactive button";
  EXPECT_FALSE(ads.offerWallEnableButton->ActiveSelf());
}

// No provider serves the free-coin video in this edition: the tap is heard and reported, and pays nothing.
TEST_F(AdsTest, TheFreeCoinTapIsReportedAndPaysNothing) {
  AdManager& ads = platform::CreateNode("Store").AddComponent<AdManager>();
  const int coins = GameManager::TC();
  ads.ShowAdForFreeCoin();
  EXPECT_EQ(AdManager::adPlacement, AdPlacement::Free_Coins);
  EXPECT_EQ(Global::pitchID, "Free Coins");
  EXPECT_EQ(Global::sourceName, "IronSource");
  Frames(60);
  EXPECT_EQ(GameManager::TC(), coins);
  EXPECT_EQ(plugin->videos, 0) << "the channel is not asked for this video";
}

// The wall's button lights when its content is ready only online and while the wall is switched on.
TEST_F(AdsTest, TheOfferWallsButtonLightsOnlyOnlineAndSwitchedOn) {
  const struct {
    bool online, switchedOn, lit;
  } cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.online << c.switchedOn);
    AdManager& ads = platform::CreateNode("Store").AddComponent<AdManager>();
    ads.offerWallEnableButton = platform::Ref<platform::Node>(&platform::CreateNode("WallOn"));
    ads.offerWallDisableButton = platform::Ref<platform::Node>(&platform::CreateNode("WallOff"));
    // Only the lit button is hidden beforehand. The inactive one is left as created, and the call
    // must leave it hidden in all three cases, even where the wall stays unlit.
    ads.offerWallEnableButton->SetActive(false);
    Connectivity::SetReachability(c.online ? NetworkReachability::ReachableViaLocalAreaNetwork
                                           : NetworkReachability::NotReachable);
    Global::isOfferWallEnabledFromServer = c.switchedOn;
    ads.HandlePlacementContentReady();
    EXPECT_EQ(ads.offerWallEnableButton->ActiveSelf(), c.lit);
    EXPECT_FALSE(ads.offerWallDisableButton->ActiveSelf());
  }
  // Reachability and the server's switch are shared state; the last case leaves the wall switched
  // off, and both are set here explicitly for whatever runs next.
  Connectivity::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  Global::isOfferWallEnabledFromServer = false;
}

TEST_F(AdsTest, ConfigurationFileIsFilledFromTheShippedCopyOnce) {
  AdConfigResponse config;
  config.WriteAdDataIntoText("");
  const auto written = platform::ReadFile(AdConfigResponse::FilePath());
  ASSERT_TRUE(written);
  EXPECT_EQ(written->size(), 1u) << "an empty text leaves one line end";
  EXPECT_TRUE(AdConfigResponse::FileExists());
  // The failure's text goes into the result only. The file still holds its single byte, so a
  // failed request neither overwrites nor refills it.
  config.OnException("offline");
  EXPECT_EQ(config.getResult(), "offline");
  EXPECT_EQ(platform::ReadFile(AdConfigResponse::FilePath())->size(), 1u) << "the account's file is kept";
}

}  // namespace
}  // namespace kalvette::testing
