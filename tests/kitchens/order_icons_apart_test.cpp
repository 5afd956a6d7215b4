// Every street's order bubble tells its dishes apart: each product's icon,
// made as the bubble makes it, shows a picture set no other product shares.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "customers/customer_handler.h"
#include "customers/order_icon_layout.h"
#include "kitchens/street_play_fixture.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"
#include "startup/config_response.h"
#include "state/run_context.h"

namespace kalvette::testing {
namespace {

// Each listed street's scene is loaded, and one icon per product id in its layout rules is built
// from the customer handler's templates. Collect flattens an icon's node tree into a Look, and a
// map keyed by Look exposes two ids that share one.
struct StreetScene {
  int city;
  const char* scene;
};

// What an icon shows: every drawn picture with where it lies and its tint.
using Look = std::vector<std::tuple<const platform::Sprite*, int, int, int>>;

// Positions add up in `at`, passed by value so that siblings do not shift each other; scale is
// left out. Rounding to fifths of a unit hides tiny offsets: x of 0.31 and 0.42 both become 2. Of
// the colour only alpha counts, so a difference in hue alone does not tell icons apart.
void Collect(const platform::Node& node, glm::vec3 at, Look& look) {
  if (!node.ActiveSelf()) return;
  at += node.LocalPosition();
  if (auto* r = node.GetComponent<platform::SpriteRenderer>(); r && r->Enabled() && r->sprite) {
    look.emplace_back(r->sprite.get(), static_cast<int>(std::lround(at.x * 5)), static_cast<int>(std::lround(at.y * 5)),
                      static_cast<int>(std::lround(r->color.a * 10)));
  }
  for (const auto& child : node.Children()) Collect(*child, at, look);
}

class OrderIconsApartTest : public StreetPlayTest, public ::testing::WithParamInterface<StreetScene> {};

TEST_P(OrderIconsApartTest, NoTwoProductsLookAlikeInTheBubble) {
  ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
  const StreetScene street = GetParam();
  Global::cityID = street.city;
  Global::levelNumber = 1;
  Global::isGamePlayState = true;
  platform::SceneManager::Load(street.scene);
  driver.Frames(2);
  CustomerHandler* handler = CustomerHandler::instance();
  const OrderIconLayout* layout = OrderIconLayouts::ForStreet(street.city);
  ASSERT_TRUE(handler && layout) << "the street's scene has no customers or no bubble layout";
  std::map<Look, int> seen;
  int icons = 0;
  for (const OrderIconRule& rule : layout->rules) {
    for (int id = rule.firstId; id <= rule.lastId; ++id) {
      // A rule without a template of its own counts from the first product: with firstProduct 10,
      // id 12 takes item 2.
      const int index = rule.templateIndex >= 0 ? rule.templateIndex : id - layout->firstProduct;
      ASSERT_TRUE(index >= 0 && index < static_cast<int>(handler->item.size()) && handler->item[index]) << id;
      platform::Node& icon = platform::Instantiate(*handler->item[index]);
      // Collect stops at an inactive node, so an icon left inactive would give an empty look.
      icon.SetActive(true);
      if (rule.dress) rule.dress(icon, handler->orderPictures);
      if (rule.repaint && layout->repaint) layout->repaint(icon, handler->orderPictures);
      Look look;
      Collect(icon, {0, 0, 0}, look);
      // Sorted, so the same pictures in another child order still compare equal.
      std::sort(look.begin(), look.end());
      EXPECT_FALSE(look.empty()) << "product " << id << " shows nothing";
      // On a clash emplace keeps the earlier entry, so the message names both ids.
      auto [it, fresh] = seen.emplace(look, id);
      EXPECT_TRUE(fresh) << "products " << it->second << " and " << id << " look alike";
      platform::Destroy(icon);
      ++icons;
    }
  }
  // Fewer than two icons would pass the loop with nothing compared.
  EXPECT_GT(icons, 1);
}

INSTANTIATE_TEST_SUITE_P(Streets, OrderIconsApartTest,
                         ::testing::Values(StreetScene{0, "City1"}, StreetScene{1, "City2"}, StreetScene{2, "City3"},
                                           StreetScene{3, "City4"}, StreetScene{6, "City7"}));

}  // namespace
}  // namespace kalvette::testing
