// The title screen's counters, level-up popups and tips.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "level/player_experience.h"
#include "main_menu_fixture.h"
#include "platform/ui_button.h"
#include "platform/ui_label.h"
#include "shell/localization.h"
#include "shell/main_menu_links.h"
#include "shell/text_language_store.h"
#include "state/city_arrays.h"
#include "state/stored.h"
#include "state/stored_progress.h"

using namespace kalvette;

namespace {

// The wallet and the player level, under GameManager's and PlayerExperience's keys.
constexpr Stored<ScrambledA> kCoins{"TC", 0};
constexpr Stored<ScrambledA> kGems{"TG", 0};
constexpr Stored<ScrambledA> kPlayerLevel{"PL", 1};

}  // namespace

TEST_F(MainMenuTest, TheHudCountersShowWhatUpdateTreasuryWasToldUnlessHeld) {
  kCoins.Set(1234);
  kGems.Set(56);
  title->UpdateTreasury();
  EXPECT_EQ(title->menuHudTotalCoins->text, "1234");
  EXPECT_EQ(title->menuHudTotalGolds->text, "56");

  MainMenuState::dontUpdateHUD = true;  // the daily reward shows its own copies meanwhile
  kCoins.Set(2000);
  title->UpdateTreasury();
  // The wallet already holds 2000 here; the counter keeps the amount from before the hold.
  EXPECT_EQ(title->menuHudTotalCoins->text, "1234");
  MainMenuState::dontUpdateHUD = false;
  // The update after the release reads the wallet again, so a change made during the hold is not
  // lost.
  title->UpdateTreasury();
  EXPECT_EQ(title->menuHudTotalCoins->text, "2000");
}

// The popup depends on the level and on what is owned: level 4 brings the new street popup only
// while its streets are locked, and with both bought it falls back to the plain one.
TEST_F(MainMenuTest, ALevelThatOpensALockedStreetShowsTheNewStreetPopupElseThePlainOne) {
  struct Case {
    const char* what;
    int level;
    bool streetsOwned;  // the two streets that open at level 4
    bool newStreet;
  };
  for (Case c : {Case{"level 2 opens nothing", 2, false, false}, Case{"level 4 opens two streets", 4, false, true},
                 Case{"both already bought", 4, true, false}}) {
    kPlayerLevel.Set(c.level);
    // The indexes count from zero: 1 and 6 are the second and seventh streets.
    Global::citiesUnlocked[1] = Global::citiesUnlocked[6] = c.streetsOwned;
    // The pending mark is set by hand, as no experience is earned in this test. The last check of
    // the loop needs it set, or it would pass without the popup clearing anything.
    Global::isPlayerLevelUp.Set(true);
    ShowLevelUp();
    EXPECT_EQ(title->newCityUnlockLevelUpScreen->ActiveInHierarchy(), c.newStreet) << c.what;
    EXPECT_EQ(title->playerLevelUpScreen->ActiveInHierarchy(), !c.newStreet) << c.what;

    // Both popups have a button of this name, so it is looked up under the one expected to be
    // open.
    platform::Node* collect =
        (c.newStreet ? title->newCityUnlockLevelUpScreen : title->playerLevelUpScreen)->FindDeep("CollectButton");
    ASSERT_NE(collect, nullptr);
    // Each pass has to close its popup, because a level-up popup that is still open keeps the next
    // one from being shown.
    TapOn(*collect);
    EXPECT_FALSE(title->newCityUnlockLevelUpScreen->ActiveInHierarchy()) << c.what;
    EXPECT_FALSE(title->playerLevelUpScreen->ActiveInHierarchy()) << c.what;
    EXPECT_FALSE(Global::isPlayerLevelUp.Get()) << "closing it settles the pending level-up: " << c.what;
  }
}

TEST_F(MainMenuTest, ALevelUpPopupClosesOtherPopupsAndIsNotShownTwice) {
  title->DisplayTextPopUp(true, "Hello", true, 0);
  title->ShowNoInternetPopup();
  ShowLevelUp();
  EXPECT_FALSE(title->textPopUp->ActiveSelf());
  EXPECT_FALSE(title->notificationPopUp->ActiveSelf());
  title->playerLevelText->text = "shown";
  kPlayerLevel.Set(4);  // would now ask for the other popup
  // The first popup is still open, so this call must leave it in place and not switch to the one
  // level 4 would choose.
  ShowLevelUp();
  EXPECT_TRUE(title->playerLevelUpScreen->ActiveInHierarchy());
  EXPECT_FALSE(title->newCityUnlockLevelUpScreen->ActiveInHierarchy());
}

TEST_F(MainMenuTest, EveryTipIsShownOnceBeforeAnyRepeats) {
  int tips = TitleLinks::TipCount();
  // With a single tip the check below would hold without any shuffling.
  ASSERT_GT(tips, 1);
  // Forgets the tips drawn while the title was entered; otherwise the loop would start in the
  // middle of a cycle and could count a repeat.
  title->textID.clear();  // a cycle begins
  for (int cycle = 0; cycle < 3; ++cycle) {
    std::set<int> seen;
    for (int i = 0; i < tips; ++i) seen.insert(title->GetRandomNo(0, tips));
    // As many draws as there are tips give that many different numbers only if none repeats: with
    // 5 tips, drawing 2 twice would leave 4 in the set. Running three cycles on end also covers
    // the start of a new one.
    EXPECT_EQ(static_cast<int>(seen.size()), tips) << "cycle " << cycle;
  }
}

TEST_F(MainMenuTest, TheTipChangesEveryThreeSecondsWhileTheTitleScreenShows) {
  std::string first = title->tiptxt->text;
  ASSERT_FALSE(first.empty());
  // Three seconds at 60 frames each, plus one. The fixture has already run 30 frames, so a change
  // is due within this stretch wherever the timer stands.
  Frames(3 * 60 + 1);
  EXPECT_NE(title->tiptxt->text, first);
}

TEST_F(MainMenuTest, TheNextRewardRowReadsFromTheRightInArabic) {
  platform::Node* row = platform::FindNode("NextReward");
  ASSERT_NE(row, nullptr);
  // Returns the names by value, so an order taken earlier can be compared after the row has been
  // rearranged.
  auto order = [row] {
    std::vector<std::string> names;
    for (const auto& child : row->Children()) names.push_back(child->name);
    return names;
  };
  // The coin amount's text keeps to its coin icon's side: beside the gem icon it would read as gems.
  auto coinsSide = [row] {
    return row->FindDeep("nextLevelRewardCoinAmount")->GetComponentInChildren<platform::UiLabel>()->style.alignment;
  };
  const std::vector<std::string> written = order();
  ASSERT_EQ(written.front(), "nextRewardText");
  ASSERT_EQ(coinsSide(), platform::UiAlign::kLeft);
  TextLanguageStore::Choose("Arabic");
  Frames(1);
  // The whole row is mirrored, not just its ends: the expected list is the original read
  // backwards.
  EXPECT_EQ(order(), std::vector<std::string>(written.rbegin(), written.rend()));
  EXPECT_EQ(coinsSide(), platform::UiAlign::kRight);
  // German also reads from the left, so both the order and the alignment must return to what they
  // were when the row was built.
  TextLanguageStore::Choose("German");
  Frames(1);
  EXPECT_EQ(order(), written);
  EXPECT_EQ(coinsSide(), platform::UiAlign::kLeft);
}

TEST_F(MainMenuTest, ALevelUpNoticeNamesTheLockedStreetItBringsNear) {
  struct Case {
    const char* what;
    int level;
    // Indexes into citiesUnlocked, such as 3 for the bakery. The notice depends on which streets
    // are left: at level 9, owning 14 turns city7AvailableNew into city3Available.
    std::vector<int> owned;
    const char* key;  // the notice's text, or none
  };
  // The array is static and every case overwrites it, so its contents are kept here and put back
  // after the loop.
  const auto saved = Global::citiesUnlocked;
  for (const Case& c :
       {Case{"level 4 opens two streets", 4, {}, "city7Available"},
        Case{"the two streets of level 10 come near", 9, {}, "city7AvailableNew"},
        Case{"the second of them already bought", 9, {14}, "city3Available"},
        Case{"the bakery comes near", 12, {}, "city4Available"}, Case{"the bakery already bought", 12, {3}, nullptr},
        Case{"the sandwich street comes near", 16, {}, "city5Available"},
        Case{"the Asian street comes near", 20, {}, "city6Available"}}) {
    Global::citiesUnlocked.fill(false);
    Global::citiesUnlocked[0] = true;
    for (int city : c.owned) Global::citiesUnlocked[static_cast<std::size_t>(city)] = true;
    kPlayerLevel.Set(c.level);
    // Emptied so that a text from the case before cannot be taken for this one's. The bakery
    // already bought expects no text at all and relies on this.
    title->playerLevelTextCityUnlock->text.clear();
    PlayerExperience::SetPX(0);  // no level-up: the texts of the level reached
    PlayerExperience::CalculatePlayerExperience();
    const std::string& shown = title->playerLevelTextCityUnlock->text;
    if (!c.key) {
      EXPECT_TRUE(shown.empty()) << c.what << ": " << shown;
      continue;
    }
    const std::string text = Localization::Get(c.key);
    // An empty string is found in any text, so a key without a translation would otherwise pass
    // the search below.
    ASSERT_FALSE(text.empty()) << c.key;
    // Searched for and not compared whole, as the label may hold more than the notice.
    EXPECT_NE(shown.find(text), std::string::npos) << c.what << ": " << shown;
  }
  Global::citiesUnlocked = saved;
}

// The popup says the level's reward was added to the wallet: from the first
// frame it shows those words, it shows the amounts beside them.
TEST_F(MainMenuTest, ALevelUpPopupNeverSaysPaidWithoutTheAmounts) {
  struct Case {
    const char* what;
    // Leaving level 1 reaches 2, which opens nothing and gives the plain popup; leaving 3 reaches
    // 4, which opens two streets.
    int from;  // the level being left
    platform::Ref<platform::Node> MainMenuState::* screen;
  };
  for (Case c : {Case{"plain popup", 1, &MainMenuState::playerLevelUpScreen},
                 Case{"new street popup", 3, &MainMenuState::newCityUnlockLevelUpScreen}}) {
    Global::citiesUnlocked[1] = Global::citiesUnlocked[6] = false;
    kPlayerLevel.Set(c.from);
    // Enough experience for a level-up, which the assertion below confirms. Going through the real
    // calculation also fills in the reward texts that this test reads.
    PlayerExperience::SetPX(100000);
    PlayerExperience::CalculatePlayerExperience();
    ASSERT_TRUE(Global::isPlayerLevelUp.Get()) << c.what;
    // Started directly and not with ShowLevelUp, whose 30 frames would run past the start of the
    // animation that is to be watched.
    title->StartRoutine(title->ShowPlayerLevelUp());
    platform::Node* popup = (title->*c.screen).Get();
    ASSERT_NE(popup, nullptr);
    platform::Node* heading = popup->FindDeep("RewardTitle");
    platform::Node* coins = popup->FindDeep(c.from == 1 ? "levelUpCoinRewardText" : "levelUpCoinRewardTextCityUnlock");
    ASSERT_NE(heading, nullptr);
    ASSERT_NE(coins, nullptr);
    // Checked before any frame has run: the amount must already be written when the popup is first
    // drawn.
    EXPECT_FALSE(coins->GetComponent<platform::UiLabel>()->text.empty()) << c.what;
    for (int frame = 0; frame < 60; ++frame) {
      Frames(1);
      ASSERT_TRUE(popup->ActiveInHierarchy()) << c.what;
      // Below a scale of 0.01 the heading counts as not yet visible. From then on the coins must
      // be at least as large, less 0.001 for rounding: with the heading at 0.5 they need 0.499.
      // LossyScale includes the parents, so it does not matter which node is animated.
      if (heading->LossyScale().x > 0.01f)
        EXPECT_GE(coins->LossyScale().x, heading->LossyScale().x - 0.001f) << c.what << ", frame " << frame;
    }
    // Closes the popup so that the next case can open its own.
    TapOn(*popup->FindDeep("CollectButton"));
  }
}
