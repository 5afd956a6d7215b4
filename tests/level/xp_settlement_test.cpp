// Experience settlement: at most one level-up per settlement, its reward paid
// into the wallet, the HUD and level-up popup texts written, and the notice of
// the streets the new level opens.

#include "analytics/player_wallet.h"
#include "level/game_manager.h"
#include "level/player_experience.h"
#include "shell/localization.h"
#include "shell/main_menu_fixture.h"
#include "startup/upgrade_manager.h"
#include "state/city_arrays.h"
#include "state/stored_account.h"
#include "state/stored_counters.h"
#include "state/stored_offers.h"
#include "state/stored_progress.h"

namespace kalvette::testing {
namespace {

class XpSettlementTest : public MainMenuTest {
 protected:
  void SetUp() override {
    MainMenuTest::SetUp();
    UpgradeManager::playerXP.reset();  // the built-in curve: 50, 100, 180 ... 10000
    Global::citiesUnlocked = {};
    Global::citiesUnlocked[0] = true;
  }
  void TearDown() override {
    Global::citiesUnlocked = {};
    MainMenuTest::TearDown();
  }
  void Settle(int level, int px) {
    PlayerExperience::SetPL(level);
    PlayerExperience::SetPX(px);
    PlayerExperience::CalculatePlayerExperience();
  }
};

TEST_F(XpSettlementTest, OneSettlementPaysAtMostOneLevelUp) {
  struct Case {
    const char* what;
    int level, px;
    int levelAfter, pxAfter, coins, gems, target;
  };
  const Case cases[] = {
      {"short of the target", 1, 49, 1, 49, 0, 0, 50},
      {"exactly the target", 1, 50, 2, 0, 50, 3, 100},
      {"worth two levels: the second waits", 1, 50 + 100 + 7, 2, 107, 50, 3, 100},
      {"leaving the table's last level", 30, 10000, 31, 0, 1200, 7, 10000},
      {"past the table, the last level's cost and pay", 33, 10005, 34, 5, 1200, 7, 10000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerWallet::coins.Set(0);
    PlayerWallet::gems.Set(0);
    Global::isPlayerLevelUp.Set(false);
    Settle(c.level, c.px);
    EXPECT_EQ(PlayerExperience::PL(), c.levelAfter);
    EXPECT_EQ(PlayerExperience::PX(), c.pxAfter);
    EXPECT_EQ(PlayerWallet::coins.Get(), c.coins);
    EXPECT_EQ(PlayerWallet::gems.Get(), c.gems);
    EXPECT_EQ(PlayerExperience::Target(), c.target);
    EXPECT_EQ(Global::isPlayerLevelUp.Get(), c.levelAfter != c.level);
    EXPECT_TRUE(PlayerExperience::doUpdate);
  }
  // The experience left over settles with the next call.
  Settle(2, 107);
  EXPECT_EQ(PlayerExperience::PL(), 3);
  EXPECT_EQ(PlayerExperience::PX(), 7);
}

TEST_F(XpSettlementTest, TwoLevelsWorthAtOnceFillTheBarWithoutPassingIt) {
  platform::UiImage& bar = *title->menuHudPlayerXpProgressBar.Get();
  // Level 1 needs 50 and level 2 needs 100: 202 points pay one level-up now and leave 152.
  Settle(1, 50 + 152);
  ASSERT_EQ(PlayerExperience::PL(), 2);
  ASSERT_EQ(PlayerExperience::PX(), 152);
  EXPECT_EQ(title->menuHudPlayerXpCurrentProgress->text, "100 / 100");
  Frames(300);  // the bar climbs to its goal
  EXPECT_FLOAT_EQ(bar.fillAmount, 1.f);
  PlayerExperience::SetHUDValue();
  EXPECT_FLOAT_EQ(bar.fillAmount, 1.f) << "filled at once, as a kitchen's start does";

  // The next settlement (any screen entered) pays the second level-up; the bar shows what is left of it.
  PlayerExperience::CalculatePlayerExperience();
  EXPECT_EQ(PlayerExperience::PL(), 3);
  EXPECT_EQ(title->menuHudPlayerXpCurrentProgress->text, "52 / 180");
  Frames(60);
  EXPECT_FLOAT_EQ(bar.fillAmount, 52.f / 180.f);
}

TEST_F(XpSettlementTest, TheHudAndTheLevelUpPopupShowTheNewLevelAndTheRewardJustPaid) {
  Settle(2, 100);
  EXPECT_EQ(title->menuHudPlayerXpLevel->text, "3");
  EXPECT_EQ(title->menuHudPlayerXpCurrentProgress->text, "0 / 180");
  EXPECT_EQ(title->playerLevelText->text, "3");
  EXPECT_EQ(title->levelUpCoinRewardText->text, "200");
  EXPECT_EQ(title->levelUpGoldRewardText->text, "4");
  EXPECT_EQ(title->nextLevelRewardCoinAmount->text, "300");
  EXPECT_EQ(Global::totalCoinsEarnedThroughoutTheGame.Get(), 200);
}

TEST_F(XpSettlementTest, TheLevelFourNoticeLooksAtTheStreetThatLevelFourOpens) {
  // Level 4 opens streets 1 and 6; whether street 7 is open must not matter.
  struct Case {
    const char* what;
    bool one, six, seven;
    bool notice;
  };
  const Case cases[] = {
      {"both still closed", false, false, true, true},
      {"only street 6 open", false, true, false, true},
      {"both open, street 7 still closed", true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Global::citiesUnlocked[1] = c.one;
    Global::citiesUnlocked[6] = c.six;
    Global::citiesUnlocked[7] = c.seven;
    title->playerLevelTextCityUnlock->text.clear();
    Settle(3, 180);
    ASSERT_EQ(PlayerExperience::PL(), 4);
    EXPECT_EQ(!title->playerLevelTextCityUnlock->text.empty(), c.notice) << title->playerLevelTextCityUnlock->text;
  }
}

// The street popup at level 4 speaks as the screen around it does: the streets it names are for
// sale on the map, not open, and its reward is already in the wallet above it, so nothing says
// "Collect".
TEST_F(XpSettlementTest, TheStreetPopupSaysTheStreetsAreForSaleAndItsRewardIsPaid) {
  GameManager::SetTC(1000);
  Settle(3, 180);
  ASSERT_EQ(PlayerExperience::PL(), 4);
  EXPECT_EQ(GameManager::TC(), 1300) << "the level-up pays as it settles";
  EXPECT_EQ(title->playerLevelTextCityUnlock->text, "At level 4\nPizza Street and Barbecue Street are for sale!");
  platform::Node& popup = *title->newCityUnlockLevelUpScreen;
  auto words = [&popup](const char* path) {
    platform::Node* n = popup.FindDeep(path);
    auto* label = n ? n->GetComponentInChildren<platform::UiLabel>(true) : nullptr;
    return label ? label->text : std::string("(none)");
  };
  EXPECT_EQ(words("Header"), "New street for sale!");
  EXPECT_EQ(words("RewardTitle"), "Added to your wallet");
  EXPECT_EQ(words("CollectButton"), "OK");
}

// The street popup's pictures and caption for the levels that announce two
// streets or the cruise, and the starter offer's clock at level 3.
TEST_F(XpSettlementTest, TheNoticesShowTheirSecondPicturesAndTheCruiseCaption) {
  struct Case {
    const char* what;
    int level;
    std::vector<int> open;
    bool cruise;
    bool main, second, third, caption;
    std::string tail;   // the notice's last line
    std::string plate;  // the name under the second or third picture, as the first's banner has one
  };
  const Case cases[] = {
      {"level 4, both streets closed",
       4,
       {},
       false,
       true,
       true,
       false,
       false,
       Localization::Get("city7Available"),
       "Barbecue Street"},
      {"level 4, the first open", 4, {1}, false, false, true, false, false, "YOU HAVE UNLOCKED", "Barbecue Street"},
      {"level 6, the cruise", 6, {}, true, true, false, false, true, Localization::Get("cruiseAvailable"), ""},
      {"level 6, the party bus", 6, {}, false, true, false, false, true, Localization::Get("partyBusAvailable"), ""},
      {"level 9, both closed",
       9,
       {},
       false,
       true,
       false,
       true,
       false,
       Localization::Get("city7AvailableNew"),
       "Space Street"},
      {"level 9, the first open", 9, {2}, false, false, false, true, false, "YOU HAVE UNLOCKED", "Space Street"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Global::citiesUnlocked = {};
    Global::citiesUnlocked[0] = true;
    for (int city : c.open) Global::citiesUnlocked[static_cast<std::size_t>(city)] = true;
    Global::ZBK_Feature_Enabled.Set(c.cruise ? 1 : 0);
    Settle(c.level - 1, 100000);
    ASSERT_EQ(PlayerExperience::PL(), c.level);
    EXPECT_EQ(title->unlockScreenImage->node().ActiveSelf(), c.main);
    EXPECT_EQ(title->unlockScreenImage2->ActiveSelf(), c.second);
    EXPECT_EQ(title->unlockScreenImage3->ActiveSelf(), c.third);
    EXPECT_EQ(title->cruiseRoyalObject->ActiveSelf(), c.caption);
    if (c.caption) EXPECT_EQ(title->cruiseRoyalTextText->text, c.cruise ? Localization::Get("cruiseRoyale") : "");
    const std::string& notice = title->playerLevelTextCityUnlock->text;
    EXPECT_EQ(notice.substr(notice.rfind('\n') + 1), c.tail);
    for (platform::Node* extra : {title->unlockScreenImage2.Get(), title->unlockScreenImage3.Get()}) {
      if (!extra->ActiveSelf()) continue;
      platform::Node* plate = extra->Find("nameObject");
      ASSERT_TRUE(plate && plate->ActiveSelf() && extra->Child(0) == plate) << "the plate is the picture's first child";
      EXPECT_EQ(plate->Find("Name")->GetComponent<platform::UiLabel>()->text, c.plate);
    }
  }

  Global::OfferTriggerTime.Set("");
  Settle(2, 100000);
  ASSERT_EQ(PlayerExperience::PL(), 3);
  EXPECT_FALSE(Global::OfferTriggerTime.Get().empty()) << "the starter offer's clock starts at level 3";
}

}  // namespace
}  // namespace kalvette::testing
