#pragma once
// A sandwich street level in the game's own "City5" scene, played by
// touches: the trays, plates and grills, and levels of one or two customers.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "appliances/frying_pan_details.h"
#include "customers/customer_handler.h"
#include "kitchen/product_manager.h"
#include "kitchens/sandwich/sandwich_kitchen_manager.h"
#include "kitchens/sandwich/sandwich_rows.h"
#include "kitchens/street_play_fixture.h"
#include "startup/level_data.h"

namespace kalvette::testing {

class SandwichPlayTest : public StreetPlayTest {
 protected:
  static constexpr int kCity = sandwich::kCity;

  // Level `number` with one customer who comes at once and orders `order`;
  // a second one comes a minute in, so the level is still on meanwhile.
  void PlayLevel(int number, const std::string& order) {
    Global::cityID = kCity;
    const std::string items = std::to_string(std::count(order.begin(), order.end(), '|') + 1);
    OpenLevel("City5", number, {{"0", items, "90", "0", order}, {"1", "1", "90", "60", "133"}});
  }

  SandwichKitchenManager& Kitchen() { return *SandwichKitchenManager::instance(); }
  ProductManager& Plate(int i) {
    return *Kitchen().plates[static_cast<std::size_t>(i)]->Child(0)->GetComponent<ProductManager>();
  }
  FryingPanDetails& Grill(int i) {
    return *Kitchen().fryingPan[static_cast<std::size_t>(i)]->GetComponent<FryingPanDetails>();
  }
  ProductManager& OnGrill(int i) { return *Grill(i).Item().GetComponent<ProductManager>(); }
  std::string Tray(const char* prefix, int ingredient) { return Kitchen().Tray(prefix, ingredient); }

  // Bread tapped onto the first free plate, then the toppings dragged onto plate 0.
  void Build(std::initializer_list<std::pair<const char*, int>> toppings) {
    Tap(Tray("Ingredient_Bread_", sandwich::kBread));
    for (const auto& [prefix, id] : toppings) Drag(Tray(prefix, id), "Plate 0");
  }
  // Waits, by game time, for the grill to toast its sandwich.
  bool ToastedOn(int grill) {
    for (int second = 0; second < 30 && !OnGrill(grill).isItemPrepared; ++second) driver.Wait(1);
    return OnGrill(grill).isItemPrepared;
  }
  bool StillOrdering() {
    const CustomerHandler* handler = CustomerHandler::instance();
    return handler && !handler->customerDetails.empty() && !handler->customerDetails[0]->isServed;
  }
};

}  // namespace kalvette::testing
