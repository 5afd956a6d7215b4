#include "kitchens/breakfast/breakfast_serve_profile.h"

#include "appliances/dessert_stand.h"
#include "appliances/drink_dispenser.h"
#include "appliances/potato_wedges_manager.h"
#include "kitchen/held_item.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/plate_rules.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "platform/node.h"
#include "platform/sprite_renderer.h"
#include "kitchen/play_reporter.h"
#include "kitchens/breakfast/breakfast_kitchen_manager.h"
#include "kitchens/breakfast/breakfast_product_ids.h"
#include "missions/mission_system_manager.h"
#include "shell/sound_state.h"
#include "state/level_counters.h"
#include "state/stored_counters.h"
#include "state/stored_street_counters.h"

namespace kalvette {

namespace {

using Ids = BreakfastProductIds;

template <typename Counter>
void Raise(const Counter& counter, int by = 1) {
  counter.Set(counter.Get() + by);
}

bool Contains(const platform::Node& n, const std::string& part) { return n.name.find(part) != std::string::npos; }

void PictureOn(platform::Node* node) {
  if (auto* picture = node ? node->GetComponent<platform::SpriteRenderer>() : nullptr) picture->SetEnabled(true);
}

// The glass goes back under the press, which fills it again.
void DrinkCupBack(platform::Node& cup) {
  platform::Node* stand = cup.Parent();
  auto* machine = stand && stand->Parent() ? stand->Parent()->GetComponent<BeverageManager>() : nullptr;
  auto* spout = cup.GetComponent<BeverageDispenser>();
  if (machine && spout) machine->ResetAfterRightDelivery(spout->ID);
  cup.SetActive(true);
  PictureOn(&cup);
}

// The pancake leaves its plate, which shows empty; the griddle fills it with its next batch.
void AppetizerBack(platform::Node& piece) {
  piece.SetActive(false);
  platform::Node* place = piece.Parent();
  PictureOn(place);
  auto* griddle = place && place->Parent() ? place->Parent()->GetComponent<PotatoWedgesManager>() : nullptr;
  if (griddle) griddle->ResetAfterRightDelivery();
}

// The stand's piece is hidden and the stand counts it gone.
void DessertPieceBack(platform::Node& piece) {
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
  const auto* kitchen = BreakfastKitchenManager::instance();
  return std::to_string(kitchen ? kitchen->EffectiveLevel(IngredientRow(row)) : 0);
}

// TODO(kitchen): the bin's rules are every pan-and-plate street's; they move to the shared serving helpers.
std::vector<DiscardRule> PanPlateDiscards(const PanPlateRoles& roles) {
  std::vector<DiscardRule> rules;
  for (const PanPlateMain& main : roles.mains) {
    rules.push_back(
        {DiscardKind::sauce,
         [name = main.name, burnt = main.BurntName()](const platform::Node& n) {
           return n.name == name || n.name == burnt;
         },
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
                   [&roles](const platform::Node& held, const platform::Node*) {
                     auto* tag = held.GetComponent<IngredientDetails>();
                     const int row = tag ? roles.RowOf(tag->ID) : -1;
                     return row < 0 ? 0 : IngredientRowPrice(row);
                   },
                   nullptr});
  rules.push_back(
      {DiscardKind::ready, [](const platform::Node& n) { return n.name == "Main Beverage"; }, OwnPrice, DrinkCupBack});
  rules.push_back(
      {DiscardKind::ready, [](const platform::Node& n) { return Contains(n, "Appetizer"); }, OwnPrice, AppetizerBack});
  rules.push_back({DiscardKind::ready, [](const platform::Node& n) { return Contains(n, "SpecialItem2"); }, OwnPrice,
                   DessertPieceBack});
  rules.push_back({DiscardKind::dish, [](const platform::Node& n) { return Contains(n, "Item"); },
                   [](const platform::Node&, const platform::Node* source) {
                     auto* made = source ? source->GetComponent<ProductManager>() : nullptr;
                     return made ? made->productPrice : 0;
                   },
                   nullptr});
  return rules;
}

bool EggDish(int productId) { return Ids::MainOf(productId) == 0; }
bool SausageDish(int productId) { return Ids::MainOf(productId) == 2; }

void EggsIn4() { MissionSystemManager::CheckTimedServe("CheckNoOfBreakfastServe2EggIn3Seconds"); }
void SausagesIn6() { MissionSystemManager::CheckTimedServe("CheckNoOfBreakfastServe4SausageIn6Seconds"); }
void PancakesIn7() { MissionSystemManager::CheckTimedServe("CheckNoOfBreakfastServe2PancakeIn7Seconds"); }
void JuicesIn2() { MissionSystemManager::CheckTimedServe("CheckNoOfBreakfastServe2JuiceIn2Seconds"); }
void LeftServedIn2() { MissionSystemManager::CheckTimedServe("CheckNoOfBreakfastCustomerServeIn1Seconds"); }

// Every customer the diner serves in full is a breakfast customer, whatever
// came last; the Tex-Mex street's count is that street's own.
void CountCustomer(const ServeReport&) { Raise(Global::NoOfCustomersServedInBreakfast); }

ServeProfile Build() {
  const PanPlateRoles& roles = BreakfastKitchenManager::Roles();
  ServeProfile p;
  ServeKindProfile dish;
  dish.kind = ProductKind::dish;
  dish.quest = QuestType::Dishes;
  dish.sound = SoundState::SFX_FOOD_DELIVERY;
  dish.completed = [](const ServeReport& r) {
    CountCustomer(r);
    Raise(Global::totalNoOfCoinsEarnedFromServingPasta, r.price);
  };
  // The rushes keep the names their missions always had; the egg rush is
  // judged after four seconds. Bacon opens none.
  dish.windows = {
      {&Global::noOfBreakfast2EggsServeIn3Seconds, 4, EggsIn4, EggDish},
      {&Global::noOfBreakfast4SausageServeIn6Seconds, 6, SausagesIn6, SausageDish},
  };

  ServeKindProfile juice;
  juice.kind = ProductKind::mainBeverage;
  juice.ids = {Ids::orangeJuice};
  juice.quest = QuestType::Beverages;
  juice.sound = SoundState::SFX_MAIN_BEVERAGE_DELIVERY;
  juice.counted = [](const ServeReport&) { Raise(Global::totalNoOfDrinksServed); };
  juice.completed = CountCustomer;
  juice.giveBack = DrinkCupBack;
  juice.windows = {{&Global::noOfBreakfast2JuiceServeIn2Seconds, 2, JuicesIn2}};

  ServeKindProfile pancake;
  pancake.kind = ProductKind::appetizer;
  pancake.ids = {Ids::pancake};
  pancake.quest = QuestType::Dishes;
  pancake.sound = SoundState::SFX_SELECT_APPETIZER;
  pancake.countsQuickServe = false;
  pancake.counted = [](const ServeReport&) { Raise(Global::NoOfBreakfastPanCakeServed); };
  pancake.completed = CountCustomer;
  pancake.giveBack = AppetizerBack;
  pancake.windows = {{&Global::noOfBreakfast2PancakeServeIn7Seconds, 7, PancakesIn7}};

  ServeKindProfile danish;
  danish.kind = ProductKind::dessert;
  danish.ids = {Ids::danishPastry};
  danish.quest = QuestType::SpecialItems;
  danish.sound = SoundState::SFX_SELECT_APPETIZER;
  danish.giveBack = DessertPieceBack;

  p.kinds = {dish, juice, pancake, danish};
  p.discards = PanPlateDiscards(roles);
  // A customer who leaves served opens the diner's own two-second rush.
  p.leaveWindows = {{&Global::noOfBreakfastCustomerServeIn1Seconds, 2, LeftServedIn2}};
  p.servedAchievements = {8, 12, 15};
  p.tipAchievements = {3, 10, 27};
  // Dishes keep the last name reported; the names are read by product id.
  p.reportNames.assign(Ids::danishPastry + 1, "");
  p.reportNames[Ids::orangeJuice] = "orange_juice";
  p.reportNames[Ids::pancake] = "pancake";
  p.reportNames[Ids::danishPastry] = "danish_pastry";
  return p;
}

}  // namespace

const ServeProfile& BreakfastServeProfile() {
  static const ServeProfile profile = Build();
  return profile;
}

}  // namespace kalvette
