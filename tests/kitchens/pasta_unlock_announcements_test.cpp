// A topping bought for the pasta kitchen is announced at the start of the next
// level: the player hears of the cheese before the first order that wants it.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "appliances/frying_pan_details.h"
#include "kitchens/pasta/kitchen_manager.h"
#include "kitchens/pasta/pasta_step_ids.h"
#include "kitchens/street_play_fixture.h"
#include "platform/ui_label.h"
#include "platform/world.h"
#include "shell/localization.h"
#include "shell/localization_languages.h"
#include "startup/config_response.h"
#include "startup/upgrade_manager.h"
#include "state/stored_guides.h"
#include "state/stored_unlocks.h"
#include "tutorial/on_boarding.h"

namespace kalvette::testing {
namespace {

class PastaUnlockAnnouncements : public StreetPlayTest {};

TEST_F(PastaUnlockAnnouncements, BoughtCheeseIsAnnouncedAtTheNextLevelsStart) {
  ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
  SetFlags({&Global::isPastaOnBoardingDone, &Global::isCoffeeOnBoardingDone, &Global::isWhitePastaOnBoardingDone,
            &Global::isBasilUnlockedOnBoardingDone});
  ASSERT_TRUE(UpgradeManager::BuyKitchenUpgrade(Global::KitchenUpgradeKind::kIngredient, 0, KitchenManager::cheeseRow));
  OpenLevel("City1", 11, {{"0", "1", "90", "0", "1"}});
  driver.Wait(3);
  const OnBoarding& guide = *OnBoarding::Instance();
  EXPECT_TRUE(guide.onBoardingPlaying);
  EXPECT_EQ(guide.currentBoardingID, cheeseUnlocked);
}

// Basil comes with the level that first has it on the menu: that level opens with its lesson.
TEST_F(PastaUnlockAnnouncements, BasilIsAnnouncedAtTheFirstLevelWithIt) {
  ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
  SetFlags({&Global::isPastaOnBoardingDone, &Global::isCoffeeOnBoardingDone, &Global::isWhitePastaOnBoardingDone});
  OpenLevel("City1", 8, {{"0", "1", "90", "0", "0"}});
  driver.Wait(3);
  const OnBoarding& guide = *OnBoarding::Instance();
  EXPECT_TRUE(Global::isBasilUnlocked.Get());
  EXPECT_TRUE(guide.onBoardingPlaying);
  EXPECT_EQ(guide.currentBoardingID, basilIntro);
}

// Basil is dragged, not tapped: its lesson says so in every language, with the
// verb the sauce lesson already taught for the same gesture.
TEST_F(PastaUnlockAnnouncements, TheBasilLessonSaysToDragIt) {
  ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
  SetFlags({&Global::isPastaOnBoardingDone, &Global::isCoffeeOnBoardingDone, &Global::isWhitePastaOnBoardingDone});
  OpenLevel("City1", 8, {{"0", "1", "90", "0", "0"}});
  driver.Wait(3);
  ASSERT_EQ(OnBoarding::Instance()->currentBoardingID, basilIntro);
  const std::string words = Localization::Get("guideBasil");
  bool shown = false;
  for (auto* label : platform::FindObjectsOfType<platform::UiLabel>(false)) shown |= label->text == words;
  EXPECT_TRUE(shown) << "the lesson does not show " << words;

  constexpr std::array<std::string_view, 13> kDrag = {"Drag",     "拖",       "Zieh",     "Arrastra", "glisser",
                                                      "Seret",    "Trascina", "ドラッグ", "끌어",     "Arraste",
                                                      "Перетащи", "اسحب",     "खींच"};
  for (std::size_t i = 0; i < kLanguageNames.size(); ++i) {
    Localization::SetLanguage(kLanguageNames[i]);
    ASSERT_NE(Localization::Get("guidePourSauce").find(kDrag[i]), std::string::npos) << kLanguageNames[i];
    EXPECT_NE(Localization::Get("guideBasil").find(kDrag[i]), std::string::npos)
        << kLanguageNames[i] << ": " << Localization::Get("guideBasil");
  }
  Localization::SetLanguage("English");
}

// The olives' words show while the level runs: the tap that ends them is the player's own in the kitchen and
// does there what it does, here the sauce tray starting a pan.
TEST_F(PastaUnlockAnnouncements, TheOlivesWordsOverPlayLetTheirTapReachTheKitchen) {
  ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
  SetFlags({&Global::isPastaOnBoardingDone, &Global::isCoffeeOnBoardingDone, &Global::isWhitePastaOnBoardingDone,
            &Global::isBasilUnlockedOnBoardingDone, &Global::isCheeseUnlockedOnBoardingDone});
  ASSERT_TRUE(UpgradeManager::BuyKitchenUpgrade(Global::KitchenUpgradeKind::kIngredient, 0, KitchenManager::oliveRow));
  OpenLevel("City1", 12, {{"0", "1", "90", "300", "0"}});
  const OnBoarding& guide = *OnBoarding::Instance();
  ASSERT_EQ(guide.currentBoardingID, olivesUnlocked);
  const auto cooking = [] {
    int n = 0;
    for (FryingPanDetails* pan : platform::FindObjectsOfType<FryingPanDetails>())
      if (!pan->isEmpty) ++n;
    return n;
  };
  ASSERT_EQ(cooking(), 0);
  std::string error;
  const auto tray = driver.Centre("Ingredient1_Raw0", &error);
  ASSERT_TRUE(tray) << error;
  driver.TouchAt(*tray, true);
  driver.TouchAt(*tray, false);
  driver.Wait(0.3);
  EXPECT_FALSE(guide.PanelShown(olivesUnlocked)) << "the tap ends the words";
  EXPECT_TRUE(Global::isOlivesUnlockedOnBoardingDone.Get());
  EXPECT_EQ(cooking(), 1) << "the words took the tap meant for the sauce tray";
}

// Olives open by themselves at the level that first has them: that level opens with their words.
TEST_F(PastaUnlockAnnouncements, OlivesOpenedByTheLevelAreAnnouncedAtItsStart) {
  ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
  SetFlags({&Global::isPastaOnBoardingDone, &Global::isCoffeeOnBoardingDone, &Global::isWhitePastaOnBoardingDone,
            &Global::isBasilUnlockedOnBoardingDone, &Global::isCheeseUnlockedOnBoardingDone});
  OpenLevel("City1", 12, {{"0", "1", "90", "300", "0"}});
  EXPECT_EQ(Global::Ingredient3Unlocked.Get(), 1);
  EXPECT_EQ(OnBoarding::Instance()->currentBoardingID, olivesUnlocked);
}

}  // namespace
}  // namespace kalvette::testing
