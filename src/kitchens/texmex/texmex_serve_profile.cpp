#include "kitchens/texmex/texmex_serve_profile.h"

#include "appliances/dessert_stand.h"
#include "appliances/drink_dispenser.h"
#include "appliances/potato_wedges_manager.h"
#include "kitchen/held_item.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/plate_rules.h"
#include "kitchen/play_reporter.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchen/products.h"
#include "kitchens/texmex/maxicon_kitchen_manager.h"
#include "kitchens/texmex/texmex_product_ids.h"
#include "missions/mission_system_manager.h"
#include "platform/node.h"
#include "platform/sprite_renderer.h"
#include "quests/custom_achievements_manager.h"
#include "shell/sound_state.h"
#include "state/level_counters.h"
#include "state/stored_counters.h"
#include "state/stored_street_counters.h"

namespace kalvette {

namespace {

template <typename Counter>
void Raise(const Counter& counter, int by = 1) {
  counter.Set(counter.Get() + by);
}

bool Contains(const platform::Node& n, const std::string& part) { return n.name.find(part) != std::string::npos; }

void PictureOn(platform::Node* node) {
  if (auto* picture = node ? node->GetComponent<platform::SpriteRenderer>() : nullptr) picture->SetEnabled(true);
}

// The cup goes back under its blender, which fills it again.
void SmoothieBack(platform::Node& cup) {
  platform::Node* stand = cup.Parent();
  auto* machine = stand && stand->Parent() ? stand->Parent()->GetComponent<BeverageManager>() : nullptr;
  auto* spout = cup.GetComponent<BeverageDispenser>();
  if (machine && spout) machine->ResetAfterRightDelivery(spout->ID);
  cup.SetActive(true);
  PictureOn(&cup);
}

// The cob leaves its board, which shows empty; the pot fills it with its next batch.
void CornBack(platform::Node& corn) {
  corn.SetActive(false);
  platform::Node* board = corn.Parent();
  PictureOn(board);
  auto* pot = board && board->Parent() ? board->Parent()->GetComponent<PotatoWedgesManager>() : nullptr;
  if (pot) pot->ResetAfterRightDelivery();
}

// The tray's piece is hidden and the tray counts it gone.
void ChurrosBack(platform::Node& piece) {
  piece.SetActive(false);
  if (SpecialItem2* stand = SpecialItem2::instance()) stand->ResetAfterRightDelivery();
  PictureOn(&piece);
}

// The pan the main came from lets go of it.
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
  const auto* kitchen = MaxiconKitchenManager::instance();
  return std::to_string(kitchen ? kitchen->EffectiveLevel(IngredientRow(row)) : 0);
}

std::vector<DiscardRule> Discards() {
  const PanPlateRoles& roles = MaxiconKitchenManager::Roles();
  std::vector<DiscardRule> rules;
  rules.reserve(roles.mains.size());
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
                   [](const platform::Node& held, const platform::Node*) {
                     auto* tag = held.GetComponent<IngredientDetails>();
                     const int row = tag ? MaxiconKitchenManager::Roles().RowOf(tag->ID) : -1;
                     return row < 0 ? 0 : IngredientRowPrice(row);
                   },
                   nullptr});
  rules.push_back(
      {DiscardKind::ready, [](const platform::Node& n) { return n.name == "Main Beverage"; }, OwnPrice, SmoothieBack});
  rules.push_back(
      {DiscardKind::ready, [](const platform::Node& n) { return Contains(n, "Appetizer"); }, OwnPrice, CornBack});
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

bool OnMain(int productId, int main) { return MaxiconKitchenManager::Roles().MainOfDish(productId) == main; }
bool Quesadilla(int productId) { return OnMain(productId, 0); }
bool Chimichanga(int productId) { return OnMain(productId, 2); }

void QuesadillasIn4() { MissionSystemManager::CheckTimedServe("ChecknoOfQuesadillaServedIn4Seconds"); }
void QuesadillasIn10() { MissionSystemManager::CheckTimedServe("ChecknoOfQuesadillaServedIn10Seconds"); }
void ChimichangasIn6() { MissionSystemManager::CheckTimedServe("CheckNoOfChimichangaServedIn6Seconds"); }
void SmoothiesIn7() { MissionSystemManager::CheckTimedServe("CheckNoOfSmoothiesServedIn7Seconds"); }

// Every customer of the level has tipped.
void CountTipper(const ServeReport&) {
  if (Global::totalNoOfCustomers > 0 && Global::noOfCustomerWhoPayedTipInALevel >= Global::totalNoOfCustomers)
    Global::isCollectTipFromEveryCustomerInMexican = true;
}

ServeProfile Build() {
  ServeProfile p;
  ServeKindProfile dish;
  dish.kind = ProductKind::dish;
  dish.quest = QuestType::Dishes;
  dish.sound = SoundState::SFX_FOOD_DELIVERY;
  dish.counted = [](const ServeReport&) { Raise(Global::NoOfMainDishesServedInTexMex); };
  dish.completed = [](const ServeReport& r) {
    Raise(Global::NoOfCustomersServedInTexMex);
    Raise(Global::totalNoOfCoinsEarnedFromServingPasta, r.price);
    CountTipper(r);
  };
  dish.windows = {
      {&Global::noOfQuesadillaServedIn4Seconds, 4, QuesadillasIn4, Quesadilla},
      {&Global::noOfQuesadillaServedIn10Seconds, 10, QuesadillasIn10, Quesadilla},
      {&Global::noOfChimichangaServedIn6Seconds, 6, ChimichangasIn6, Chimichanga},
  };

  ServeKindProfile smoothie;
  smoothie.kind = ProductKind::mainBeverage;
  smoothie.ids = {TexMexProductIds::strawberrySmoothie};
  smoothie.quest = QuestType::Beverages;
  smoothie.sound = SoundState::SFX_MAIN_BEVERAGE_DELIVERY;
  smoothie.counted = [](const ServeReport&) { Raise(Global::totalNoOfDrinksServed); };
  smoothie.completed = [](const ServeReport& r) {
    Raise(Global::NoOfCustomersServedInTexMex);
    CountTipper(r);
  };
  smoothie.giveBack = SmoothieBack;
  smoothie.windows = {{&Global::noOfSmoothiesServedIn7Seconds, 7, SmoothiesIn7}};

  ServeKindProfile corn;
  corn.kind = ProductKind::appetizer;
  corn.ids = {TexMexProductIds::corn};
  corn.quest = QuestType::Dishes;
  corn.sound = SoundState::SFX_SELECT_APPETIZER;
  corn.countsQuickServe = false;
  corn.counted = [](const ServeReport&) { Raise(Global::NoOfCornDishesServed); };
  corn.completed = [](const ServeReport& r) {
    Raise(Global::NoOfCustomersServedInTexMex);
    CountTipper(r);
  };
  corn.giveBack = CornBack;

  ServeKindProfile churros;
  churros.kind = ProductKind::dessert;
  churros.ids = {TexMexProductIds::churros};
  churros.quest = QuestType::SpecialItems;
  churros.sound = SoundState::SFX_SELECT_APPETIZER;
  churros.counted = [](const ServeReport&) { Raise(Global::NoOfChurrosServed); };
  churros.giveBack = ChurrosBack;

  p.kinds = {dish, smoothie, corn, churros};
  p.discards = Discards();
  p.leaveWindows = {{&Global::noOfCustomerServedIn3Seconds, 3, CustomAchievementsManager::CheckCustomerServedIn3Sec}};
  p.servedAchievements = {8, 12, 15};
  p.tipAchievements = {3, 10, 27};
  // Dishes keep the last name reported; the names are read by product id.
  p.reportNames.assign(TexMexProductIds::churros + 1, "");
  p.reportNames[TexMexProductIds::strawberrySmoothie] = "strawberry_smoothie";
  p.reportNames[TexMexProductIds::corn] = "corn";
  p.reportNames[TexMexProductIds::churros] = "churros";
  return p;
}

}  // namespace

const ServeProfile& TexMexServeProfile() {
  static const ServeProfile profile = Build();
  return profile;
}

}  // namespace kalvette
