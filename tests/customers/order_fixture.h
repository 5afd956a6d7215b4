/*
 * Builds a small scene for a test and places orders in it through the customer handler. SetUp
 * prepares the static state first (preferences, city, street, upgrade tables), then loads the art
 * and the scene, and last gives the handler its picture lookup. Arrive files a record with the
 * handler and calls GetOrder, which hangs the icons on the character after its own children; Icons
 * collects them there and SpriteOf names what they show. TearDown empties the static tables, which
 * would otherwise outlive the test.
 */
#pragma once
// A pasta counter for order tests: a scene with the customer handler, two
// characters with their eight own children, the product registry's templates
// (plates made of ingredient layers) and the street's real art.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "customers/customer_handler.h"
#include "customers/move_customer.h"
#include "kitchen/ingredient_details.h"
#include "kitchens/pasta/pasta_street.h"
#include "platform/engine_fixture.h"
#include "platform/resources.h"
#include "platform/services.h"
#include "platform/sprite_renderer.h"
#include "platform/temp_folder.h"
#include "startup/upgrade_manager.h"
#include "state/run_context.h"
#include "state/vx_data.h"

namespace kalvette::testing {

// The customers' frame step, as far as a dessert order goes.
class DessertUpkeep : public platform::Component {
 public:
  // There is no null check, so the node must already carry a MoveCustomer; Build adds one first.
  void Update() override { node().GetComponent<MoveCustomer>()->UpdateDessertOrder(); }
};

class OrderTest : public EngineTest {
 protected:
  // World position of the first character's ItemPlace. The second character's is 4 to the right,
  // at (7, 2, -1).
  static constexpr glm::vec3 kAnchor{3, 2, -1};

  void SetUp() override {
    EngineTest::SetUp();
    platform::Services::SetDataFolder(folder.Path());
    platform::Services::SetPrefs(std::make_unique<platform::Preferences>(folder / "prefs.db"));
    VX_Data::UseAnonymousAccount();
    Global::cityID = 0;
    Global::isSuperChefGameMode = false;
    Street::RemoveAll();
    Street::Add(std::make_unique<PastaStreet>());  // its order pictures, as the game's street list has them
    // One city entry, index 0 to match cityID, with a row for each ingredient id 0 to 6 used by
    // the layers below.
    UpgradeManager::ingredientUpgardePerCity = {{std::vector<IngredientUpgrade>(7)}};
    UpgradeManager::productUpgradePerCity = {{std::vector<ProductUpgrade>(6)}};
    std::string error;
    auto bundle = platform::Resources::Find("bundles/pasta.kvb");
    // A failed assertion here ends SetUp and skips the test body, but TearDown still runs.
    ASSERT_TRUE(bundle) << "the pasta art is baked with the build";
    art = platform::SpriteSheet::Load(bundle->string(), &error);
    ASSERT_TRUE(art) << error;
    LoadScene("Counter", [this](platform::Scene& s) { Build(s); });
    handler = CustomerHandler::instance();
    ASSERT_TRUE(handler);
    handler->orderPictures = [this](std::string_view name) { return art->Find(name); };
  }
  void TearDown() override {
    UpgradeManager::ingredientUpgardePerCity.clear();
    UpgradeManager::productUpgradePerCity.clear();
    Global::isSuperChefGameMode = false;
    Street::RemoveAll();
    EngineTest::TearDown();
    platform::Services::Reset();
  }

  void Build(platform::Scene& s) {
    platform::Node& root = s.CreateNode("Customers");
    auto& h = root.AddComponent<CustomerHandler>();
    platform::Node& registry = s.CreateNode("Products");
    // Away from the anchor, so an icon left at its template's place would fail a position check.
    registry.SetLocalPosition({-4, -3, 0});
    // Plates 0 to 3 and 5, 6 are layers of ingredients; the others are one picture.
    const std::vector<std::vector<int>> layers = {{0, 1}, {0, 1, 2}, {0, 1, 3}, {0, 1, 2, 3}, {}, {4, 5}, {4, 5, 6}};
    // The table has seven entries, so products 7 to 11 get no parts; the empty entry 4 keeps 5 and
    // 6 at their own ids.
    for (int p = 0; p < 12; ++p) {
      platform::Node& t = s.CreateNode("Product" + std::to_string(p), &registry);
      t.AddComponent<platform::SpriteRenderer>();
      t.SetLocalScale({0.8f, 0.8f, 1});
      if (p < static_cast<int>(layers.size())) {
        for (int id : layers[p]) {
          platform::Node& part = s.CreateNode("Layer" + std::to_string(id), &t);
          part.AddComponent<platform::SpriteRenderer>();
          part.AddComponent<IngredientDetails>().ID = id;
        }
      }
      // Templates go in by rising p, so the index in item equals the product id.
      h.item.push_back(&t);
    }
    for (int c = 0; c < 2; ++c) {
      platform::Node& character = s.CreateNode("Customer" + std::to_string(c + 1), &root);
      character.SetLocalPosition({static_cast<float>(c) * 4, 0, 0});
      auto& customer = character.AddComponent<MoveCustomer>();
      customer.customerNumber = c;
      character.AddComponent<DessertUpkeep>();
      // These must all exist before an order is made, and their number must equal
      // customerDefaultChildCount, because Icons takes every later child for an icon.
      const char* own[] = {"Body",   "ItemPlace", "Item Pos", "Special Item Pos", "WaitingBar", "SpecialItemWaitingBar",
                           "Shadow", "Bubble"};
      for (const char* name : own) s.CreateNode(name, &character);
      character.Find("ItemPlace")->SetPosition(kAnchor + glm::vec3(static_cast<float>(c) * 4, 0, 0));
      character.Find("Special Item Pos")->SetLocalPosition({1, 3, 0});
      // Hangs under the bar, not the character, so it does not change the character's child count.
      platform::Node& bar = s.CreateNode("Fill", character.Find("SpecialItemWaitingBar"));
      bar.AddComponent<platform::SpriteRenderer>();
      customer.specialItemBg = character.Find("Bubble");
      customer.customerGoingTarget = {character.Find("Shadow"), character.Find("Body")};
      h.Customers.push_back(&character);
    }
  }

  // A customer at character `at` who orders `items` (and maybe a dessert).
  std::shared_ptr<CustomerDetail> Arrive(std::vector<int> items, int at = 0, int dessert = -1) {
    auto record = std::make_shared<CustomerDetail>();
    // The id is the record's index in customerDetails: 0 for the first arrival, 1 for the second.
    record->id = static_cast<int>(handler->customerDetails.size());
    record->itemID = std::move(items);
    record->numberOfItemOrdered = static_cast<int>(record->itemID.size());
    record->isOrderedSpecialItem = dessert >= 0;
    record->specialItemID = dessert;
    handler->customerDetails.push_back(record);
    // The totals list gets a separate copy; the other two lists share the record that is returned,
    // so a test sees what the handler changes in it.
    handler->customerDetailsForTotal.push_back(std::make_shared<CustomerDetail>(*record));
    handler->cDetails.push_back(record);
    MoveCustomer& customer = Customer(at);
    customer.customerID = record->id;
    customer.customerDetail = {record};
    handler->GetOrder(record->id, at);
    return record;
  }

  platform::Node& Character(int at) { return *handler->Customers[at]; }
  MoveCustomer& Customer(int at) { return *Character(at).GetComponent<MoveCustomer>(); }
  std::vector<platform::Node*> Icons(int at) {
    // Collected into a list of its own, so a caller can destroy the icons while looping over them.
    std::vector<platform::Node*> icons;
    for (int i = CustomerHandler::customerDefaultChildCount; i < Character(at).ChildCount(); ++i)
      icons.push_back(Character(at).Child(i));
    return icons;
  }
  static std::string SpriteOf(const platform::Node& n) {
    auto* r = n.GetComponent<platform::SpriteRenderer>();
    // A missing renderer and a renderer without a sprite both give an empty name.
    return r && r->sprite ? r->sprite->name : "";
  }

  platform::testing::TempFolder folder;
  std::shared_ptr<platform::SpriteSheet> art;
  CustomerHandler* handler = nullptr;
};

}  // namespace kalvette::testing
