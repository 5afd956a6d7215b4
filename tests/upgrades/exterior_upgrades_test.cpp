// The exterior upgrade screen, by touches: buying starts an install that the
// clock finishes, across a restart too, or gems finish at once; the street
// then shows the item in its new look.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <set>
#include <string>
#include <vector>

#include "map/city_selection_state.h"
#include "platform/scene.h"
#include "platform/ui_canvas.h"
#include "platform/ui_image.h"
#include "platform/ui_image_mesh.h"
#include "platform/ui_label.h"
#include "platform/ui_rect.h"
#include "playtest/street_play.h"
#include "shell/localization_languages.h"
#include "shell/widgets/button.h"
#include "startup/upgrade_manager.h"
#include "state/analytics_context.h"
#include "state/session_state.h"
#include "state/stored_upgrades.h"
#include "upgrades/exterior_upgrade_state.h"
#include "upgrades/upgrade_fixture.h"
#include "upgrades/upgrade_purchase.h"

namespace kalvette::testing {
namespace {

class ExteriorUpgradeTest : public UpgradeTest {};

TEST_F(ExteriorUpgradeTest, AnInstallBoughtBeforeClosingTheGameFinishesOnItsTime) {
  Wallet(0, 0);
  Open(StateID::ExteriorUpgradeState);
  // The speakers' first level is free: the truck's first visit always ends with an install.
  Tap("ExtCard_0");
  Tap("ExtCard_0/Detail/BuyButton");
  ASSERT_TRUE(PastaItem(0).installing);
  EXPECT_NE(driver.Pref(Global::ExteriorRecordKey(0, 0)).find("\"isUpgradeStarted\":true"), std::string::npos);
  EXPECT_TRUE(Visible("ExtCard_0/Detail/Install/FinishButton"));

  Reopen("2027-01-07T12:03:00");  // three of its five minutes later
  Open(StateID::ExteriorUpgradeState);
  driver.Wait(0.5);
  EXPECT_EQ(PastaItem(0).level, 0);
  EXPECT_TRUE(PastaItem(0).installing);

  Reopen("2027-01-07T12:06:00");
  Open(StateID::ExteriorUpgradeState);
  driver.Wait(0.5);
  EXPECT_EQ(PastaItem(0).level, 1);
  EXPECT_FALSE(PastaItem(0).installing);
  EXPECT_EQ(ExtraCustomers(), 1);  // what every level of the street now gets
  Tap("ExtCard_0");
  EXPECT_TRUE(Visible("ExtCard_0/Detail/BuyButton"));  // the next level is on sale again
}

// Coming back straight into the street (the game reopened on it) finishes an
// install whose time ran out meanwhile, before the next level is played.
TEST_F(ExteriorUpgradeTest, AnInstallWhoseTimeRanOutFinishesWhenItsStreetIsEntered) {
  Wallet(0, 0);
  Open(StateID::ExteriorUpgradeState);
  Tap("ExtCard_0");
  Tap("ExtCard_0/Detail/BuyButton");
  ASSERT_TRUE(PastaItem(0).installing);
  Global::cityID = 0;
  Reopen("2027-01-07T12:06:00", "City1");
  Global::cityID = 0;
  driver.Wait(0.5);
  EXPECT_EQ(PastaItem(0).level, 1);
  EXPECT_FALSE(PastaItem(0).installing);
}

TEST_F(ExteriorUpgradeTest, GemsFinishARunningInstallAtOnce) {
  Wallet(320, 2);
  Open(StateID::ExteriorUpgradeState);
  Tap("ExtCard_1");
  Tap("ExtCard_1/Detail/BuyButton");  // the awning: 320 coins, five minutes
  ASSERT_TRUE(PastaItem(1).installing);
  EXPECT_EQ(GameManager::TC(), 0);
  driver.Wait(0.5);
  Tap("ExtCard_1/Detail/Install/FinishButton");  // two gems
  EXPECT_EQ(PastaItem(1).level, 1);
  EXPECT_FALSE(PastaItem(1).installing);
  EXPECT_EQ(GameManager::TG(), 0);
  EXPECT_NE(driver.Pref(Global::ExteriorRecordKey(0, 1)).find("\"upgradeLevel\":1"), std::string::npos);
}

TEST_F(ExteriorUpgradeTest, ShortOfMoneyNothingStartsOrFinishes) {
  Wallet(319, 5);
  Open(StateID::ExteriorUpgradeState);
  Tap("ExtCard_1");
  Tap("ExtCard_1/Detail/BuyButton");
  EXPECT_FALSE(PastaItem(1).installing);
  EXPECT_EQ(GameManager::TC(), 319);
  EXPECT_TRUE(PopupSays("notEnoughCoins"));
  MainMenuState::instance()->DisableTextPopUp();

  Wallet(320, 1);
  driver.Wait(0.5);
  Tap("ExtCard_1/Detail/BuyButton");
  ASSERT_TRUE(PastaItem(1).installing);
  driver.Wait(0.5);
  Tap("ExtCard_1/Detail/Install/FinishButton");
  EXPECT_TRUE(PastaItem(1).installing);
  EXPECT_EQ(GameManager::TG(), 1);
  EXPECT_TRUE(PopupSays("notEnoughGems"));
}

TEST_F(ExteriorUpgradeTest, TheShortageMessagesStoreButtonOpensTheStoreOnTheShortTab) {
  Wallet(319, 5);
  Open(StateID::ExteriorUpgradeState);
  Tap("ExtCard_1");
  Tap("ExtCard_1/Detail/BuyButton");
  ASSERT_TRUE(PopupSays("notEnoughCoins"));
  Tap("ExteriorStoreOkButton");
  driver.Wait(0.5);
  EXPECT_EQ(Current(), StateID::StoreMenuState);
  EXPECT_EQ(CitySelectionState::instance()->storeID, 0);
  EXPECT_FALSE(Visible("ExteriorStoreOkButton"));
  EXPECT_FALSE(PopupSays("notEnoughCoins")) << "the message closes with the way to the store";
  EXPECT_EQ(GameManager::TC(), 319);
}

TEST_F(ExteriorUpgradeTest, ADoubleTapStartsOneInstall) {
  Wallet(5000, 50);
  Open(StateID::ExteriorUpgradeState);
  Tap("ExtCard_1");
  Tap("ExtCard_1/Detail/BuyButton");
  // The same finger bouncing onto the button that took its place.
  ASSERT_TRUE(driver.TapAtOnce("ExtCard_1/Detail/Install/FinishButton", nullptr));
  EXPECT_TRUE(PastaItem(1).installing);
  EXPECT_EQ(GameManager::TC(), 5000 - 320);
  EXPECT_EQ(GameManager::TG(), 50);
}

// Items sharing a name are told apart in the spend reports by their number in
// card order; a shortage names the plain item.
TEST_F(ExteriorUpgradeTest, TheReportsNameEachItemByItsNumberAmongItsNamesakes) {
  auto& rows = UpgradeManager::exteriorUpgradePerCity.at(0).interiorUpgrade;
  ASSERT_GE(rows.size(), 5u);
  for (auto [i, name] : {std::pair{0, "table"}, {1, "table"}, {2, "lamp"}, {3, "table"}}) rows[i].name = name;
  const std::vector<std::string> aliases = ExteriorAliases(0);
  EXPECT_EQ(std::vector<std::string>(aliases.begin(), aliases.begin() + 5),
            (std::vector<std::string>{"table1", "table2", "lamp", "table3", "stringLights"}));

  Wallet(319, 0);
  Open(StateID::ExteriorUpgradeState);
  Tap("ExtCard_1");
  Tap("ExtCard_1/Detail/BuyButton");
  EXPECT_EQ(Global::upgradeName, "table");
  EXPECT_EQ(Global::nextAction, "UpgradeAttemptedFailed_NoFunds");
  MainMenuState::instance()->DisableTextPopUp();

  Wallet(320, 2);
  driver.Wait(0.5);
  Tap("ExtCard_1/Detail/BuyButton");
  ASSERT_TRUE(PastaItem(1).installing);
  EXPECT_EQ(Global::upgradeName, "Loc1_table2_Lev1");
  EXPECT_EQ(Global::currencySunkNameForSwrve, "upgrade.Pasta Street.external.table2.level_01");
  driver.Wait(0.5);
  Tap("ExtCard_1/Detail/Install/FinishButton");
  EXPECT_EQ(Global::upgradeName, "Loc1_table2_Lev1");
  EXPECT_EQ(Global::currencySunkNameForSwrve, "upgrade.Pasta Street.external.speed_up.table2.level_01");
}

// A level-up that opens the next street, earned on the truck's screen with nothing announcing it, shows
// its popup over the screen at once; once collected the cards take taps again. Before, every card and
// the way back ignored taps until the popup turned up on the map.
TEST_F(ExteriorUpgradeTest, ALevelUpThatOpensAStreetShowsOverTheTruckAndFreesItsCards) {
  Wallet(5000, 50);
  Open(StateID::ExteriorUpgradeState);
  PlayerExperience::SetPL(Global::unlockCityExperienceLevel[1]);
  Global::citiesUnlocked[1] = false;
  Global::isPlayerLevelUp.Set(true);
  driver.Wait(0.6);
  MainMenuState& title = *MainMenuState::instance();
  ASSERT_TRUE(title.newCityUnlockLevelUpScreen->ActiveInHierarchy()) << driver.Tree();
  Tap("CollectButton");
  driver.Wait(0.5);
  EXPECT_FALSE(Global::isPlayerLevelUp.Get());
  EXPECT_EQ(Current(), StateID::ExteriorUpgradeState);
  Tap("ExtCard_1");
  Tap("ExtCard_1/Detail/BuyButton");
  EXPECT_TRUE(PastaItem(1).installing) << "the card answers once the popup is collected";
}

// A level-up that must wait (here behind the daily reward) holds no tap while its popup is not in view:
// the cards and the way back work, and the popup shows on top once nothing holds it.
TEST_F(ExteriorUpgradeTest, AWaitingLevelUpHoldsNoTapUntilItsPopupIsInView) {
  Wallet(5000, 50);
  Open(StateID::ExteriorUpgradeState);
  Global::isShowingDailyReward = true;
  Global::isPlayerLevelUp.Set(true);
  driver.Wait(0.6);
  MainMenuState& title = *MainMenuState::instance();
  EXPECT_FALSE(title.playerLevelUpScreen->ActiveInHierarchy());
  EXPECT_FALSE(title.newCityUnlockLevelUpScreen->ActiveInHierarchy());
  Tap("ExtCard_1");
  Tap("ExtCard_1/Detail/BuyButton");
  EXPECT_TRUE(PastaItem(1).installing) << "a popup not on show must not hold the card";
  Global::isShowingDailyReward = false;
  driver.Wait(0.6);
  EXPECT_TRUE(title.playerLevelUpScreen->ActiveInHierarchy() || title.newCityUnlockLevelUpScreen->ActiveInHierarchy())
      << driver.Tree();
  Tap("CollectButton");
  driver.Wait(0.5);
  EXPECT_FALSE(Global::isPlayerLevelUp.Get());
}

// Where a label's words stand on screen (y down): its text's extent, aligned in its box as it draws.
glm::vec4 WordsOnScreen(platform::UiLabel& label) {
  const glm::vec4 box = label.node().GetComponent<platform::UiRect>()->ScreenRect();
  const auto* canvas = label.node().GetComponentInParent<platform::UiCanvas>();
  const glm::vec2 size = label.TextSize() * (canvas ? canvas->Scale() : 1.f);
  const glm::vec2 along = platform::AlignFactor(label.style.alignment);
  return {box.x + (box.z - size.x) * along.x, box.y + (box.w - size.y) * along.y, size.x, size.y};
}

// Every street's chosen card, at each item's first levels, shows its name and what the next level does
// whole, one under the other and both above the buy button and its gem price: a second line of the
// effect went behind the button, or onto its rim, and a shorter name box cut the Arabic names.
// Every item's card shows a picture that can be made out, the string of lights that runs across the street
// included: what the card draws of it stands at least a third of the picture's room high.
TEST_F(ExteriorUpgradeTest, EveryCardsPictureCanBeMadeOut) {
  Wallet(0, 0);
  Open(StateID::ExteriorUpgradeState);
  const auto& rows = UpgradeManager::exteriorUpgradePerCity[0].interiorUpgrade;
  ASSERT_FALSE(rows.empty());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].name);
    const platform::Node* node = driver.Find(fmt::format("ExtCard_{}/Picture", i));
    ASSERT_TRUE(node && node->ActiveInHierarchy());
    const auto* image = node->GetComponent<platform::UiImage>();
    const auto* rect = node->GetComponent<platform::UiRect>();
    ASSERT_TRUE(image && image->sprite && rect);
    const platform::UiBox room = rect->LocalBox();
    const platform::UiQuad drawn = platform::SpriteQuad(image->sprite.get(), room, true);
    EXPECT_GE(drawn.max.y - drawn.min.y, room.size.y / 3) << "a sliver of a picture";
  }
}

TEST_F(ExteriorUpgradeTest, TheChosenCardsNameAndEffectStandWholeAboveItsBuyButton) {
  Wallet(90000, 900);
  const auto labelAt = [this](const std::string& path) -> platform::UiLabel* {
    const platform::Node* node = driver.Find(path);
    return node && node->ActiveInHierarchy() ? const_cast<platform::Node*>(node)->GetComponent<platform::UiLabel>()
                                             : nullptr;
  };
  const auto rectAt = [this](const std::string& path) {
    const platform::Node* node = driver.Find(path);
    return node && node->ActiveInHierarchy() ? node->GetComponent<platform::UiRect>()->ScreenRect() : glm::vec4{0};
  };
  const int streets = static_cast<int>(UpgradeManager::exteriorUpgradePerCity.size());
  for (const char* language : {"English", "Arabic", "German", "Russian", "Chinese"}) {
    Localization::SetLanguage(language);
    int cards = 0;
    for (int city = 0; city < streets; ++city) {
      auto& rows = UpgradeManager::exteriorUpgradePerCity[static_cast<std::size_t>(city)].interiorUpgrade;
      for (int level = 0; level < 3; ++level) {
        for (InteriorUpgrade& row : rows) row.upgradeLevel = std::min(level, row.maxUpgradeLevel);
        Open(StateID::CitySelectionState);
        Global::cityID = city;
        Open(StateID::ExteriorUpgradeState);
        for (int card = 0; card < static_cast<int>(rows.size()); ++card) {
          const std::string path = "ExtCard_" + std::to_string(card);
          if (!driver.Find(path)) continue;
          Tap(path);
          driver.Wait(0.1);
          platform::UiLabel* name = labelAt(path + "/Detail/Name/Label");
          platform::UiLabel* effect = labelAt(path + "/Detail/Effect/Label");
          if (!name || !effect) continue;
          ++cards;
          const glm::vec4 n = WordsOnScreen(*name), e = WordsOnScreen(*effect);
          // The top of the button's frame, whose rim is drawn, or of the gem price where that stands higher.
          const glm::vec4 buy = rectAt(path + "/Detail/BuyButton");
          float under = buy.w > 0 ? buy.y : 1e9f;
          if (const glm::vec4 gem = rectAt(path + "/Detail/BuyButton/GemPart"); gem.w > 0)
            under = std::min(under, gem.y);
          const bool whole = !name->Clipped() && !effect->Clipped();
          // Beside the item's picture and inside the card's drawn rim, the words touch neither.
          const glm::vec4 picture = rectAt(path + "/Picture"), frame = rectAt(path);
          const bool clear = e.x >= picture.x + picture.z + 4 && e.x + e.z <= frame.x + frame.z - 12;
          EXPECT_TRUE(clear) << fmt::format(
              "{} street {} level {} card {}: \"{}\" {:.0f}..{:.0f}, picture ends {:.0f}, card {:.0f}", language, city,
              level, card, effect->text, e.x, e.x + e.z, picture.x + picture.z, frame.x + frame.z);
          const bool apart = n.y + n.w <= e.y + 0.5f && e.y + e.w <= under + 0.5f;
          EXPECT_TRUE(whole && apart) << fmt::format(
              "{} street {} level {} card {}: \"{}\" ({:.0f}..{:.0f} at {:.0f}) over \"{}\" ({:.0f}..{:.0f} at "
              "{:.0f}), "
              "button from {:.0f}{}{}",
              language, city, level, card, name->text, n.y, n.y + n.w, name->UsedSize(), effect->text, e.y, e.y + e.w,
              effect->UsedSize(), under, name->Clipped() ? ", name clipped" : "",
              effect->Clipped() ? ", effect clipped" : "");
        }
      }
    }
    EXPECT_GT(cards, 100) << language;
  }
  Localization::SetLanguage("English");
}

// A count takes its language's plural form on the card: the speakers' next level brings one guest more.
// Where a label's words stand on screen, through every scale over it (the card strip shrinks on a
// narrow screen).
glm::vec4 InkOnScreen(platform::UiLabel& label) {
  const auto* rect = label.node().GetComponent<platform::UiRect>();
  const glm::vec4 box = rect->ScreenRect();
  const float scale = box.z / std::max(rect->LocalBox().size.x, 1.f);
  const glm::vec2 size = label.TextSize() * scale;
  const glm::vec2 along = platform::AlignFactor(label.style.alignment);
  return {box.x + (box.z - size.x) * along.x, box.y + (box.w - size.y) * along.y, size.x, size.y};
}

// A narrow card's price stands inside the card's drawn rim beside its coin, four digits too ("2140" ran
// onto the edge), in every language and on a 4:3, a 16:9 and a 21:9 screen; every street's prices once.
TEST_F(ExteriorUpgradeTest, EveryNarrowCardsPriceStandsInsideItsCard) {
  Wallet(0, 0);
  const int streets = static_cast<int>(UpgradeManager::exteriorUpgradePerCity.size());
  for (const glm::ivec2 shape : {glm::ivec2{1280, 720}, glm::ivec2{1024, 768}, glm::ivec2{1680, 720}}) {
    if (shape != screen_) {
      screen_ = shape;
      Reopen("2027-01-07T12:00:00");
    }
    for (const std::string_view language : kLanguageNames) {
      Localization::SetLanguage(std::string(language));
      const int last = language == "English" && shape.x == 1280 ? streets : 1;
      for (int city = 0; city < last; ++city) {
        Open(StateID::CitySelectionState);
        Global::cityID = city;
        Open(StateID::ExteriorUpgradeState);
        // One card chosen: the others are at their narrowest.
        if (!driver.Find("ExtCard_2")) continue;
        Tap("ExtCard_2");
        driver.Wait(0.1);
        for (int card = 0; card < UpgradeManager::kExteriorItems; ++card) {
          const std::string path = fmt::format("ExtCard_{}", card);
          const platform::Node* label = driver.Find(path + "/Status/Label");
          if (!label || !label->ActiveInHierarchy()) continue;
          auto& words = *const_cast<platform::Node*>(label)->GetComponent<platform::UiLabel>();
          if (words.text.empty()) continue;
          const glm::vec4 ink = InkOnScreen(words);
          const glm::vec4 frame = driver.Find(path)->GetComponent<platform::UiRect>()->ScreenRect();
          const float rim = 8 * frame.z / 80;  // the card's outline and its rounded foot, drawn at its size
          EXPECT_TRUE(ink.x >= frame.x + rim && ink.x + ink.z <= frame.x + frame.z - rim) << fmt::format(
              "{}x{} {} street {} card {}: \"{}\" {:.0f}..{:.0f} on a card {:.0f}..{:.0f}", shape.x, shape.y, language,
              city, card, words.text, ink.x, ink.x + ink.z, frame.x, frame.x + frame.z);
        }
      }
    }
  }
  Localization::SetLanguage("English");
}

// What of a picture is drawn, on screen: its trimmed part, through every scale over it.
glm::vec4 DrawnOnScreen(const platform::Node& node) {
  const auto* rect = node.GetComponent<platform::UiRect>();
  const auto* image = node.GetComponent<platform::UiImage>();
  const platform::UiQuad drawn = platform::SpriteQuad(image->sprite.get(), rect->LocalBox(), image->preserveAspect);
  const glm::mat4 toScreen = rect->ToScreen();
  const glm::vec2 a = glm::vec2(toScreen * glm::vec4(drawn.min, 0, 1));
  const glm::vec2 b = glm::vec2(toScreen * glm::vec4(drawn.max, 0, 1));
  const glm::vec2 from = glm::min(a, b), to = glm::max(a, b);
  return {from.x, from.y, to.x - from.x, to.y - from.y};
}

// Whether a picture's drawn box and a button's face meet. The face is round at its ends, so a tenth of its
// height is taken off all round: a box's corner there meets nothing drawn.
bool UnderButton(const glm::vec4& drawn, glm::vec4 face) {
  const float round = face.w / 10;
  face += glm::vec4(round, round, -2 * round, -2 * round);
  return drawn.x < face.x + face.z && face.x < drawn.x + drawn.z && drawn.y < face.y + face.w &&
         face.y < drawn.y + drawn.w;
}

// Every bought item of every street stands wholly on the screen on a 4:3, a 16:9 and a 21:9 screen, and
// one that the buttons leave clear on the 16:9 screen the street is drawn for stays clear on the others:
// covering a 21:9 screen, the street's top went under the kitchen and levels buttons, and covering a 4:3
// one, its items at either end were cut off.
TEST_F(ExteriorUpgradeTest, EveryItemOfEveryStreetStandsInViewClearOfTheButtons) {
  Wallet(0, 0);
  std::set<std::string> coveredAsDrawn;  // "street/item" under a button on the 16:9 screen
  for (const glm::ivec2 shape : {glm::ivec2{1280, 720}, glm::ivec2{1024, 768}, glm::ivec2{2560, 1080}}) {
    if (shape != screen_) {
      screen_ = shape;
      Reopen("2027-01-07T12:00:00");
    }
    for (const int city : playtest::KitchenStreets()) {
      auto& rows = UpgradeManager::exteriorUpgradePerCity[static_cast<std::size_t>(city)].interiorUpgrade;
      for (InteriorUpgrade& row : rows) row.upgradeLevel = row.maxUpgradeLevel;
      Open(StateID::CitySelectionState);
      Global::cityID = city;
      Open(StateID::ExteriorUpgradeState);
      driver.Wait(1);  // the items have popped in
      std::vector<std::pair<std::string, glm::vec4>> buttons;
      for (const char* name : {"ExteriorBack", "ExteriorKitchen", "ExteriorLevels"}) {
        const platform::Node* button = driver.Find(name);
        ASSERT_TRUE(button && button->ActiveInHierarchy()) << name;
        buttons.emplace_back(name, button->GetComponent<platform::UiRect>()->ScreenRect());
      }
      int items = 0;
      for (const InteriorUpgrade& row : rows) {
        const platform::Node* item = driver.Find("Street_" + row.name);
        ASSERT_TRUE(item && item->ActiveInHierarchy()) << "street " << city << ": " << row.name;
        ++items;
        const glm::vec4 at = DrawnOnScreen(*item);
        const std::string where = fmt::format("{}x{} street {} {} at {:.0f},{:.0f} size {:.0f}x{:.0f}", shape.x,
                                              shape.y, city, row.name, at.x, at.y, at.z, at.w);
        EXPECT_TRUE(at.x >= -0.5f && at.y >= -0.5f && at.x + at.z <= static_cast<float>(shape.x) + 0.5f &&
                    at.y + at.w <= static_cast<float>(shape.y) + 0.5f)
            << where << " runs off the screen";
        const std::string key = fmt::format("{}/{}", city, row.name);
        for (const auto& [name, box] : buttons) {
          if (shape == glm::ivec2{1280, 720}) {
            if (UnderButton(at, box)) coveredAsDrawn.insert(key);
          } else if (!coveredAsDrawn.contains(key)) {
            EXPECT_FALSE(UnderButton(at, box)) << where << " is under " << name;
          }
        }
      }
      EXPECT_EQ(items, static_cast<int>(rows.size()));
    }
  }
}

TEST_F(ExteriorUpgradeTest, TheCardSaysOneCustomerInTheSingular) {
  struct Case {
    const char* language;
    const char* says;
  };
  for (const Case& c : {Case{"English", "+1 customer a level"}, Case{"Russian", "+1 гость за уровень"},
                        Case{"Arabic", "+زبون واحد في كل مستوى"}}) {
    SCOPED_TRACE(c.language);
    Localization::SetLanguage(c.language);
    Open(StateID::ExteriorUpgradeState);
    Tap("ExtCard_0");
    EXPECT_NE(Text("ExtCard_0/Detail/Effect/Label").find(c.says), std::string::npos) << driver.Tree();
    driver.Stop();
    ResetRun();
    std::filesystem::remove_all(profile_);
    Boot("2027-01-07T12:00:00");  // a fresh profile for the next language
  }
  Localization::SetLanguage("English");
}

// The info button of the chosen item opens what it gives: the street's four bonuses as they stand, and
// behind each in gold what they become with the item's next level. The back key closes it first.
TEST_F(ExteriorUpgradeTest, TheInfoPopupShowsTheFourBonusesNowAndAfterTheNextLevelAndBackClosesIt) {
  Wallet(0, 0);
  Open(StateID::ExteriorUpgradeState);
  Tap("ExtCard_1");
  Tap("ExtCard_1/Detail/InfoButton");
  driver.Wait(0.4);
  ASSERT_TRUE(Visible("ItemInfoPopUp/Window")) << driver.Tree();
  // A bar at nothing draws no fill, so the fills are read from the popup itself.
  ExteriorUpgradeState* screen = ExteriorUpgradeState::instance();
  ASSERT_TRUE(screen && screen->itemInfoPopUp);
  auto fill = [&](int bar, const char* which) {
    platform::Node* row = screen->itemInfoPopUp->FindDeep("Bonus" + std::to_string(bar));
    platform::Node* n = row ? row->FindDeep(which) : nullptr;
    const auto* image = n ? n->GetComponent<platform::UiImage>() : nullptr;
    return image ? image->fillAmount : -1.f;
  };
  bool anyRises = false;
  for (int bar = 0; bar < 4; ++bar) {
    SCOPED_TRACE(bar);
    ASSERT_GE(fill(bar, "Fill"), 0.f) << "every bar shows the present figure";
    EXPECT_GE(fill(bar, "NextFill"), fill(bar, "Fill")) << "a level more never gives less";
    anyRises = anyRises || fill(bar, "NextFill") > fill(bar, "Fill");
  }
  EXPECT_TRUE(anyRises) << "the awning's next level adds to one bonus at least";

  driver.Back();
  driver.Frames(2);
  EXPECT_FALSE(Visible("ItemInfoPopUp/Window"));
  EXPECT_EQ(screen->itemSelected, 1) << "the back key closed the popup only";
  EXPECT_EQ(Current(), StateID::ExteriorUpgradeState);
  Tap("ExtCard_1/Detail/InfoButton");
  driver.Wait(0.4);
  Tap("ItemInfoPopUp/Window/CloseButton");
  EXPECT_FALSE(Visible("ItemInfoPopUp/Window"));
}

// A tapped card opens with its buy button under the finger, with no card open or one open on its left,
// so the next tap on the same spot buys.
TEST_F(ExteriorUpgradeTest, ACardOpensWithItsBuyButtonUnderTheFinger) {
  Wallet(100000, 5);
  Open(StateID::ExteriorUpgradeState);
  driver.Wait(0.5);  // past the guard against a finger left on the screen as it opens
  for (int before : {-1, 1}) {
    for (int card = before + 1; driver.Find(fmt::format("ExtCard_{}", card)); ++card) {
      if (before == card) continue;
      SCOPED_TRACE(fmt::format("card {} opened after card {}", card, before));
      if (before >= 0) Tap(fmt::format("ExtCard_{}", before));
      std::string error;
      const auto finger = driver.Centre(fmt::format("ExtCard_{}", card), &error);
      ASSERT_TRUE(finger) << error;
      driver.TouchAt(*finger, true);
      driver.Frames(1);
      driver.TouchAt(*finger, false);
      driver.Frames(2);
      const platform::Node* buy = driver.Find(fmt::format("ExtCard_{}/Detail/BuyButton", card));
      ASSERT_NE(buy, nullptr);
      const glm::vec4 r = buy->GetComponent<platform::UiRect>()->ScreenRect();
      EXPECT_TRUE(finger->x >= r.x && finger->x <= r.x + r.z) << finger->x << " is off " << r.x << ".." << r.x + r.z;
    }
  }
  // One spot tapped twice opens a card and buys its next level.
  const auto finger = driver.Centre("ExtCard_6", nullptr);
  ASSERT_TRUE(finger);
  const int coins = GameManager::TC();
  for (int tap = 0; tap < 2; ++tap) {
    driver.TouchAt(*finger, true);
    driver.Frames(1);
    driver.TouchAt(*finger, false);
    driver.Wait(0.5);
  }
  EXPECT_LT(GameManager::TC(), coins);
  EXPECT_TRUE(PastaItem(6).installing);
}

}  // namespace
}  // namespace kalvette::testing
