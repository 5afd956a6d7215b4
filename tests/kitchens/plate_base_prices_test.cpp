// The price an empty place starts from on the streets that serve from kinds
// of places: which appliance row sets it, which entry of that row, and which
// row's upgrade moves it.

#include <gtest/gtest.h>

#include <string>

#include "kitchens/alpine/alpine_plate_rules.h"
#include "kitchens/alpine/alpine_rows.h"
#include "kitchens/barbecue/bbq_plate_rules.h"
#include "kitchens/barbecue/bbq_rows.h"
#include "kitchens/ramen/ramen_plate_rules.h"
#include "kitchens/ramen/ramen_rows.h"
#include "kitchens/taco/taco_plate_rules.h"
#include "kitchens/taco/taco_rows.h"
#include "kitchens/tapas/tapas_plate_rules.h"
#include "kitchens/tapas/tapas_rows.h"
#include "platform/engine_fixture.h"
#include "platform/own_data_folder.h"
#include "startup/config_response.h"
#include "startup/upgrade_manager.h"

namespace kalvette::testing {
namespace {

struct Case {
  std::string place;
  const GroupRules& (*rules)();
  int city;
  int plate;
  int upgradedRow;  // the appliance row whose level is raised to 2
  int atStart;      // base with every row at level 0
  int upgraded;     // base with that row at level 2
};

void SetLevel(int city, int row, int level) {
  UpgradeManager::applianceUpgradePerCity[static_cast<std::size_t>(city)]
      .applianceUpgrade[static_cast<std::size_t>(row)]
      .upgradeLevel = level;
}

// The balance document keeps its copy in a folder of the test's own.
class PlateBasePrices : public EngineTest {
  platform::testing::OwnDataFolder data;
};

TEST_F(PlateBasePrices, EachPlaceStartsFromItsStreetsRowAtThatRowsStoredLevel) {
  // Figures from the balance document: tapas and Alpine plates by the plates'
  // capacity 2,3,4,5; taco plates by the table-top plates' capacity (the stand
  // adds no preparation time) and chips plates by the chips maker's; barbecue
  // and ramen by their rows' preparation time.
  const Case cases[] = {
      {"tapas serving plate", tapas::PlaceRules, tapas::kCity, 0, tapas::kPlateArea, 2, 4},
      {"tapas croquette plate", tapas::PlaceRules, tapas::kCity, tapas::kFirstCroquettePlate, tapas::kPlateArea, 2, 4},
      {"Alpine plate", alpine::PlaceRules, alpine::kCity, 0, alpine::kPlateLook, 2, 4},
      {"Alpine potato-skin plate", alpine::PlaceRules, alpine::kCity, 4, alpine::kPlateLook, 2, 4},
      {"taco plate", taco::PlaceRules, taco::kCity, 0, taco::kTableTopPlates, 2, 4},
      {"taco plate, stand upgraded", taco::PlaceRules, taco::kCity, 3, taco::kServingSpots, 2, 2},
      {"chips plate", taco::PlaceRules, taco::kCity, 4, taco::kChipsMaker, 2, 4},
      {"empanada plate", taco::PlaceRules, taco::kCity, 7, taco::kEmpanadaOven, 0, 0},
      {"barbecue main plate", bbq::PlaceRules, bbq::kCity, 0, bbq::kPlateLook, 2, 4},
      {"barbecue mac plate", bbq::PlaceRules, bbq::kCity, 6, bbq::kPlateLook, 0, 0},
      {"ramen bowl", ramen::PlaceRules, ramen::kCity, 0, ramen::kBrothPot, 6, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
    const GroupRules& rules = c.rules();
    EXPECT_EQ(rules.BasePrice(c.plate), c.atStart);
    SetLevel(c.city, c.upgradedRow, 2);
    EXPECT_EQ(rules.BasePrice(c.plate), c.upgraded);
  }
}

}  // namespace
}  // namespace kalvette::testing
