// The rate-us flow and the question before the notification permission,
// played by touches on the menu scene.

#include <gtest/gtest.h>

#include <memory>

#include "analytics/swrve_manager.h"
#include "level/game_manager.h"
#include "level/generate_collectable_coins.h"
#include "level/reward_icons.h"
#include "platform/scene.h"
#include "services/native_classes.h"
#include "services/pn_permission_manager.h"
#include "services/rateus_manager.h"
#include "shell/menu_fixture.h"
#include "state/date_text.h"
#include "state/stored_offers.h"
#include "state/stored_progress.h"

namespace kalvette::testing {
namespace {

// Every test here starts on the main menu with the city selection on top, and `rate` points to the
// scene's own manager, so it is valid only while that scene stays loaded.
class NoticePopups : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Start("MainMenu");
    ASSERT_EQ(Current(), StateID::CitySelectionState);
    rate = platform::FindObjectOfType<RateusManager>(true);
    ASSERT_TRUE(rate);
  }
  // The rewards, the variant and the two permission flags live outside the scene and would carry
  // over into the next test. The native handler goes before the base teardown, since the one
  // PermissionCheck installs captures the fixture itself.
  void TearDown() override {
    RateusManager::GemRewardOnRate = RateusManager::CoinRewardOnRate = 0;
    if (SwrveManager* live = SwrveManager::Existing()) live->rateUsVariant = RateUsVariantNew::var_rate_us_old_flow;
    PNPermissionManager::checkForPnPermission = PNPermissionManager::checkForEvent = false;
    NativeClasses::Install(nullptr);
    ShellTest::TearDown();
  }
  // A missing node reads as closed. ActiveSelf looks at the node's own switch, so a hidden parent
  // does not make an open popup read as closed.
  bool Open(const platform::Ref<platform::Node>& node) { return node && node->ActiveSelf(); }
  // The star buttons count from zero: Rate(5) taps RateUsStar4. The waits give the popup time to
  // take the star before the submit, and the submit before the caller checks.
  void Rate(int stars) {
    Tap("RateUsStar" + std::to_string(stars - 1));
    driver.Wait(0.3);
    Tap("RateUsSubmit");
    driver.Wait(0.3);
  }
  RateusManager* rate = nullptr;
};

// Skip and the close button both count as a dismissal. Time is played by moving the stored showing
// date back, not by moving a clock.
TEST_F(NoticePopups, TheStarPopupComesOnceADayAndStopsAfterTwoDismissals) {
  rate->OpenRateUsPopup();
  driver.Wait(0.3);
  ASSERT_TRUE(Open(rate->rateUsPopup));
  EXPECT_TRUE(Open(rate->btnSubmitDisabled)) << "no star picked yet";
  Tap("RateUsSkip");
  EXPECT_EQ(Global::RateUsSkipButtonClicked.Get(), 1);

  // The moment the popup itself stored is taken as now, so both gaps below are measured from a
  // real showing.
  const platform::DateTime now = Global::ConvertDate(Global::UpdatedRateUsPopupShownTime.Get());
  Global::UpdatedRateUsPopupShownTime.Set(Global::DateText(now - platform::TimeSpan(0, 23, 0, 0)));
  rate->OpenRateUsPopup();
  driver.Wait(0.3);
  EXPECT_FALSE(Open(rate->rateUsPopup)) << "23 hours is less than a day";
  // A full day is already enough; the gap need not be longer than that.
  Global::UpdatedRateUsPopupShownTime.Set(Global::DateText(now - platform::TimeSpan(1, 0, 0, 0)));
  rate->OpenRateUsPopup();
  driver.Wait(0.3);
  ASSERT_TRUE(Open(rate->rateUsPopup));
  rate->OnCloseButtonTap();
  EXPECT_EQ(Global::RateUsSkipButtonClicked.Get(), 2);

  // An empty date lifts the daily limit, so the refusal that follows can come only from the two
  // dismissals.
  Global::UpdatedRateUsPopupShownTime.Set("");
  rate->OpenRateUsPopup();
  driver.Wait(0.3);
  EXPECT_FALSE(Open(rate->rateUsPopup)) << "two dismissals end the flow";
}

TEST_F(NoticePopups, FewerThanFiveStarsEndTheFlowWithoutTheStore) {
  rate->OpenRateUsPopup();
  driver.Wait(0.3);
  // This is the third star, so images 0 to 2 light up and 3 and 4 stay dark.
  Tap("RateUsStar2");
  driver.Wait(0.3);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Open(rate->selectedStarsImageList[static_cast<std::size_t>(i)]), i <= 2) << i;
  // A second pick before the submit replaces the first: index 3 gives four stars, the number
  // stored below.
  Tap("RateUsStar3");
  driver.Wait(0.3);
  Tap("RateUsSubmit");
  driver.Wait(0.3);
  EXPECT_FALSE(Open(rate->rateUsPopup));
  EXPECT_TRUE(Global::IsUpdatedRateUsSelectedStarOnce.Get());
  // A low rating counts as one dismissal, although neither Skip nor the close button was tapped.
  EXPECT_EQ(Global::RateUsSkipButtonClicked.Get(), 1);
  EXPECT_EQ(Global::starsGiven, 4);
  EXPECT_TRUE(rate->lastLink.empty());
}

// Gems are paid when the variant carries a reward and the gem amount is above zero. All rows must
// end at the store link with the coins unchanged, whether or not a reward popup came in between.
TEST_F(NoticePopups, FiveStarsPayTheGemsThePopupNames) {
  struct Case {
    RateUsVariantNew variant;
    int gems, coins;
    bool rewardPopup;
  };
  const Case cases[] = {
      {RateUsVariantNew::var_rate_us_with_reward, 10, 0, true},
      {RateUsVariantNew::var_rate_us_no_reward, 10, 0, false},
      {RateUsVariantNew::var_rate_us_with_reward, 0, 0, false},
      // Coins alone are never credited, so they are not promised either.
      {RateUsVariantNew::var_rate_us_with_reward, 0, 25, false},
  };
  for (const Case& c : cases) {
    // The trace number is gems times 100 plus coins: 1000 for the first two rows, then 0 and 25.
    SCOPED_TRACE(c.gems * 100 + c.coins);
    // The row before has just shown the popup and stored its answer. Without these resets the
    // daily limit alone would keep the popup shut for the next row.
    Global::IsUpdatedRateUsSelectedStarOnce.Set(false);
    Global::RateUsSkipButtonClicked.Set(0);
    Global::UpdatedRateUsPopupShownTime.Set("");
    // Cleared so that the link compared at the end of the row is one this row opened.
    rate->lastLink.clear();
    SwrveManager::GetInstance()->rateUsVariant = c.variant;
    RateusManager::GemRewardOnRate = c.gems;
    RateusManager::CoinRewardOnRate = c.coins;
    const int gems = GameManager::TG(), coins = GameManager::TC();
    rate->OpenRateUsPopup();
    driver.Wait(0.3);
    Rate(5);
    EXPECT_EQ(Open(rate->rateUsRewardPopup), c.rewardPopup);
    if (c.rewardPopup) {
      EXPECT_NE(rate->txtRewardDesc->text.find("10"), std::string::npos) << rate->txtRewardDesc->text;
      // The gems are not there at once, so the balance is read after a wait. The store comes after
      // the tap on the reward popup's own button.
      driver.Wait(0.6);
      EXPECT_EQ(GameManager::TG(), gems + 10);
      Tap("RateUsRate");
      driver.Wait(0.5);
    } else {
      // The same wait as in the paying row, so that a late credit would be noticed here too.
      driver.Wait(0.6);
      EXPECT_EQ(GameManager::TG(), gems);
    }
    EXPECT_EQ(GameManager::TC(), coins);
    EXPECT_EQ(rate->lastLink, rate->playStoreLink);
  }
}

// The five stars' gems fly across the reward popup, from the popup to its gem, in the
// icons' own layout pixels (they flew between two points by the screen's middle).
TEST_F(NoticePopups, FiveStarsGemsFlyFromThePopupToItsGem) {
  SwrveManager::GetInstance()->rateUsVariant = RateUsVariantNew::var_rate_us_with_reward;
  RateusManager::GemRewardOnRate = 10;
  const int gems = GameManager::TG();
  rate->OpenRateUsPopup();
  driver.Wait(0.3);
  Rate(5);
  ASSERT_TRUE(Open(rate->rateUsRewardPopup));
  // The loop stops at the first frame in which the balance changes, with 120 frames as the limit,
  // so the flight is examined while its icon is still there. If nothing is paid, the assertion
  // below ends the test.
  for (int frame = 0; frame < 120 && GameManager::TG() == gems; ++frame) driver.Frames(1);
  ASSERT_EQ(GameManager::TG(), gems + 10);
  GenerateCollectableCoins* icons = GenerateCollectableCoins::instance();
  ASSERT_TRUE(icons && icons->parentObj);
  ASSERT_EQ(icons->parentObj->ChildCount(), 1u) << "one gem flies";
  const MoveCollectable* gem = icons->parentObj->Children().front()->GetComponent<MoveCollectable>();
  ASSERT_TRUE(gem);
  // Both ends go through HolderPosition to reach the coordinates the icon's own positions are kept
  // in; the nodes' raw positions could not be compared with them.
  const glm::vec3 to = GenerateCollectableCoins::HolderPosition(rate->gemTargetPosition.Get());
  const glm::vec3 from = GenerateCollectableCoins::HolderPosition(rate->rateUsRewardPopup.Get());
  EXPECT_NEAR(gem->targetPos.x, to.x, 1);
  EXPECT_NEAR(gem->targetPos.y, to.y, 1);
  EXPECT_NEAR(gem->originalPos.x, from.x, 1);
  EXPECT_NEAR(gem->originalPos.y, from.y, 1);
  // If both ends fell on one point, the four checks above could still pass; this one demands a
  // real distance.
  EXPECT_GT(glm::length(glm::vec2(to - from)), 50) << "a flight the player can see";
}

TEST_F(NoticePopups, TheFeedbackMailEscapesItsSubjectAndBody) {
  // Each odd character has a meaning in a mail link: & parts the fields, # begins a fragment and a
  // space may not stand at all. They must arrive as %26, %23 and %20.
  Global::gaID = "a&b#c d";
  RateUsState& older = rate->node().AddComponent<RateUsState>();
  older.SendMailForDeleteProfile();
  // The id is global, so it is put back as soon as the link has been built.
  Global::gaID = "null";
  EXPECT_EQ(older.mailSubject, "Feedback mail");
  EXPECT_EQ(older.lastLink.find('#'), std::string::npos) << older.lastLink;
  EXPECT_EQ(older.lastLink.find(' '), std::string::npos) << older.lastLink;
  EXPECT_NE(older.lastLink.find("?subject=Feedback%20mail&body="), std::string::npos) << older.lastLink;
  EXPECT_NE(older.lastLink.find("a%26b%23c%20d"), std::string::npos) << older.lastLink;
}

class PermissionCheck : public NoticePopups {
 protected:
  void SetUp() override {
    NoticePopups::SetUp();
    // The answer is read from `allowed` at the time of the call, so a test can change the setting
    // halfway. Other methods get an empty string.
    NativeClasses::Install([this](std::string_view, std::string_view method, const std::vector<NativeValue>&) {
      if (method == "openNetworkSettings") ++settingsOpened;
      return method == "areNotificationsEnabled" ? std::string(allowed ? "true" : "false") : std::string();
    });
    pn = PNPermissionManager::Instance();
    ASSERT_TRUE(pn);
  }
  // A check can clear checkForPnPermission, so it is armed anew before each call.
  void Check(bool fromEvent, bool armEvent = false) {
    PNPermissionManager::checkForPnPermission = true;
    PNPermissionManager::checkForEvent = armEvent;
    pn->CheckPnPermissionPopup(fromEvent);
  }
  PNPermissionManager* pn = nullptr;
  bool allowed = false;
  int settingsOpened = 0;
};

TEST_F(PermissionCheck, TheCheckGivesUpOrWaitsByWhatThePlayerChose) {
  allowed = true;
  Check(false);
  EXPECT_FALSE(PNPermissionManager::checkForPnPermission);
  EXPECT_FALSE(pn->Waiting()) << "notifications are already allowed";
  allowed = false;

  Check(true);
  EXPECT_FALSE(pn->Waiting()) << "an event asks only after an earlier later";

  // "Later" alone is not enough: the number of streets must also differ from the stored one.
  Global::IsPnPermissionLaterSelected.Set(true);
  Check(false);
  EXPECT_FALSE(pn->Waiting()) << "the number of streets is what it was";
  // 15 differs from the 16 the game has, so the check begins to wait and stores 16 as the new
  // number.
  Global::PnPermissionTotalCitiesImplementedLast.Set(15);
  Check(false);
  EXPECT_TRUE(pn->Waiting());
  EXPECT_EQ(Global::PnPermissionTotalCitiesImplementedLast.Get(), 16);
  Check(true, true);
  EXPECT_TRUE(pn->Waiting()) << "a second check replaces the first";

  Global::IsDemoLevelCompleted.Set(true);
  driver.Wait(2.0);
  EXPECT_FALSE(pn->Waiting()) << "the wait ends on a free screen";
  EXPECT_FALSE(Open(pn->pnPermissionPopup)) << "nothing opens the popup in this edition";
}

TEST_F(PermissionCheck, ThePopupsButtonsKeepThePlayersChoice) {
  pn->ShowPnPermissionPopup();
  driver.Wait(0.4);
  ASSERT_TRUE(Open(pn->pnPermissionPopup));
  EXPECT_FALSE(pn->toggleDontShowAgain->ActiveSelf()) << "the first showing has no tick box";
  EXPECT_FALSE(Global::PnPopupShownDateTime.Get().empty());
  Tap("PnLater");
  EXPECT_FALSE(Open(pn->pnPermissionPopup));
  EXPECT_TRUE(Global::IsPnPermissionLaterSelected.Get());

  pn->ShowPnPermissionPopup();
  driver.Wait(0.4);
  EXPECT_TRUE(pn->toggleDontShowAgain->ActiveSelf());
  Tap("PnDontShowAgain");
  EXPECT_FALSE(pn->btnOk->node().ActiveSelf());
  Tap("PnClose");
  EXPECT_TRUE(Global::IsPnPermissionDontShowSelected.Get());

  // Calling the popup directly opens it even after "don't show again" was stored; the button must
  // then lead to the network settings once.
  pn->ShowPnPermissionPopup();
  driver.Wait(0.4);
  Tap("PnAllow");
  EXPECT_EQ(settingsOpened, 1);
  EXPECT_FALSE(Open(pn->pnPermissionPopup));
}

}  // namespace
}  // namespace kalvette::testing
