#include "kitchens/space/space_serve_profile.h"

#include "appliances/dessert_stand.h"
#include "appliances/drink_dispenser.h"
#include "appliances/potato_wedges_manager.h"
#include "kitchen/held_item.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/plate_rules.h"
#include "kitchen/play_reporter.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/space/space_kitchen_manager.h"
#include "kitchens/space/space_product_ids.h"
#include "missions/mission_system_manager.h"
#include "platform/node.h"
#include "platform/sprite_renderer.h"
#include "state/level_counters.h"
#include "state/stored_counters.h"
#include "state/stored_street_counters.h"

namespace kalvette {

namespace {

using Ids = SpaceProductIds;
using K = SpaceStreetKitchenManager;

template <typename Counter>
void Raise(const Counter& counter, int by = 1) {
  counter.Set(counter.Get() + by);
}

bool Contains(const platform::Node& n, const std::string& part) { return n.name.find(part) != std::string::npos; }

void PictureOn(platform::Node* node) {
  if (auto* picture = node ? node->GetComponent<platform::SpriteRenderer>() : nullptr) picture->SetEnabled(true);
}

// TODO(kitchen): the shared pan-and-plate give-backs and bin rules will take
// these over, given the street's roles.

// The glass goes back under its spout, which fills it again.
void GlassBack(platform::Node& glass) {
  platform::Node* stand = glass.Parent();
  auto* machine = stand && stand->Parent() ? stand->Parent()->GetComponent<BeverageManager>() : nullptr;
  auto* spout = glass.GetComponent<BeverageDispenser>();
  if (machine && spout) machine->ResetAfterRightDelivery(spout->ID);
  glass.SetActive(true);
  PictureOn(&glass);
}

// The kabab leaves its place on the grill, which grills the next batch.
void KababBack(platform::Node& kabab) {
  kabab.SetActive(false);
  platform::Node* place = kabab.Parent();
  PictureOn(place);
  auto* grill = place && place->Parent() ? place->Parent()->GetComponent<PotatoWedgesManager>() : nullptr;
  if (grill) grill->ResetAfterRightDelivery();
}

void ChurrosBack(platform::Node& piece) {
  piece.SetActive(false);
  if (SpecialItem2* stand = SpecialItem2::instance()) stand->ResetAfterRightDelivery();
  PictureOn(&piece);
}

// The pan or cooker the main came from lets go of it.
void MainBack(platform::Node& main) {
  platform::Node* home = main.Parent();
  if (!home) return;
  for (const auto& c : home->Components()) {
    if (auto* pan = dynamic_cast<HoldHome*>(c.get())) pan->Taken();
  }
}

int OwnPrice(const platform::Node& held, const platform::Node*) {
  auto* product = held.GetComponent<ProductDetails>();
  return product ? product->price : 0;
}

std::string Level(int row) {
  const auto* kitchen = K::instance();
  return std::to_string(kitchen ? kitchen->EffectiveLevel(IngredientRow(row)) : 0);
}

std::vector<DiscardRule> Discards() {
  const PanPlateRoles& roles = K::Roles();
  std::vector<DiscardRule> rules;
  for (const PanPlateMain& main : roles.mains) {
    rules.push_back(
        {DiscardKind::sauce,
         [name = main.name](const platform::Node& n) { return n.name == name || n.name == name + "_Burnt"; },
         [row = main.ingredientRow](const platform::Node&, const platform::Node*) { return IngredientRowPrice(row); },
         MainBack});
  }
  rules.push_back({DiscardKind::topping,
                   [&roles](const platform::Node& n) {
                     for (const PanPlateSide& side : roles.sides) {
                       if (Contains(n, side.tray + Level(side.ingredientRow))) return true;
                     }
                     return false;
                   },
                   [](const platform::Node& held, const platform::Node*) {
                     auto* tag = held.GetComponent<IngredientDetails>();
                     const int row = tag ? K::Roles().RowOf(tag->ID) : -1;
                     return row < 0 ? 0 : IngredientRowPrice(row);
                   },
                   nullptr});
  rules.push_back(
      {DiscardKind::ready, [](const platform::Node& n) { return n.name == "Main Beverage"; }, OwnPrice, GlassBack});
  rules.push_back(
      {DiscardKind::ready, [](const platform::Node& n) { return Contains(n, "Appetizer"); }, OwnPrice, KababBack});
  rules.push_back(
      {DiscardKind::ready, [](const platform::Node& n) { return Contains(n, "SpecialItem2"); }, OwnPrice, ChurrosBack});
  rules.push_back({DiscardKind::dish, [](const platform::Node& n) { return Contains(n, "Item"); },
                   [](const platform::Node&, const platform::Node* source) {
                     auto* made = source ? source->GetComponent<ProductManager>() : nullptr;
                     return made ? made->productPrice : 0;
                   },
                   nullptr});
  return rules;
}

bool OnMain(int productId, int main) { return K::Roles().MainOfDish(productId) == main; }
bool StarSteak(int productId) { return OnMain(productId, 0); }
bool AstroBurrito(int productId) { return OnMain(productId, 2); }

void StarSteaksIn4() { MissionSystemManager::CheckTimedServe("ChecknoOfStarSteakServedIn4Seconds"); }
void BurritosIn6() { MissionSystemManager::CheckTimedServe("CheckNoOfAstroBurritoServedIn6Seconds"); }
void StarSteaksIn10() {
  if (SpaceStreetKitchenManager* kitchen = K::instance()) kitchen->starSteakRushSeconds = 0;
  MissionSystemManager::CheckTimedServe("ChecknoOfStarSteakServedIn10Seconds");
}
void ZingsIn7() { MissionSystemManager::CheckTimedServe("CheckNoOfNeutronZingServedIn7Seconds"); }

// Every customer served, whatever item completed the order; once every
// customer of the level has tipped, the tips mission is looked at.
void CustomerServed(const ServeReport&) {
  Raise(Global::NoOfCustomerServedInSpaceStreet);
  if (Global::totalNoOfCustomers > 0 && Global::noOfCustomerWhoPayedTipInALevel >= Global::totalNoOfCustomers) {
    Global::isCollectTipFromEveryCustomerInSpaceStreet = true;
    MissionSystemManager::CheckMissions();
  }
}

ServeProfile Build() {
  ServeProfile p;
  ServeKindProfile dish;
  dish.kind = ProductKind::dish;
  dish.quest = QuestType::Dishes;
  dish.sound = SoundState::SFX_FOOD_DELIVERY;
  dish.counted = [](const ServeReport&) { Raise(Global::NoOfMainDishesServedInSpaceStreet); };
  dish.completed = [](const ServeReport& r) {
    Raise(Global::totalNoOfCoinsEarnedFromServingPasta, r.price);
    CustomerServed(r);
  };
  dish.windows = {
      {&Global::noOfStartSteakServedIn4Seconds, 4, StarSteaksIn4, StarSteak},
      // Judged at the fourth; the kitchen's own clock starts the rush over.
      {.counter = &Global::noOfStartSteakServedIn10Seconds,
       .seconds = 0,
       .check = StarSteaksIn10,
       .takes = StarSteak,
       .reachAt = 4},
      {&Global::noOfAstroBurritoServedIn6Seconds, 6, BurritosIn6, AstroBurrito},
  };

  ServeKindProfile zing;
  zing.kind = ProductKind::mainBeverage;
  zing.ids = {Ids::neutronZing};
  zing.quest = QuestType::Beverages;
  zing.sound = SoundState::SFX_MAIN_BEVERAGE_DELIVERY;
  zing.counted = [](const ServeReport&) { Raise(Global::totalNoOfDrinksServed); };
  zing.completed = CustomerServed;
  zing.giveBack = GlassBack;
  zing.windows = {{&Global::noOfNeutronZingServedIn7Seconds, 7, ZingsIn7}};

  ServeKindProfile kabab;
  kabab.kind = ProductKind::appetizer;
  kabab.ids = {Ids::spaceKabab};
  kabab.quest = QuestType::Dishes;
  kabab.sound = SoundState::SFX_SELECT_APPETIZER;
  kabab.countsQuickServe = false;
  kabab.counted = [](const ServeReport&) { Raise(Global::NoOfSpaceKababServed); };
  kabab.completed = CustomerServed;
  kabab.giveBack = KababBack;

  ServeKindProfile churros;
  churros.kind = ProductKind::dessert;
  churros.ids = {Ids::tessaractChurros};
  churros.quest = QuestType::SpecialItems;
  churros.sound = SoundState::SFX_SELECT_APPETIZER;
  // Only a churros the customer still waited for counts.
  churros.counted = [](const ServeReport& r) {
    if (r.accepted) Raise(Global::NoOfTessaractChurrosServed);
  };
  churros.giveBack = ChurrosBack;

  p.kinds = {dish, zing, kabab, churros};
  p.discards = Discards();
  // No three-second window for a customer who leaves served here.
  p.servedAchievements = {8, 12, 15};
  p.tipAchievements = {3, 10, 27};
  p.reportNames.assign(Ids::tessaractChurros + 1, "");
  p.reportNames[Ids::neutronZing] = "Neutron_Zing";
  p.reportNames[Ids::spaceKabab] = "Space_Kabab";
  p.reportNames[Ids::tessaractChurros] = "Tessaract_Churros";
  return p;
}

}  // namespace

const ServeProfile& SpaceServeProfile() {
  static const ServeProfile profile = Build();
  return profile;
}

}  // namespace kalvette
