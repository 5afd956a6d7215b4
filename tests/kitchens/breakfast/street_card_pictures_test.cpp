// The kitchen upgrade cards of the diner and the space street show their own
// art: both name their plates "plate_" and a level, as another street's art
// does, and the street's own picture must win.

#include <gtest/gtest.h>

#include <string>

#include "kitchen/street.h"
#include "kitchens/breakfast/breakfast_kitchen_manager.h"
#include "kitchens/space/space_kitchen_manager.h"
#include "platform/resources.h"
#include "platform/sprite.h"
#include "platform/ui_image.h"
#include "shell/widgets/sprites.h"
#include "startup/game_bundles.h"
#include "upgrades/upgrade_fixture.h"
#include "upgrades/upgrade_menu_state.h"

namespace kalvette::testing {
namespace {

class StreetCardPictures : public UpgradeTest {
 protected:
  // The street's art as a finished download hands it over.
  static std::shared_ptr<platform::SpriteSheet> Downloaded(int city) {
    auto baked = platform::Resources::Find("bundles/streets/" + Game::StreetArtName(city) + ".kvb");
    if (!baked) return nullptr;
    std::string why;
    auto sheet = platform::SpriteSheet::Load(baked->string(), &why);
    kit::UseDownloadedSheet(Street::At(city).KitchenArt(), sheet);
    return sheet;
  }
  const platform::Sprite* Picture(const std::string& card) {
    const platform::Node* n = driver.Find(card + "/Picture");
    const auto* image = n ? n->GetComponent<platform::UiImage>() : nullptr;
    return image ? image->sprite.get() : nullptr;
  }
};

TEST_F(StreetCardPictures, ThePlatesCardShowsTheStreetsOwnPlate) {
  struct Case {
    int city;
    int plateRow;
  };
  for (const Case c : {Case{7, BreakfastKitchenManager::plateCounter}, Case{14, SpaceStreetKitchenManager::plateCounter}}) {
    SCOPED_TRACE("street " + std::to_string(c.city));
    auto sheet = Downloaded(c.city);
    ASSERT_TRUE(sheet);
    Global::cityID = c.city;
    Open(StateID::UpgradeMenuState);
    const platform::Sprite* shown = Picture("UpgCard_A" + std::to_string(c.plateRow));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->name, "plate_1");
    EXPECT_EQ(shown, sheet->Find(shown->name).get()) << "another street's picture of the same name";
    Menu().changeState(StateID::MainMenuState, false);
    driver.Wait(0.3);
    kit::UseDownloadedSheet(Street::At(c.city).KitchenArt(), nullptr);
  }
}

}  // namespace
}  // namespace kalvette::testing
