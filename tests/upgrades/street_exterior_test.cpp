// Every street's exterior, as the exterior screen dresses it: each item the
// balance document sells has its place on the street, a picture at every
// level and a title in every language; and an item bought through touches is
// paid once, stored, and stands on that street in its new look.

#include <gtest/gtest.h>

#include <string>

#include "kitchen/street.h"
#include "kitchen/street_exterior.h"
#include "platform/resources.h"
#include "platform/ui_image.h"
#include "playtest/street_play.h"
#include "shell/localization_languages.h"
#include "shell/widgets/sprites.h"
#include "startup/game_bundles.h"
#include "startup/upgrade_manager.h"
#include "state/stored_upgrades.h"
#include "upgrades/upgrade_fixture.h"

namespace kalvette::testing {
namespace {

class StreetExteriorTest : public UpgradeTest {
 protected:
  // The street's art as the game reads it: shipped, or the bundle it downloads.
  static std::shared_ptr<platform::SpriteSheet> ArtOf(int city, const StreetExterior& look) {
    if (!Game::HasBundle(city)) return kit::BundleSheet(look.art);
    auto baked = platform::Resources::Find("bundles/streets/" + Game::StreetArtName(city) + ".kvb");
    if (!baked) return nullptr;
    std::string why;
    return platform::SpriteSheet::Load(baked->string(), &why);
  }
  void BuyAndFinish(int city, int item, const std::string& name, int coins);
};

// One case a street with a kitchen: every one of them is dressed.
class EveryStreetExterior : public StreetExteriorTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryStreetExterior, EachItemHasItsPlacePicturesAndTitles) {
  const int city = GetParam();
  const Street* street = Street::Of(city);
  ASSERT_TRUE(street);
  const StreetExterior* look = street->Exterior();
  ASSERT_TRUE(look) << "a street with a kitchen has its exterior";
  const auto& rows = UpgradeManager::exteriorUpgradePerCity.at(static_cast<std::size_t>(city)).interiorUpgrade;
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.size(), look->spots.size()) << "a spot for every item, and no spot without one";
  const auto art = ArtOf(city, *look);
  ASSERT_TRUE(art) << look->art;
  EXPECT_TRUE(art->Find(look->backdrop)) << look->backdrop;
  EXPECT_TRUE(kit::FindSprite(look->truck)) << look->truck;
  for (const InteriorUpgrade& row : rows) {
    EXPECT_TRUE(look->SpotOf(row.name)) << row.name << " has no place on the street";
    for (int level = 0; level <= row.maxUpgradeLevel; ++level) {
      const auto picture = art->Find(look->Picture(row.name, level));
      EXPECT_TRUE(picture) << look->Picture(row.name, level);
      const ExteriorSpot* spot = look->SpotOf(row.name);
      if (!picture || !spot) continue;
      // What is drawn of the item stands wholly on the street's 1280 x 720 picture, which a 16:9 screen
      // shows whole: an item past its edge is cut by the window's.
      const glm::vec2 corner = spot->at - glm::vec2(spot->pivot.x, 1 - spot->pivot.y) * picture->size;
      const glm::vec2 from = corner + picture->trimOffset, to = from + picture->trimSize;
      EXPECT_TRUE(from.x >= 0 && from.y >= 0 && to.x <= 1280 && to.y <= 720)
          << look->Picture(row.name, level) << " drawn over " << from.x << ".." << to.x << " x " << from.y << ".."
          << to.y;
    }
    for (std::string_view language : kLanguageNames) {
      Localization::SetLanguage(language);
      const std::string title = Localization::Get(look->TitleKey(row.name));
      EXPECT_FALSE(title.empty() || title == look->TitleKey(row.name)) << row.name << " in " << language;
    }
  }
  Localization::SetLanguage("English");
}

INSTANTIATE_TEST_SUITE_P(Streets, EveryStreetExterior, ::testing::ValuesIn(playtest::KitchenStreets()),
                         [](const ::testing::TestParamInfo<int>& info) { return "city" + std::to_string(info.param); });

// Buys an item through touches: the price comes off once, the install is stored, and once two gems
// finish it the item stands on its street in its level's look.
void StreetExteriorTest::BuyAndFinish(int city, int item, const std::string& name, int coins) {
  Global::cityID = city;
  Wallet(coins + 100, 10);
  Open(StateID::ExteriorUpgradeState);
  const std::string card = "ExtCard_" + std::to_string(item);
  Tap(card);
  Tap(card + "/Detail/BuyButton");
  ASSERT_TRUE(driver.TapAtOnce(card + "/Detail/Install/FinishButton", nullptr));  // a bounce buys nothing more
  EXPECT_EQ(GameManager::TC(), 100);
  EXPECT_EQ(GameManager::TG(), 10);
  EXPECT_NE(driver.Pref(Global::ExteriorRecordKey(city, item)).find("\"isUpgradeStarted\":true"), std::string::npos);
  driver.Wait(0.5);
  Tap(card + "/Detail/Install/FinishButton");
  driver.Wait(0.5);
  EXPECT_EQ(UpgradeManager::Exterior(city, item)->upgradeLevel, 1);
  EXPECT_EQ(GameManager::TG(), 10 - UpgradeManager::Exterior(city, item)->speedUpCostGems.at(1));
  EXPECT_NE(driver.Pref(Global::ExteriorRecordKey(city, item)).find("\"upgradeLevel\":1"), std::string::npos);
  const platform::Node* standing = driver.Find("Street_" + name);
  ASSERT_TRUE(standing) << driver.Tree();
  const auto* image = standing->GetComponent<platform::UiImage>();
  ASSERT_TRUE(image && image->sprite);
  EXPECT_EQ(image->sprite->name, Street::Of(city)->Exterior()->Picture(name, 1));
}

TEST_F(StreetExteriorTest, ThePizzaNeonSignBoughtByTouchesIsPaidOnceStoredAndLitOnTheStreet) {
  BuyAndFinish(1, 9, "neonSign", 645);
}

TEST_F(StreetExteriorTest, TheBarbecueCowboyHatBoughtByTouchesIsPaidOnceStoredAndStandsInTheYard) {
  BuyAndFinish(6, 11, "cowboyHat", 1125);
}

// The pizza street's neon sign at its top level counts as a purchase worth 4000 coins.
TEST_F(StreetExteriorTest, ThePizzaNeonSignsTopLevelCostsFourThousandCoins) {
  InteriorUpgrade* sign = UpgradeManager::Exterior(1, 9);
  ASSERT_TRUE(sign);
  EXPECT_EQ(sign->name, "neonSign");
  sign->upgradeLevel = 2;
  const auto price = UpgradeManager::NextExteriorPrice(1, 9);
  ASSERT_TRUE(price);
  EXPECT_EQ(price->coins, 4000);
  sign->upgradeLevel = 0;
}

}  // namespace
}  // namespace kalvette::testing
