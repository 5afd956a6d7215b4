// An order made when the player has bought everything shows the dish as the
// kitchen then makes it: the top plate, cup or glass and the top look of each
// part that has one, in the street's own art; the chef challenge shows the
// same whatever the player has bought.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "customers/customer_handler.h"
#include "customers/move_customer.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/street.h"
#include "kitchens/alpine/alpine_rows.h"
#include "kitchens/alpine/alpine_street.h"
#include "kitchens/bakery/bakery_product_ids.h"
#include "kitchens/bakery/bakery_street.h"
#include "kitchens/bubbletea/bubbletea_product_ids.h"
#include "kitchens/bubbletea/bubbletea_street.h"
#include "kitchens/fishandchips/fishandchips_rows.h"
#include "kitchens/fishandchips/fishandchips_street.h"
#include "kitchens/icecream/icecream_menu.h"
#include "kitchens/icecream/icecream_street.h"
#include "kitchens/sandwich/sandwich_rows.h"
#include "kitchens/sandwich/sandwich_street.h"
#include "kitchens/taco/taco_rows.h"
#include "kitchens/taco/taco_street.h"
#include "kitchens/tapas/tapas_rows.h"
#include "kitchens/tapas/tapas_street.h"
#include "kitchens/waffle/waffle_product_ids.h"
#include "kitchens/waffle/waffle_street.h"
#include "level/play_mode.h"
#include "platform/engine_fixture.h"
#include "platform/resources.h"
#include "platform/services.h"
#include "platform/sprite_renderer.h"
#include "platform/temp_folder.h"
#include "startup/upgrade_manager.h"
#include "state/run_context.h"

namespace kalvette::testing {
namespace {

// One layer of a dish. The ingredient becomes the ID of the layer's IngredientDetails and also
// goes into its node name.
struct Part {
  int ingredient;
  std::string picture;  // expected at the top level; "" where the part keeps its template's
};
// What every order of one street shares: its city, its kitchen, its art and
// the first of its products' templates.
struct StreetArt {
  // Used both as Global::cityID and as the index into the upgrade tables.
  int city;
  // A factory rather than a street, because Order clears the street list and hands over a new
  // street for every case.
  std::function<std::unique_ptr<Street>()> make;
  // File name under bundles/streets, without the .kvb ending.
  const char* bundle;
  // The product id that index 0 of the handler's item list stands for. Build makes templates from
  // here up to the ordered product.
  int firstProduct;
};
// One order to check: what to build for it and which pictures it must end up with.
struct Case {
  std::string name;
  // A reference, so the StreetArt must outlive the case; those used here are function-local
  // statics.
  const StreetArt& street;
  int product;
  // Left empty, the icon's own picture is not checked, as for the sandwich, whose pictures sit on
  // its parts.
  std::string picture;  // the icon's own, expected at the top level
  // The order matters: part k is compared with child k of the holder.
  std::vector<Part> parts;
  std::string holder = "";  // the child that holds the parts; "" for the icon itself
};

// Built on the first call and shared by the tests after that. The StreetArt objects come before
// the list because its cases refer to them.
const std::vector<Case>& Cases() {
  static const StreetArt waffleArt{8, [] { return std::make_unique<WaffleStreet>(); }, "waffle",
                                   waffle_ids::kFirstProduct};
  static const StreetArt fishArt{fishandchips::kCity, [] { return std::make_unique<FishAndChipsStreet>(); },
                                 "fish_and_chips", fishandchips::kFirstProduct};
  static const StreetArt teaArt{10, [] { return std::make_unique<BubbleTeaStreet>(); }, "bubble_tea",
                                bubbletea_ids::kFirstProduct};
  static const StreetArt iceCreamArt{9, [] { return std::make_unique<IcecreamStreet>(); }, "ice_cream",
                                     IcecreamStreet::kFirstProduct};
  static const StreetArt tacoArt{taco::kCity, [] { return std::make_unique<TacoStreet>(); }, "taco",
                                 taco::kFirstProduct};
  static const StreetArt sandwichArt{sandwich::kCity, [] { return std::make_unique<SandwichStreet>(); }, "sandwich",
                                     sandwich::kFirstProduct};
  static const StreetArt tapasArt{tapas::kCity, [] { return std::make_unique<TapasStreet>(); }, "tapas",
                                  tapas::kFirstProduct};
  static const StreetArt alpineArt{alpine::kCity, [] { return std::make_unique<AlpineStreet>(); }, "alpine",
                                   alpine::kFirstProduct};
  using namespace waffle_ids;
  // Names ending in _3 are the look at upgrade level 3. A part with an empty picture is still
  // built and counted, only its sprite is not compared.
  static const std::vector<Case> cases = {
      {"alpine fondue", alpineArt, alpine::kFon, "fondue_3", {}},
      {"alpine schorle", alpineArt, alpine::kSho, "schorle_3", {}},
      {"waffle plate", waffleArt, kFirstProduct, "plate_3", {{kWaffleBake, ""}, {kIceCream, ""}}},
      {"waffle hot chocolate", waffleArt, kHotChocolate, "cocoaCupFull_3", {}},
      {"waffle vanilla shake", waffleArt, kVanillaShake, "vanillaShake_3", {}},
      {"waffle chocolate shake", waffleArt, kChocolateShake, "chocolateShake_3", {}},
      {"fish and chips plate",
       fishArt,
       fishandchips::kFirstProduct + 2,
       "Plate_3",
       {{fishandchips::kCod, "CODFish_Cooked_3"},
        {fishandchips::kChips, "ChipsOnPlate_3"},
        {fishandchips::kMushyBeans, "MushyPeasOnPlate_3"},
        {fishandchips::kKetchup, ""}}},
      {"fish and chips crumpet", fishArt, fishandchips::kCrumpet, "Crumpet_3", {}},
      {"fish and chips cider", fishArt, fishandchips::kCider, "CiderGlass_3", {}},
      {"bubble tea", teaArt, bubbletea_ids::kFirstProduct, "cupFull_3", {{kLimeMatcha, ""}}},
      {"bubble tea pretzel", teaArt, bubbletea_ids::kPretzel, "pretzel_3", {}},
      {"ice cream cone", iceCreamArt, IcecreamStreet::kFirstProduct, "WaffleCones_3", {}},
      {"ice cream smoothie", iceCreamArt, icecream::kForestBerrySmoothie, "ForestBerryGlass_3", {}},
      {"taco plate",
       tacoArt,
       taco::kHst,
       "tacoPlate_3",
       {{taco::kHardShell, "hardShell_3"}, {taco::kMexicanRice, "riceLayer_3"}}},
      {"taco chips", tacoArt, taco::kChpG, "chipsBasket_3", {{taco::kChips, "chips_3"}, {taco::kGuacamole, ""}}},
      {"sandwich",
       sandwichArt,
       sandwich::kFirstProduct,
       "",
       {{sandwich::kBread, "GrilledBread_3"}, {sandwich::kCheese, ""}, {sandwich::kBottomBread, "GrilledBread_Down_3"}},
       "Sandwich"},
      {"sandwich cola", sandwichArt, sandwich::kCola, "ColaGlasses_3", {}},
      {"sandwich soup", sandwichArt, sandwich::kSoup, "Soup_3", {}},
      {"tapas plate", tapasArt, tapas::kCalamariAlone, "plate_3", {{tapas::kCalamari, ""}}},
      {"tapas fresca", tapasArt, tapas::kTamarindFresca, "tamarindCup_3", {}},
  };
  return cases;
}

// Gives an empty name when there is no renderer or no sprite, so a part that was never painted
// fails against a named picture instead of crashing.
std::string SpriteOf(const platform::Node& n) {
  auto* r = n.GetComponent<platform::SpriteRenderer>();
  return r && r->sprite ? r->sprite->name : "";
}

// SetUp loads no scene. A test sets the upgrade rows with AllRowsAt, then ExpectTopLevel calls
// Order, which loads a scene for that one case and returns the icon to compare. The rows must be
// set before the order, since the icon is painted while it is made.
class OrderIconTopLevelTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    platform::Services::SetDataFolder(folder.Path());
    platform::Services::SetPrefs(std::make_unique<platform::Preferences>(folder / "prefs.db"));
    Global::isSuperChefGameMode = false;
    Street::RemoveAll();
  }
  void TearDown() override {
    // The play mode and the upgrade tables are static, so without this a mode entered by one test
    // would still hold in the next. TearDown also runs after a failed assertion.
    PlayMode::Enter(PlayModeKind::kCity);
    UpgradeManager::ingredientUpgardePerCity.clear();
    UpgradeManager::applianceUpgradePerCity.clear();
    UpgradeManager::productUpgradePerCity.clear();
    Street::RemoveAll();
    Global::cityID = 0;
    EngineTest::TearDown();
    platform::Services::Reset();
  }

  // Every row of the case's city at `level`.
  static void AllRowsAt(int city, int level) {
    // Replaces all entries, dropping the levels of the case before. With city + 1 entries, back()
    // is the entry at index city: city 8 gives entries 0 to 8, and only the last gets rows.
    UpgradeManager::ingredientUpgardePerCity.assign(static_cast<std::size_t>(city + 1), {});
    UpgradeManager::applianceUpgradePerCity.assign(static_cast<std::size_t>(city + 1), {});
    UpgradeManager::productUpgradePerCity.assign(static_cast<std::size_t>(city + 1), {});
    auto& i = UpgradeManager::ingredientUpgardePerCity.back().ingredientUpgrade;
    auto& a = UpgradeManager::applianceUpgradePerCity.back().applianceUpgrade;
    auto& p = UpgradeManager::productUpgradePerCity.back().productUpgrade;
    // Twelve rows in each table, all at one level, so the result does not depend on which of them
    // a street reads for a picture.
    i.resize(12);
    a.resize(12);
    p.resize(12);
    for (auto& row : i) row.upgradeLevel = level;
    for (auto& row : a) row.upgradeLevel = level;
    for (auto& row : p) row.upgradeLevel = level;
  }

  // The order's icon, made by the customer handler from a template of the
  // case's parts, in the street's art.
  platform::Node* Order(const Case& c) {
    Global::cityID = c.street.city;
    // The street of the case before must go first, so that the list holds just this case's street.
    Street::RemoveAll();
    Street::Add(c.street.make());
    std::string error;
    auto bundle = platform::Resources::Find(std::string("bundles/streets/") + c.street.bundle + ".kvb");
    // Order returns a value, and the ASSERT macros work only in functions returning void. So it
    // records the failure and returns null, which ExpectTopLevel then asserts on.
    if (!bundle) ADD_FAILURE() << "the " << c.street.bundle << " art is baked with the build";
    if (!bundle) return nullptr;
    auto art = std::shared_ptr<platform::SpriteSheet>(platform::SpriteSheet::Load(bundle->string(), &error));
    if (!art) ADD_FAILURE() << error;
    if (!art) return nullptr;
    LoadScene("Counter", [&](platform::Scene& s) { Build(s, c, art); });
    CustomerHandler* handler = CustomerHandler::instance();
    if (!handler) return nullptr;
    // Captures the shared pointer by value, so the sheet lives as long as the handler keeps this
    // lookup, past the end of Order.
    handler->orderPictures = [art](std::string_view name) { return art->Find(name); };
    auto record = std::make_shared<CustomerDetail>();
    record->itemID = {c.product};
    record->numberOfItemOrdered = 1;
    handler->customerDetails.push_back(record);
    // A copy for the totals; the other lists and the character share the record itself.
    handler->customerDetailsForTotal.push_back(std::make_shared<CustomerDetail>(*record));
    handler->cDetails.push_back(record);
    platform::Node& character = *handler->Customers[0];
    character.GetComponent<MoveCustomer>()->customerDetail = {record};
    // The record's number and the character's, both 0 because the scene has one of each.
    handler->GetOrder(0, 0);
    // No child beyond the character's own means that no icon was made.
    if (character.ChildCount() <= CustomerHandler::customerDefaultChildCount) return nullptr;
    return character.Child(CustomerHandler::customerDefaultChildCount);
  }

  static void Build(platform::Scene& s, const Case& c, const std::shared_ptr<platform::SpriteSheet>& art) {
    auto& h = s.CreateNode("Customers").AddComponent<CustomerHandler>();
    platform::Node& registry = s.CreateNode("Products");
    // The ordered product comes last, and the templates before it are bare fillers that put it at
    // index product - firstProduct. For the fish and chips plate, firstProduct + 2, three
    // templates are made and the plate is at index 2.
    for (int id = c.street.firstProduct; id <= c.product; ++id) {
      platform::Node& t = s.CreateNode("Product" + std::to_string(id), &registry);
      // No case expects this name, so a matching picture must have been set while the order was
      // made.
      t.AddComponent<platform::SpriteRenderer>().sprite = art->Find("unknown");
      if (id == c.product) {
        // With a holder named, the parts sit one level deeper: the sandwich's layers are children
        // of its "Sandwich" node, not of the template itself.
        platform::Node& holder = c.holder.empty() ? t : s.CreateNode(c.holder, &t);
        for (const Part& part : c.parts) {
          platform::Node& n = s.CreateNode("Layer" + std::to_string(part.ingredient), &holder);
          // Starts without a sprite, so an expected name on a part can only come from painting the
          // order.
          n.AddComponent<platform::SpriteRenderer>();
          n.AddComponent<IngredientDetails>().ID = part.ingredient;
        }
      }
      h.item.push_back(&t);
    }
    platform::Node& character = s.CreateNode("Customer1", &h.node());
    character.AddComponent<MoveCustomer>();
    // As many children as customerDefaultChildCount, all made before the order, because Order
    // takes the child at that index as the icon.
    const char* own[] = {"Body",   "ItemPlace", "Item Pos", "Special Item Pos", "WaitingBar", "SpecialItemWaitingBar",
                         "Shadow", "Bubble"};
    for (const char* name : own) s.CreateNode(name, &character);
    h.Customers.push_back(&character);
  }

  // A failed assertion leaves only this function, so the calling loop still goes on to its next
  // case.
  void ExpectTopLevel(const Case& c) {
    platform::Node* icon = Order(c);
    ASSERT_TRUE(icon) << "an order shows its icon";
    if (!c.picture.empty()) EXPECT_EQ(SpriteOf(*icon), c.picture);
    // The same choice as in Build: the named child if there is one, otherwise the icon.
    const platform::Node* holder = c.holder.empty() ? icon : icon->Find(c.holder);
    ASSERT_TRUE(holder);
    // Besides catching lost or added layers, this keeps k within c.parts in the loop below.
    ASSERT_EQ(holder->ChildCount(), static_cast<int>(c.parts.size()));
    for (int k = 0; k < holder->ChildCount(); ++k) {
      if (c.parts[static_cast<std::size_t>(k)].picture.empty()) continue;
      EXPECT_EQ(SpriteOf(*holder->Child(k)), c.parts[static_cast<std::size_t>(k)].picture) << "part " << k;
    }
  }

  platform::testing::TempFolder folder;
};

TEST_F(OrderIconTopLevelTest, AnOrderAtTheTopLevelShowsTheTopPictures) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    // Every row at 3 in the city's three tables, with the play mode left as it was.
    AllRowsAt(c.street.city, 3);
    ExpectTopLevel(c);
  }
}

TEST_F(OrderIconTopLevelTest, TheChefChallengeShowsTheTopPicturesWhateverWasBought) {
  PlayMode::Enter(PlayModeKind::kChefChallenge);
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    // With every row at 0, an expected _3 picture can come only from the play mode.
    AllRowsAt(c.street.city, 0);
    ExpectTopLevel(c);
  }
}

// The bakery's cup and waffle follow the celebrity chef, who cooks with
// everything bought; the chef challenge leaves them at the player's own look.
TEST_F(OrderIconTopLevelTest, TheBakerysDrinkAndWaffleShowTheCelebrityChefsLook) {
  // Kept out of Cases because these two products do not follow the chef challenge, which the test
  // above expects of every case there.
  static const StreetArt bakeryArt{BakeryStreet::kCity, [] { return std::make_unique<BakeryStreet>(); }, "bakery",
                                   BakeryProductIds::SBc};
  // Each mode with the level its pictures must end in.
  const struct {
    PlayModeKind mode;
    const char* level;
  } modes[] = {{PlayModeKind::kCelebrityChef, "3"}, {PlayModeKind::kChefChallenge, "0"}, {PlayModeKind::kCity, "0"}};
  for (const auto& m : modes) {
    PlayMode::Enter(m.mode);
    for (const auto& [id, picture] :
         {std::pair{BakeryProductIds::HotChocolate, "cocoaCupFull_"}, std::pair{BakeryProductIds::Waffle, "waffle_"}}) {
      // The expected name is the stem plus the level: "waffle_" and "3" give "waffle_3" for the
      // celebrity chef, "waffle_0" in the other two modes. With no parts listed, the icon must
      // also have no children.
      const Case c{picture, bakeryArt, id, std::string(picture) + m.level, {}};
      SCOPED_TRACE(c.picture);
      // Nothing is bought in any of the three modes, so a level of 3 comes from the mode alone.
      AllRowsAt(c.street.city, 0);
      ExpectTopLevel(c);
    }
  }
}

}  // namespace
}  // namespace kalvette::testing
