// The kitchen upgrade screen, by touches: what a card costs is what it
// charges, a shortage changes nothing, a bouncing tap buys once, and what was
// bought is what the kitchen then reads.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kitchen/street.h"
#include "kitchens/heard_sounds.h"
#include "level/generate_collectable_coins.h"
#include "level/reward_icons.h"
#include "map/city_selection_state.h"
#include "offers/thanks_giving_event.h"
#include "platform/ui_image.h"
#include "platform/ui_rect.h"
#include "quests/custom_achievements_manager.h"
#include "quests/daily_quest_manager.h"
#include "save/save_document.h"
#include "shell/menu_system_nodes.h"
#include "shell/widgets/button.h"
#include "shell/widgets/nodes.h"
#include "startup/upgrade_manager.h"
#include "state/analytics_context.h"
#include "state/key_catalogue.h"
#include "state/stored_cookers.h"
#include "state/stored_counters.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"
#include "state/stored_unlocks.h"
#include "state/vx_data.h"
#include "title/main_menu_state.h"
#include "upgrades/upgrade_cards.h"
#include "upgrades/upgrade_fixture.h"
#include "upgrades/upgrade_menu_state.h"
#include "upgrades/upgrade_purchase.h"

namespace kalvette::testing {
namespace {

using Kind = Global::KitchenUpgradeKind;

class KitchenUpgradeTest : public UpgradeTest {};

TEST_F(KitchenUpgradeTest, ABoughtLevelIsChargedStoredAndReadByTheKitchen) {
  Wallet(1000, 0);
  const int xpBefore = PlayerExperience::PX() + PlayerExperience::PL() * 1000;
  Open(StateID::UpgradeMenuState);
  const int secondsBefore = RedPanSeconds();
  const GenerateCollectableCoins* icons = GenerateCollectableCoins::instance();
  ASSERT_TRUE(icons && icons->parentObj);
  const int flying = icons->parentObj->ChildCount();
  Tap("UpgCard_A1/BuyButton");
  EXPECT_EQ(GameManager::TC(), 1000 - 210);
  EXPECT_EQ(street_rows::StoredLevel(0, ApplianceRow(1)), 1);
  EXPECT_GT(icons->parentObj->ChildCount(), flying) << "the level's experience flies to the bar";
  // From the card to the bar's level, in the icons' layout pixels.
  ASSERT_GT(icons->parentObj->ChildCount(), 0u);
  const MoveCollectable* xp = icons->parentObj->Children().back()->GetComponent<MoveCollectable>();
  MainMenuState* title = MainMenuState::instance();
  ASSERT_TRUE(xp && title && title->menuHudPlayerXpLevel);
  const glm::vec3 bar = GenerateCollectableCoins::HolderPosition(&title->menuHudPlayerXpLevel->node());
  EXPECT_NEAR(xp->targetPos.x, bar.x, 0.5f);
  EXPECT_NEAR(xp->targetPos.y, bar.y, 0.5f);
  EXPECT_GT(glm::length(glm::vec2(bar - xp->originalPos)), 50) << "a flight the player can see";
  EXPECT_EQ(driver.Pref(Global::KitchenLevelKey(Kind::kAppliance, 0, 1)) != "(unset)", true);
  // The pans now cook in the level-1 time the kitchen reads from the row.
  EXPECT_LT(RedPanSeconds(), secondsBefore);
  EXPECT_GT(PlayerExperience::PX() + PlayerExperience::PL() * 1000, xpBefore);

  // And a sauce sells for more once its ingredient card is bought.
  const int priceBefore = street_rows::PriceAt(0, IngredientRow(1), street_rows::StoredLevel(0, IngredientRow(1)));
  Tap("UpgradeTab1");
  Tap("UpgCard_I1/BuyButton");
  EXPECT_EQ(GameManager::TC(), 1000 - 210 - 130);
  EXPECT_GT(street_rows::PriceAt(0, IngredientRow(1), street_rows::StoredLevel(0, IngredientRow(1))), priceBefore);
}

TEST_F(KitchenUpgradeTest, TooLittleMoneyChangesNothingAndSaysWhichIsShort) {
  struct Case {
    int coins, gems;
    bool buyFirst;  // one more level of the coffee machine owned before this case
    int level;      // the machine's level, which the shortage leaves as it was
    const char* message;
  };
  // Levels 1 and 2 of the machine cost 225 and 670 coins only; level 3 costs 1570 coins and 8 gems.
  for (const Case& c : {Case{224, 50, false, 0, "notEnoughCoins"}, Case{669, 3, true, 1, "notEnoughCoins"},
                        Case{5000, 7, true, 2, "notEnoughGems"}}) {
    SCOPED_TRACE(c.message);
    if (c.buyFirst) BuyLevel(Kind::kAppliance, 2);
    Wallet(c.coins, c.gems);
    Open(StateID::UpgradeMenuState);
    Tap("UpgCard_A2/BuyButton");
    EXPECT_EQ(GameManager::TC(), c.coins);
    EXPECT_EQ(GameManager::TG(), c.gems);
    EXPECT_EQ(street_rows::StoredLevel(0, ApplianceRow(2)), c.level);
    EXPECT_TRUE(PopupSays(c.message));
    EXPECT_EQ(Text("TextPopUp/Window/Header/Title"), "Oops!");  // its frame's header is not left blank
    EXPECT_TRUE(Visible("TextPopUp/Window/Header/Title"));
    // Its way to the store points at the tab of what is short.
    EXPECT_TRUE(Visible("UpgradeStoreOkButton"));
    EXPECT_EQ(CitySelectionState::instance()->storeID, std::string(c.message) == "notEnoughCoins" ? 0 : 1);
    MainMenuState::instance()->DisableTextPopUp();
    EXPECT_FALSE(Visible("UpgradeStoreOkButton"));
    Menu().changeState(StateID::LevelSelectionState, false);
  }
}

TEST_F(KitchenUpgradeTest, ADoubleTapBuysOneLevel) {
  Wallet(5000, 10);
  Open(StateID::UpgradeMenuState);
  Tap("UpgCard_A1/BuyButton");
  Tap("UpgCard_A1/BuyButton");
  EXPECT_EQ(street_rows::StoredLevel(0, ApplianceRow(1)), 1);
  EXPECT_EQ(GameManager::TC(), 5000 - 210);
  driver.Wait(0.5);
  Tap("UpgCard_A1/BuyButton");  // a new tap, once the first has settled
  EXPECT_EQ(street_rows::StoredLevel(0, ApplianceRow(1)), 2);
}

TEST_F(KitchenUpgradeTest, ATapAsTheScreenOpensBuysNothingAndTheNextOneBuys) {
  // A finger still busy with the last screen must not buy on this one.
  Wallet(5000, 10);
  Menu().changeState(StateID::UpgradeMenuState, true);
  driver.Wait(0.1);
  ASSERT_TRUE(driver.TapAtOnce("UpgCard_A1/BuyButton", nullptr));
  EXPECT_EQ(street_rows::StoredLevel(0, ApplianceRow(1)), 0);
  EXPECT_EQ(GameManager::TC(), 5000);
  driver.Wait(kit::kScreenSettleSeconds);
  Tap("UpgCard_A1/BuyButton");
  EXPECT_EQ(street_rows::StoredLevel(0, ApplianceRow(1)), 1);
}

TEST_F(KitchenUpgradeTest, OpeningTheGameWithTheCoffeeMachineUpgradedChargesNothing) {
  BuyLevel(Kind::kAppliance, 2);
  Wallet(1000, 5);
  Reopen("2027-01-07T13:00:00");
  const int xp = PlayerExperience::PX();
  Open(StateID::UpgradeMenuState);
  EXPECT_EQ(GameManager::TC(), 1000);
  EXPECT_EQ(PlayerExperience::PX(), xp);
  EXPECT_EQ(street_rows::StoredLevel(0, ApplianceRow(2)), 1);
}

TEST_F(KitchenUpgradeTest, TheCardsFollowALanguageChosenOverThem) {
  Open(StateID::UpgradeMenuState);
  Tap("SettingsButton");
  struct Case {
    int button;
    const char* note;
  };
  static constexpr Case kCases[] = {{2, "Ab Straßenlevel 15"}, {0, "Opens at street level 15"}};
  for (const Case& c : kCases) {
    Tap("Language");
    Tap("Language" + std::to_string(c.button));
    driver.Frames(1);
    EXPECT_EQ(Text("UpgCard_A6/Note/Label"), c.note);
  }
}

TEST_F(KitchenUpgradeTest, CardsStopAtTheirCapAndLockedCardsSellNothing) {
  Wallet(100000, 100);
  Open(StateID::UpgradeMenuState);
  // The red plates stop at level 2, which the balance document agrees with.
  Tap("UpgCard_A0/BuyButton");
  driver.Wait(0.5);
  Tap("UpgCard_A0/BuyButton");
  driver.Wait(0.5);
  EXPECT_EQ(street_rows::StoredLevel(0, ApplianceRow(0)), 2);
  EXPECT_EQ(driver.Find("UpgCard_A0/BuyButton"), nullptr);
  EXPECT_EQ(Text("UpgCard_A0/Note/Label"), "Max");
  // The food warmer opens at its level and shows no buy button till then.
  EXPECT_EQ(driver.Find("UpgCard_A6/BuyButton"), nullptr);
  EXPECT_EQ(Text("UpgCard_A6/Note/Label"), "Opens at street level 15");
}

// Some streets' appliance cards finish at level 2 although their rows hold figures for a third.
TEST_F(KitchenUpgradeTest, TheShortAppliancesFinishAtLevelTwo) {
  Global::WhiteSaucePastaUnlocked.Set(1);
  Global::fridgeUnlockedForIceCream.Set(1);
  struct Case {
    int city, row;
  };
  for (const Case& c : {Case{0, 4}, Case{3, 0}, Case{9, 2}}) {
    SCOPED_TRACE(c.city);
    Global::cityID = c.city;
    UpgradeManager::BuyKitchenUpgrade(Kind::kAppliance, c.city, c.row);
    UpgradeManager::BuyKitchenUpgrade(Kind::kAppliance, c.city, c.row);
    Wallet(100000, 100);
    Open(StateID::UpgradeMenuState);
    const std::string card = "UpgCard_A" + std::to_string(c.row);
    EXPECT_EQ(driver.Find(card + "/BuyButton"), nullptr);
    EXPECT_EQ(Text(card + "/Note/Label"), "Max");
    Menu().changeState(StateID::LevelSelectionState, false);
    driver.Wait(0.3);
  }
}

// A copy restored while the game runs (the server's copy after a damaged
// store) raises the kitchen's levels under an open upgrade screen: the cards
// then sell from the restored level, never past the row's top, and the next
// copy written is one the game reads back.
TEST_F(KitchenUpgradeTest, LevelsRestoredFromACopyAreTheOnesTheCardsSellFrom) {
  UpgradeManager::applianceUpgradeLevel[1] = 3;
  const std::string restored = save::SaveDocument::Build(false);
  UpgradeManager::applianceUpgradeLevel[1] = 0;
  UpgradeManager::UpdateUpgradeLevelAppliance(0);
  Open(StateID::UpgradeMenuState);
  const auto copy = save::SaveDocument::Read(restored);
  ASSERT_TRUE(copy);
  copy->Apply();
  Wallet(100000, 100);
  Tap("UpgCard_A1/BuyButton");
  EXPECT_EQ(street_rows::StoredLevel(0, ApplianceRow(1)), 3);
  EXPECT_EQ(UpgradeManager::applianceUpgradeLevel[1], 3);
  EXPECT_EQ(GameManager::TC(), 100000);
  std::string why;
  EXPECT_TRUE(save::SaveDocument::Read(save::SaveDocument::Build(false), &why)) << why;
}

// A plate row's second level adds no plate (the board holds three a row) but
// lays the fine plates: its card says so and shows them, and never "3 → 3".
// The white rows count their plates and pans after the red ones.
TEST_F(KitchenUpgradeTest, EachCardSaysWhatItsNextLevelGives) {
  Global::WhiteSaucePastaUnlocked.Set(1);
  Wallet(100000, 100);
  Open(StateID::UpgradeMenuState);
  auto effect = [&](int card) {
    std::string text = Text("UpgCard_A" + std::to_string(card) + "/Effect/Label");
    for (std::size_t at; (at = text.find("\u00a0")) != std::string::npos;) text.replace(at, 2, " ");
    return text;
  };
  auto picture = [&](int card) {
    const platform::Node* n = driver.Find("UpgCard_A" + std::to_string(card) + "/Picture");
    const auto* image = n ? n->GetComponent<platform::UiImage>() : nullptr;
    return image && image->sprite ? image->sprite->name : "(none)";
  };
  EXPECT_EQ(effect(0), "Holds 2 → 3");
  EXPECT_EQ(picture(0), "redPastaPlates_1");
  EXPECT_EQ(effect(4), "Holds 2 → 3");
  EXPECT_EQ(effect(5), "Holds 2 → 3  Ready in 7 → 6 s");
  Tap("UpgCard_A0/BuyButton");
  driver.Wait(0.5);
  EXPECT_EQ(effect(0), "Holds 3  New look");
  EXPECT_EQ(picture(0), "redPastaPlates_2");
  Tap("UpgCard_A0/BuyButton");
  driver.Wait(0.5);
  EXPECT_EQ(effect(0), "Holds 3");
  EXPECT_EQ(picture(0), "redPastaPlates_2") << "the last look stays on the finished card";
}

// One effect or two, the cards of a page read in one size, and each still fits its card.
TEST_F(KitchenUpgradeTest, TheCardsOfAPageShowTheirEffectsInOneSize) {
  Global::WhiteSaucePastaUnlocked.Set(1);
  Wallet(100000, 100);
  Open(StateID::UpgradeMenuState);
  Tap("UpgCard_A0/BuyButton");  // "Holds 3  New look", one short line beside cards with two
  driver.Wait(0.5);
  std::vector<std::pair<std::string, float>> sizes;
  for (int card = 0; card < 8; ++card) {
    const platform::Node* n = driver.Find("UpgCard_A" + std::to_string(card) + "/Effect/Label");
    auto* label = n ? const_cast<platform::Node*>(n)->GetComponent<platform::UiLabel>() : nullptr;
    if (!label || label->text.empty()) continue;
    EXPECT_FALSE(label->Clipped()) << label->text;
    sizes.emplace_back(label->text, label->UsedSize());
  }
  ASSERT_GE(sizes.size(), 4u);
  for (const auto& [text, size] : sizes)
    EXPECT_EQ(size, sizes.front().second) << text << " against " << sizes.front().first;
}

// A last level costs coins and gems: its digits stand between the coin icon and the gem part, under
// neither, in a language whose digits are as wide as any.
TEST_F(KitchenUpgradeTest, APriceOfCoinsAndGemsKeepsItsDigitsClearOfBothIcons) {
  using Kind = KitchenUpgradeKind;
  for (int row = 0; int* level = UpgradeManager::StoredLevel(Kind::kAppliance, 0, row); ++row) *level = 2;
  UpgradeManager::SaveUpgradeLevel();
  UpgradeManager::UpdateUpgradeLevelAppliance();
  Wallet(100000, 100);
  Open(StateID::UpgradeMenuState);
  auto rect = [&](const std::string& path) {
    const platform::Node* n = driver.Find(path);
    return n ? n->GetComponent<platform::UiRect>()->ScreenRect() : glm::vec4(0);
  };
  const std::string buy = "UpgCard_A1/BuyButton";
  ASSERT_TRUE(Visible(buy + "/GemPart")) << "the red sauce pans' last level asks for gems too";
  const glm::vec4 label = rect(buy + "/Label");
  EXPECT_GE(label.x, rect(buy + "/Icon").x + rect(buy + "/Icon").z - 0.5f) << "the coin lies over the digits";
  EXPECT_LE(label.x + label.z, rect(buy + "/GemPart").x - 4) << "the digits run up against the gem part";
  auto* text = const_cast<platform::Node*>(driver.Find(buy + "/Label"))->GetComponent<platform::UiLabel>();
  EXPECT_FALSE(text->Clipped()) << text->text;
  EXPECT_EQ(text->UsedSize(), text->style.size) << text->text << " is drawn smaller than a price of coins alone";
}

TEST_F(KitchenUpgradeTest, TheDessertUnlockLightsOnlyForItsOwnPrice) {
  // The refill (1 gem) is cheaper than the unlock (10): nine gems must not light the card.
  Global::SI_2_Count.Set(0);
  Global::IsSpecialItem_1_Unlocked.Set(1);  // the bruschetta's card, bought, lights nothing
  Wallet(0, 9);
  Open(StateID::UpgradeMenuState);
  Tap("UpgradeTab1");
  EXPECT_EQ(UpgradeMenuState::availableIngredients, 0);
  Tap("UpgCard_P5/UnlockButton");
  EXPECT_EQ(Global::IsSpecialItem_2_Unlocked.Get(), 0);
  EXPECT_TRUE(PopupSays("notEnoughGems"));
  MainMenuState::instance()->DisableTextPopUp();

  Wallet(0, 10);
  Menu().changeState(StateID::UpgradeMenuState, false);
  driver.Wait(0.2);
  Tap("UpgradeTab1");
  EXPECT_EQ(UpgradeMenuState::availableIngredients, 1);
  Tap("UpgCard_P5/UnlockButton");
  EXPECT_EQ(Global::IsSpecialItem_2_Unlocked.Get(), 1);
  EXPECT_EQ(Global::SI_2_Count.Get(), 8);
  EXPECT_EQ(GameManager::TG(), 0);
}

// The labels shown under `root`, those of `skip` and its children aside.
std::vector<const platform::Node*> ShownLabelsOutside(const platform::Node& root, const platform::Node& skip) {
  std::vector<const platform::Node*> found;
  if (&root == &skip || !root.ActiveInHierarchy()) return found;
  if (root.GetComponent<platform::UiLabel>()) found.push_back(&root);
  for (const auto& child : root.Children()) {
    for (const platform::Node* n : ShownLabelsOutside(*child, skip)) found.push_back(n);
  }
  return found;
}

bool Overlap(const platform::Node& a, const platform::Node& b) {
  const glm::vec4 r = a.GetComponent<platform::UiRect>()->ScreenRect();
  const glm::vec4 s = b.GetComponent<platform::UiRect>()->ScreenRect();
  return r.x < s.x + s.z && s.x < r.x + r.z && r.y < s.y + s.w && s.y < r.y + r.w;
}

// A locked dessert's card shows its padlock and its gem unlock, and says what else would open it: the
// level that opens it for free, or, for the bruschetta, which no level opens, that only gems do.
TEST_F(KitchenUpgradeTest, ALockedDessertShowsItsGemPriceAndWhatElseOpensIt) {
  struct Case {
    int city;
    const char *card, *gems, *opens;
  };
  for (const Case& c :
       {Case{0, "UpgCard_P4", "10", "Opens only with gems"}, Case{0, "UpgCard_P5", "10", "Or free at street level 22"},
        Case{9, "UpgCard_P3", "28", "Or free at street level 35"}}) {
    SCOPED_TRACE(c.card);
    Global::cityID = c.city;
    Open(StateID::UpgradeMenuState);
    Tap("UpgradeTab1");
    EXPECT_TRUE(Visible(std::string(c.card) + "/Lock"));
    EXPECT_EQ(Text(std::string(c.card) + "/UnlockButton/Label"), c.gems);
    EXPECT_EQ(Text(std::string(c.card) + "/Effect/Label"), c.opens);
    // Said once, over the picture: nothing else the card shows lies on its gem button.
    const platform::Node* card = driver.Find(c.card);
    const platform::Node* unlock = driver.Find(std::string(c.card) + "/UnlockButton");
    ASSERT_TRUE(card && unlock);
    for (const platform::Node* n : ShownLabelsOutside(*card, *unlock)) {
      EXPECT_FALSE(Overlap(*n, *unlock)) << n->name << " says \"" << n->GetComponent<platform::UiLabel>()->text << '"';
    }
    Menu().changeState(StateID::LevelSelectionState, false);
    driver.Wait(0.3);
  }
}

// The bruschetta is bought once, for gems alone, on its own card beside the
// cheesecake's: its board never runs out, so the stock is left as it was and
// the card has nothing more to sell.
TEST_F(KitchenUpgradeTest, TheBruschettaIsBoughtOnceForGemsOnItsOwnCard) {
  Global::isBruschettaOnBoardingDone.Set(true);  // its lesson has a test of its own
  Global::SI_1_Count.Set(3);
  const int unlockedBefore = Global::totalNumberOfItemsUnlocked.Get();
  Wallet(500, 9);
  Open(StateID::UpgradeMenuState);
  Tap("UpgradeTab1");
  EXPECT_EQ(Text("UpgCard_P4/Header/Title"), "Bruschetta");
  EXPECT_EQ(Text("UpgCard_P4/UnlockButton/Label"), "10");
  HeardSounds heard;
  Tap("UpgCard_P4/UnlockButton");
  EXPECT_EQ(Global::IsSpecialItem_1_Unlocked.Get(), 0);
  EXPECT_EQ(GameManager::TG(), 9);
  EXPECT_EQ(GameManager::TC(), 500) << "the coins never stand in for gems";
  EXPECT_TRUE(PopupSays("notEnoughGems"));
  EXPECT_EQ(CitySelectionState::instance()->storeID, 1);
  EXPECT_TRUE(heard.Heard(SoundState::SFX_BUTTON_TAP_DISABLE));
  MainMenuState::instance()->DisableTextPopUp();

  Wallet(500, 10);
  Menu().changeState(StateID::UpgradeMenuState, false);
  driver.Wait(0.2);
  Tap("UpgradeTab1");
  EXPECT_FALSE(heard.Heard(SoundState::SFX_ITEM_PURCHASE_SUCCESS));
  Tap("UpgCard_P4/UnlockButton");
  EXPECT_EQ(Global::IsSpecialItem_1_Unlocked.Get(), 1);
  EXPECT_EQ(Global::IsSpecialItem_2_Unlocked.Get(), 0) << "the cheesecake stays locked";
  EXPECT_EQ(GameManager::TG(), 0);
  EXPECT_EQ(GameManager::TC(), 500);
  EXPECT_EQ(Global::SI_1_Count.Get(), 3);
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked.Get(), unlockedBefore + 1);
  EXPECT_TRUE(heard.Heard(SoundState::SFX_ITEM_PURCHASE_SUCCESS));
  EXPECT_EQ(Global::sinkType, "Ingredient Upgrade");
  EXPECT_EQ(Global::upgradeName, "Loc1_Bruschetta");
  EXPECT_EQ(Global::currencySunkNameForSwrve, "special_item.Pasta Street.Bruschetta.outside_gameplay");
  // Bought and finished: no unlock, no refill and no level to buy.
  for (const char* part : {"UnlockButton", "RefillButton", "BuyButton"}) {
    EXPECT_EQ(driver.Find(std::string("UpgCard_P4/") + part), nullptr) << part;
  }
  EXPECT_EQ(Text("UpgCard_P4/Note/Label"), "Max");
  EXPECT_TRUE(driver.Find("UpgCard_P5/UnlockButton")) << "the cheesecake is still for sale";

  Reopen("2027-01-07T13:00:00");
  EXPECT_EQ(Global::IsSpecialItem_1_Unlocked.Get(), 1);
  EXPECT_EQ(GameManager::TG(), 0);
}

// Both upgrade screens, reached from the street's level map, lead back to it
// and not into a level, and their green button says so rather than promising play.
TEST_F(KitchenUpgradeTest, TheLevelsButtonLeadsBackToTheLevelMapAndSaysSo) {
  Global::isUpgradeScreenOnBoardingDone.Set(true);  // the level map shows its upgrade buttons from then on
  driver.Stop();
  ResetRun();
  Global::loadLevelSelectionScreen = true;  // the street's scene opens on its level map, as from the city map
  Boot("2027-01-07T12:30:00", true, "City1");
  driver.Wait(1.5);
  ASSERT_EQ(Menu().CurrentStateID(), StateID::LevelSelectionState);
  for (const auto& [door, screen, button] :
       {std::tuple{"KitchenButton", StateID::UpgradeMenuState, "UpgradeLevels"},
        std::tuple{"ExteriorButton", StateID::ExteriorUpgradeState, "ExteriorLevels"}}) {
    SCOPED_TRACE(button);
    Tap(door);
    driver.Wait(0.5);
    ASSERT_EQ(Menu().CurrentStateID(), screen);
    EXPECT_EQ(Text(std::string(button) + "/Label"), "Levels");
    Tap(button);
    driver.Wait(0.5);
    EXPECT_EQ(Menu().CurrentStateID(), StateID::LevelSelectionState);
    EXPECT_EQ(platform::SceneManager::ActiveScene()->name, "City1") << "no level was loaded";
  }
}

TEST_F(KitchenUpgradeTest, AnEmptyDessertStandIsRefilledForItsLevelsPrice) {
  Global::IsSpecialItem_2_Unlocked.Set(1);
  Global::SI_2_Count.Set(0);
  for (int i = 0; i < 3; ++i) BuyLevel(Kind::kProduct, 5);  // maxed: refill 3 gems
  Wallet(0, 5);
  Open(StateID::UpgradeMenuState);
  Tap("UpgradeTab1");
  Tap("UpgCard_P5/RefillButton");
  EXPECT_EQ(Global::SI_2_Count.Get(), 8);
  EXPECT_EQ(GameManager::TG(), 2);
  EXPECT_EQ(driver.Pref("refilledOnceSI2"), "1");
  EXPECT_EQ(driver.Find("UpgCard_P5/RefillButton"), nullptr);
}

// Short of gems for the dessert, the message points the store at gems but
// offers no way there beside it, unlike a card's level.
TEST_F(KitchenUpgradeTest, ADessertShortOfGemsSaysSoWithoutTheStoreButton) {
  struct Case {
    bool unlocked;
    const char* button;
  };
  for (const Case& c : {Case{false, "UpgCard_P5/UnlockButton"}, Case{true, "UpgCard_P5/RefillButton"}}) {
    SCOPED_TRACE(c.button);
    Global::IsSpecialItem_2_Unlocked.Set(c.unlocked ? 1 : 0);
    Global::SI_2_Count.Set(0);
    Wallet(500, 0);
    CitySelectionState::instance()->storeID = 0;
    Open(StateID::UpgradeMenuState);
    Tap("UpgradeTab1");
    Tap(c.button);
    EXPECT_TRUE(PopupSays("notEnoughGems"));
    EXPECT_EQ(CitySelectionState::instance()->storeID, 1);
    EXPECT_FALSE(Visible("UpgradeStoreOkButton"));
    EXPECT_EQ(Global::SI_2_Count.Get(), 0);
    MainMenuState::instance()->DisableTextPopUp();
    Menu().changeState(StateID::LevelSelectionState, false);
    driver.Wait(0.3);
  }
}

// Each street's refill sets its own catalogued flag and reports its own names
// and the stand's level.
TEST_F(KitchenUpgradeTest, ARefillReportsTheStreetsDessertNamesAndSetsItsCataloguedFlag) {
  struct Case {
    int city;
    const char *flag, *name, *longName;
  };
  for (const Case& c :
       {Case{3, "refilledOnceDonuts", "Loc4_Donuts", "special_item.Baker's Street.donuts.during_gameplay"},
        Case{4, "refilledOnceCookies", "Loc5_Cookies", "special_item.Sandwich Street.cookies.during_gameplay"},
        Case{5, "refilledOnceAsianPudding", "Loc6_AsianPudding",
             "special_item.Oriental Street.asian_pudding.during_gameplay"},
        Case{6, "refilledOnceBBQ_KeyLime", "Loc7_BBQKeyLimePie",
             "special_item.BBQ Street.bbq_key_lime_pie.during_gameplay"},
        Case{13, "refilledOnceTresLechesCake", "Loc14_TresLechesCake",
             "special_item.Tapas Street.tres_leches_cake.during_gameplay"},
        Case{15, "refilledOnceRamen_Mochi", "Loc16_RamenMochi",
             "special_item.Ramen Street.ramen_mochi.during_gameplay"},
        Case{16, "refilledOnceTaco_Flan", "Loc17_TacoFlan", "special_item.Taco Street.taco_flan.during_gameplay"}}) {
    const StreetCards* cards = Street::Of(c.city)->Cards();
    ASSERT_TRUE(cards && cards->dessert) << c.city;
    const StreetDessert& dessert = *cards->dessert;
    dessert.stock->Set(0);
    UpgradeManager::productUpgradePerCity[static_cast<std::size_t>(c.city)]
        .productUpgrade[static_cast<std::size_t>(dessert.row)]
        .upgradeLevel = 1;
    Wallet(0, 50);
    Global::cityID = c.city;
    ASSERT_EQ(RefillDessert(dessert, c.city), Spend::kDone) << c.city;
    EXPECT_EQ(Global::itemCurrentUpgradeLevel, 1) << c.city;
    EXPECT_EQ(driver.Pref(c.flag), "1") << c.city;
    EXPECT_EQ(Global::upgradeName, c.name);
    EXPECT_EQ(Global::currencySunkNameForSwrve, c.longName);
  }
  EXPECT_EQ(driver.Pref("refilledOnceBBQKeyLimePie"), "(unset)");
}

// The barbecue oven's card says "Faster" at every level but the first; a card
// without the note never does.
TEST_F(KitchenUpgradeTest, TheOvensFasterNoteShowsAtEveryLevelButTheFirst) {
  Global::cityID = 6;
  Global::BBQMacCheeseUnlock.Set(1);
  Wallet(100000, 500);
  Open(StateID::UpgradeMenuState);
  const std::string oven = "UpgCard_A5";
  for (int level : {0, 1, 2}) {
    SCOPED_TRACE(level);
    ASSERT_EQ(street_rows::StoredLevel(6, ApplianceRow(5)), level);
    EXPECT_EQ(Visible(oven + "/Faster Text"), level != 1);
    if (level != 1) EXPECT_EQ(Text(oven + "/Faster Text/Label"), "Faster!");
    EXPECT_FALSE(Visible("UpgCard_A0/Faster Text"));
    if (level == 2) break;
    Tap(oven + "/BuyButton");
    driver.Wait(0.5);
  }
}

// Short of gems for a street's automatic cooker, the store is told which offer sent the player.
TEST_F(KitchenUpgradeTest, ACookerShortOfGemsNamesItsStreetsOfferToTheStore) {
  for (auto [city, label] : {std::pair{0, "AutoCooker_"}, {2, "AutoCookerTexMex_"}, {6, "AutoOvenBBQ_"}}) {
    const StreetCards* cards = Street::Of(city)->Cards();
    ASSERT_TRUE(cards && cards->cooker) << city;
    cards->cooker->unlocked->Set(true);
    cards->cooker->purchased->Set(false);
    Wallet(0, 0);
    Global::ctaSource.clear();
    EXPECT_EQ(BuyCooker(*cards->cooker, city), Spend::kNoGems) << city;
    EXPECT_EQ(Global::ctaSource, label);
  }
}

// A store written under the barbecue flag's old key hands it on once, so a
// progress reset leaves nothing of it behind.
TEST_F(KitchenUpgradeTest, TheBarbecueRefillFlagsOldKeyIsReadOnceIntoItsCataloguedKey) {
  VX_Data::SetInt("refilledOnceBBQKeyLimePie", 1);
  driver.Wait(0.1);
  Reopen("2027-01-07T13:00:00");
  EXPECT_EQ(driver.Pref("refilledOnceBBQ_KeyLime"), "1");
  EXPECT_EQ(driver.Pref("refilledOnceBBQKeyLimePie"), "(unset)");
  UnloadGlobal::ResetAllPlayerPrefData();
  EXPECT_EQ(driver.Pref("refilledOnceBBQ_KeyLime"), "(unset)");
}

// A purchase counts for the day's upgrade quest of its kind and for the
// lifetime spending goals at once, not only when another screen opens.
TEST_F(KitchenUpgradeTest, APurchaseCountsForTheUpgradeQuestAndTheSpendingGoals) {
  using T = e_QUEST_TYPE;
  using S = e_QUEST_SUB_TYPE;
  VX_Data::SetInt(DailyQuestManager::kEligibleKey, 1);
  Global::isDailyQuestGeneralOnBoardingDone.Set(true);
  const auto quest = [](S kind) {
    DailyQuest q;
    q.mDailyQuestType = T::Upgrades;
    q.mDailyQuestSubType = kind;
    q.m_iTarget = 3;
    q.m_iQuestID = 1;
    q.m_bIsLocked = false;
    q.m_sPlayerPrefToChange = "DailyQuest_upgrade_test";
    DailyQuestManager::list_DailyQuest = {q};
    return &DailyQuestManager::list_DailyQuest[0];
  };
  const auto spentGoal = CustomAchievementsIDs::spend10000CoinsOnUpgrades;
  ASSERT_FALSE(CustomAchievementsManager::customAchievements.empty());
  Global::totalCoinsSpent.Set(9900);
  Wallet(5000, 0);
  Open(StateID::UpgradeMenuState);

  DailyQuest* q = quest(S::Kitchen_Appliances);
  Tap("UpgCard_A1/BuyButton");
  EXPECT_EQ(q->m_iProgression, 1);
  EXPECT_TRUE(CustomAchievementsManager::customAchievements[static_cast<std::size_t>(spentGoal)].isUnlocked);

  // An ingredient does not count for an appliance quest, but for its own kind and as an item.
  driver.Wait(0.5);
  Tap("UpgradeTab1");
  Tap("UpgCard_I1/BuyButton");
  EXPECT_EQ(q->m_iProgression, 1);
  for (auto [kind, card] : {std::pair{S::Kitchen_Ingredents, "UpgCard_I0/BuyButton"},
                            std::pair{S::Kitchen_Items, "UpgCard_I1/BuyButton"}}) {
    q = quest(kind);
    driver.Wait(0.5);
    Tap(card);
    EXPECT_EQ(q->m_iProgression, 1) << card;
  }
  DailyQuestManager::list_DailyQuest.clear();
}

// The back key closes what lies on top of the screen, one press each, before it leaves.
TEST_F(KitchenUpgradeTest, TheBackKeyClosesTheLevelUpAndMessagesBeforeLeaving) {
  Open(StateID::UpgradeMenuState);
  MainMenuState* title = MainMenuState::instance();
  ASSERT_TRUE(title->playerLevelUpScreen);
  kit::ShowWithParent(*title->playerLevelUpScreen, true);
  title->DisplayTextPopUp(true, "-", true, 0);
  driver.Back();
  driver.Wait(0.1);
  EXPECT_FALSE(title->playerLevelUpScreen->ActiveInHierarchy());
  EXPECT_EQ(Current(), StateID::UpgradeMenuState);
  driver.Back();
  driver.Wait(0.1);
  EXPECT_FALSE(title->textPopUp->ActiveInHierarchy());
  EXPECT_EQ(Current(), StateID::UpgradeMenuState);
}

// A holiday sale opened over either upgrade screen is closed by the back key, which leaves the screen where it is.
TEST_F(KitchenUpgradeTest, TheBackKeyClosesAHolidaySaleOverTheUpgradeScreensFirst) {
  ThanksGivingEvent* sales = ThanksGivingEvent::InScene();
  ASSERT_TRUE(sales);
  const struct {
    StateID screen;
    bool oneDay;
  } cases[] = {{StateID::UpgradeMenuState, false}, {StateID::ExteriorUpgradeState, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.screen));
    Open(c.screen);
    ASSERT_EQ(Current(), c.screen);
    c.oneDay ? sales->DisplayCyberMondayPopUp() : sales->DisplayThanksGivingPopUp();
    ASSERT_TRUE(c.oneDay ? sales->CyberMondayShown() : sales->ThanksGivingShown());
    driver.Back();
    driver.Wait(0.1);
    EXPECT_FALSE(sales->ThanksGivingShown() || sales->CyberMondayShown());
    EXPECT_FALSE(Shown(sales->thanksGivingBG)) << "the backdrop goes with its popup";
    EXPECT_EQ(Current(), c.screen) << "the key was spent on the popup";
  }
}

class CookerOfferTest : public UpgradeTest {
 protected:
  void Star(int levels) {
    for (int i = 0; i < levels; ++i) Global::starsAchievedPerLevel[static_cast<std::size_t>(i)] = 1;
  }
};

// At 4:3, 16:9 and 21:9 every card of both tabs lies on the screen and a tap
// on a tab reaches it, on the pasta street and on the barbecue's fifteen cards.
TEST_F(KitchenUpgradeTest, EveryCardAndTabIsOnTheScreenAtEveryShape) {
  for (glm::ivec2 size : {glm::ivec2{960, 720}, glm::ivec2{1280, 720}, glm::ivec2{1680, 720}}) {
    screen_ = size;
    Reopen("2027-01-07T12:00:00");
    for (int city : {0, 6}) {
      SCOPED_TRACE(std::to_string(size.x) + " city " + std::to_string(city));
      Global::cityID = city;
      Open(StateID::UpgradeMenuState);
      for (int tab : {1, 0}) {
        Tap("UpgradeTab" + std::to_string(tab));
        EXPECT_EQ(UpgradeMenuState::categoryID, tab);
        const platform::Node* grid = UpgradeMenuState::instance()->upgradeScreen->Find(
            tab == 0 ? "UpgradeBlock/UpgradePanel/Content/AppliancesGrid"
                     : "UpgradeBlock/UpgradePanel/Content/IngredientsGrid");
        ASSERT_NE(grid, nullptr);
        int shown = 0;
        for (const auto& card : grid->Children()) {
          if (!card->ActiveSelf()) continue;
          ++shown;
          const glm::vec4 r = card->GetComponent<platform::UiRect>()->ScreenRect();
          EXPECT_GE(r.x, 0) << card->name;
          EXPECT_GE(r.y, 0) << card->name;
          EXPECT_LE(r.x + r.z, static_cast<float>(size.x)) << card->name;
          EXPECT_LE(r.y + r.w, static_cast<float>(size.y)) << card->name;
        }
        EXPECT_GE(shown, 5);
      }
      Menu().changeState(StateID::MainMenuState, false);
      driver.Wait(0.3);
    }
  }
}

// Where a card's picture is drawn on the screen: the sprite's drawn part, not its rect.
glm::vec4 DrawnPicture(const platform::Node& card) {
  const platform::Node* node = card.Find("Picture");
  const auto* image = node ? node->GetComponent<platform::UiImage>() : nullptr;
  const auto* rect = node ? node->GetComponent<platform::UiRect>() : nullptr;
  if (!image || !rect) return {};
  const glm::mat4 toScreen = rect->ToScreen();
  glm::vec2 lo{1e9f}, hi{-1e9f};
  for (const platform::UiVertex& v : image->Mesh(rect->LocalBox())) {
    const glm::vec2 p{toScreen * glm::vec4(v.position, 0, 1)};
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return {lo, hi - lo};
}

bool Meet(glm::vec4 a, glm::vec4 b) {
  const float slack = 0.5f;  // rounding of the screen's pixels
  return a.x + a.z > b.x + slack && b.x + b.z > a.x + slack && a.y + a.w > b.y + slack && b.y + b.w > a.y + slack;
}

// Every card of every street, in the languages whose effect lines run longest and in the
// mirrored one, at 4:3 and 16:9: the picture is drawn large, inside the card, clear of the
// title, the effect line, the stars, the experience, the note and the buttons, and none of
// those texts is cut.
TEST_F(KitchenUpgradeTest, EveryCardsPictureIsLargeAndClearOfItsTexts) {
  for (glm::ivec2 size : {glm::ivec2{1024, 768}, glm::ivec2{1280, 720}}) {
    screen_ = size;
    Reopen("2027-01-07T12:00:00");
    for (const char* language : {"German", "Russian", "Hindi", "Arabic"}) {
      Localization::SetLanguage(language);
      int streets = 0;
      for (int city = 0; city < 17; ++city) {
        if (!CardsOf(city)) continue;
        ++streets;
        SCOPED_TRACE(std::string(language) + " " + std::to_string(size.x) + " street " + std::to_string(city));
        Global::cityID = city;
        Open(StateID::UpgradeMenuState);
        for (int tab : {0, 1}) {
          Tap("UpgradeTab" + std::to_string(tab));
          const platform::Node* grid = UpgradeMenuState::instance()->upgradeScreen->Find(
              tab == 0 ? "UpgradeBlock/UpgradePanel/Content/AppliancesGrid"
                       : "UpgradeBlock/UpgradePanel/Content/IngredientsGrid");
          ASSERT_NE(grid, nullptr);
          for (const auto& card : grid->Children()) {
            if (!card->ActiveSelf()) continue;
            SCOPED_TRACE(card->name);
            const glm::vec4 box = card->GetComponent<platform::UiRect>()->ScreenRect();
            const glm::vec4 picture = DrawnPicture(*card);
            EXPECT_GE(picture.x, box.x);
            EXPECT_GE(picture.y, box.y);
            EXPECT_LE(picture.x + picture.z, box.x + box.z);
            EXPECT_LE(picture.y + picture.w, box.y + box.w);
            // A fifth of the card's height or two fifths of its width, whichever the picture's shape reaches.
            EXPECT_TRUE(picture.w >= 0.2f * box.w || picture.z >= 0.4f * box.z)
                << picture.z << " x " << picture.w << " in " << box.z << " x " << box.w;
            for (const char* part : {"Header", "Effect", "Pip0", "Pip1", "Pip2", "Xp", "Note", "BuyButton",
                                     "UnlockButton", "RefillButton"}) {
              const platform::Node* n = card->Find(part);
              if (!n || !n->ActiveInHierarchy()) continue;
              const glm::vec4 r = n->GetComponent<platform::UiRect>()->ScreenRect();
              // The experience badge's digits reach its box's edge: the picture keeps a little air from it.
              const float air = std::string_view(part) == "Xp" ? 3.f : 0.f;
              EXPECT_FALSE(Meet(picture, {r.x - air, r.y, r.z + 2 * air, r.w})) << part;
              EXPECT_GE(r.x, box.x - 0.5f) << part;
              EXPECT_LE(r.x + r.z, box.x + box.z + 0.5f) << part;
            }
            for (const char* text : {"Header/Title", "Effect/Label", "Xp/Label", "Note/Label"}) {
              const platform::Node* n = card->Find(text);
              if (!n || !n->ActiveInHierarchy()) continue;
              auto* label = const_cast<platform::Node*>(n)->GetComponent<platform::UiLabel>();
              EXPECT_FALSE(label->Clipped()) << text << ": " << label->text;
            }
          }
        }
        Menu().changeState(StateID::MainMenuState, false);
        driver.Wait(0.3);
      }
      EXPECT_EQ(streets, 17);  // every street: the five, the noodle house, the diner, the space street, the ramen
                               // bar, the chippy, the Alpine chalet, the tapas bar, the deli, the taco stand, the
                               // waffle parlour, the ice cream parlour and the tea shop
    }
    Localization::SetLanguage("English");
  }
}

TEST_F(CookerOfferTest, ClosingThePopupUnboughtSoundsTheTap) {
  Star(17);
  Open(StateID::UpgradeMenuState);
  ASSERT_TRUE(Visible("CookerPopup/Window"));
  HeardSounds heard;
  Tap("CookerPopup/Window/CloseButton");
  EXPECT_FALSE(Visible("CookerPopup/Window"));
  EXPECT_EQ(heard.Count(SoundState::SFX_BUTTON_TAP), 1);
}

TEST_F(CookerOfferTest, OpensOnlyForAnUnbrokenRunOfStarredLevels) {
  Star(30);
  Global::starsAchievedPerLevel[16] = 0;  // level 17 unstarred: a run of 16
  Open(StateID::UpgradeMenuState);
  EXPECT_FALSE(Global::isAutoCookerUnlockedForPasta.Get());
  EXPECT_FALSE(Visible("CookerPopup/Window"));

  Global::starsAchievedPerLevel[16] = 2;
  Menu().changeState(StateID::LevelSelectionState, false);
  Open(StateID::UpgradeMenuState);
  EXPECT_TRUE(Global::isAutoCookerUnlockedForPasta.Get());
  EXPECT_TRUE(Visible("CookerPopup/Window"));
  EXPECT_TRUE(Visible("CookerCard"));
}

TEST_F(CookerOfferTest, BuyingTakesItsGemsAndTheCookerTakesOverThePans) {
  Star(17);
  Wallet(0, 14);
  Open(StateID::UpgradeMenuState);
  Tap("CookerPopup/Window/Content/BuyButton");
  EXPECT_FALSE(Global::isAutoCookerPurchased.Get());
  EXPECT_EQ(GameManager::TG(), 14);
  EXPECT_TRUE(PopupSays("notEnoughGems"));
  MainMenuState::instance()->DisableTextPopUp();

  Wallet(0, 15);
  driver.Wait(0.5);
  HeardSounds heard;
  const GenerateCollectableCoins* icons = GenerateCollectableCoins::instance();
  ASSERT_TRUE(icons && icons->parentObj);
  const int flying = icons->parentObj->ChildCount();
  Tap("CookerPopup/Window/Content/BuyButton");
  EXPECT_GT(icons->parentObj->ChildCount(), flying) << "its experience flies to the bar";
  EXPECT_TRUE(Global::isAutoCookerPurchased.Get());
  EXPECT_TRUE(Global::isAutoCookerEnabledForPasta.Get());
  EXPECT_EQ(Global::totalGemsSpent.Get(), 15);  // its 100 experience may bring a level's gems back
  // The popup loses its clock at once and closes itself half a second later, silently.
  EXPECT_TRUE(Visible("CookerPopup/Window"));
  EXPECT_FALSE(Visible("CookerPopup/Window/Content/Timer"));
  heard.Forget();
  driver.Wait(0.6);
  EXPECT_FALSE(Visible("CookerPopup/Window"));
  EXPECT_FALSE(heard.Heard(SoundState::SFX_BUTTON_TAP));
  // The pans it works give their cards' places to it while it is on: their capacities are not its own.
  EXPECT_FALSE(Visible("UpgCard_A1"));
  EXPECT_FALSE(Visible("UpgCard_A5"));
  EXPECT_TRUE(Visible("CookerCard"));
  Tap("PlayerLevelUpScreen/Window/Content/CollectButton");  // its experience reached a player level
  driver.Wait(1.5);
  ASSERT_EQ(Current(), StateID::UpgradeMenuState);
  // The owned cooker's switch is free, and its button shows no gem price.
  const int gems = GameManager::TG();
  EXPECT_FALSE(Visible("CookerCard/ToggleButton/Icon"));
  Tap("CookerCard/ToggleButton");
  EXPECT_FALSE(Global::isAutoCookerEnabledForPasta.Get());
  EXPECT_EQ(GameManager::TG(), gems);
  EXPECT_FALSE(Visible("CookerCard/ToggleButton/Icon"));
  EXPECT_TRUE(Visible("UpgCard_A1"));
}

// While the cooker is on, the pans it works hide their cards (what they hold
// and how fast they cook is not the cooker's) and are no reason for the
// appliances tab's mark; switched off, the pans are the player's again.
TEST_F(CookerOfferTest, PansTheCookerWorksGiveWayToItWhileItIsOn) {
  BuyLevel(Kind::kAppliance, 0);
  BuyLevel(Kind::kAppliance, 0);  // the plates are finished, so only the red pans (210) are affordable
  Global::isAutoCookerUnlockedForPasta.Set(true);
  Global::isAutoCookerPurchased.Set(true);
  Wallet(210, 0);
  for (bool on : {true, false}) {
    SCOPED_TRACE(on);
    Global::isAutoCookerEnabledForPasta.Set(on);
    Open(StateID::UpgradeMenuState);
    Tap("UpgradeTab0");
    EXPECT_TRUE(Visible("CookerCard"));
    EXPECT_EQ(Visible("UpgCard_A1"), !on);
    EXPECT_EQ(Visible("UpgCard_A5"), !on);
    EXPECT_TRUE(Visible("UpgCard_A2")) << "the coffee machine is no pan";
    EXPECT_EQ(UpgradeMenuState::availableKitchenItems, on ? 0 : 1);
    EXPECT_EQ(Visible("UpgradeTab0/Badge"), !on);
    Menu().changeState(StateID::LevelSelectionState, false);
    driver.Wait(0.3);
  }
}

TEST_F(CookerOfferTest, TheOfferEndsForGoodWhenItsWindowRunsOutUnbought) {
  Star(17);
  Open(StateID::UpgradeMenuState);
  ASSERT_TRUE(Global::isAutoCookerUnlockedForPasta.Get());
  Reopen("2027-01-09T12:00:00");  // 48 hours on: still open
  Open(StateID::UpgradeMenuState);
  EXPECT_TRUE(Visible("CookerCard"));
  EXPECT_NE(Text("CookerCard/Effect/Label").find("0d:23h:59m"), std::string::npos) << Text("CookerCard/Effect/Label");
  Reopen("2027-01-10T12:00:01");  // past 72 hours
  Open(StateID::UpgradeMenuState);
  driver.Wait(0.3);
  EXPECT_FALSE(Global::isAutoCookerUnlockedForPasta.Get());
  EXPECT_TRUE(Global::isAutoCookerPurchasedTimerEnd.Get());
  EXPECT_FALSE(Visible("CookerCard"));
  Menu().changeState(StateID::LevelSelectionState, false);
  Open(StateID::UpgradeMenuState);
  EXPECT_FALSE(Global::isAutoCookerUnlockedForPasta.Get());
}

}  // namespace
}  // namespace kalvette::testing
