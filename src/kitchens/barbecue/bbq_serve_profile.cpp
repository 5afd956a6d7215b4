#include "kitchens/barbecue/bbq_serve_profile.h"

#include <algorithm>

#include "appliances/dessert_stand.h"
#include "appliances/drink_dispenser.h"
#include "appliances/frying_pan_details.h"
#include "appliances/pan_cooking_rows.h"
#include "customers/customer_handler.h"
#include "kitchen/group_discards.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/play_reporter.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchen/serve_give_backs.h"
#include "kitchens/barbecue/bbq_kitchen_manager.h"
#include "kitchens/barbecue/bbq_lessons.h"
#include "kitchens/barbecue/bbq_rows.h"
#include "kitchens/barbecue/bbq_sounds.h"
#include "platform/node.h"
#include "platform/sprite_renderer.h"
#include "quests/custom_quest_manager.h"
#include "shell/sound_state.h"
#include "state/level_counters.h"
#include "state/stored_counters.h"
#include "state/stored_street_counters.h"

namespace kalvette {

using namespace bbq;

namespace {

struct Tip {
  int first, last, amount;
};
// By the item served last; a dish (on a plate, a side tray or an appliance's
// plate) after other items pays the several-items tip instead.
constexpr Tip kTips[] = {
    {216, 216, 21}, {217, 218, 21}, {219, 219, 21}, {220, 220, 8}, {221, 221, 21}, {222, 224, 5},  {225, 230, 8},
    {231, 231, 6},  {232, 232, 12}, {233, 234, 5},  {235, 238, 5}, {239, 239, 5},  {241, 244, 10},
};
constexpr int kSeveralItemsTip = 5;

bool Dish(int id) { return id >= 216 && id <= 239 && id != kRb; }

bool IsPorkChopDish(int id) { return id == 216 || (id >= 222 && id <= 224) || id == 233 || id == 234; }

void CountTip(const ServeReport& r) { TipEveryCustomer(r, Global::isCollectTipFromEveryCustomerInBBQ); }

ServeProfile Make() {
  ServeProfile p;
  const auto challenge = [](const ServeReport& r) {
    if (auto* kitchen = dynamic_cast<BBQKitchenManager*>(Kitchen::Current())) kitchen->CountChallenges(r.productId);
  };
  ServeKindProfile dish;
  dish.kind = ProductKind::dish;
  dish.quest = QuestType::Dishes;
  dish.sound = SoundState::SFX_FOOD_DELIVERY;
  // The street's missions read these counters; they count barbecue play only.
  // A plate or tray that completes an order adds its price to the lifetime coins earned from dishes.
  dish.completed = [](const ServeReport& r) {
    CountTip(r);
    Global::totalNoOfCoinsEarnedFromServingPasta.Set(Global::totalNoOfCoinsEarnedFromServingPasta.Get() + r.price);
  };
  dish.counted = [challenge](const ServeReport& r) {
    // The mac and cheese with its root beer is a drink served as well.
    if (r.productId == kRbMc) DrinkOnPlateServed();
    challenge(r);
    bbq_lessons::Served(r.productId);
    if (IsPorkChopDish(r.productId)) Global::NoOfBBQPorkChopServed.Set(Global::NoOfBBQPorkChopServed.Get() + 1);
  };
  ServeKindProfile drink;
  drink.kind = ProductKind::mainBeverage;
  drink.ids = {kRb};
  drink.quest = QuestType::Beverages;
  drink.sound = SoundState::SFX_MAIN_BEVERAGE_DELIVERY;
  drink.giveBack = DrinkCupBack;
  drink.counted = [challenge](const ServeReport& r) {
    Global::totalNoOfDrinksServed.Set(Global::totalNoOfDrinksServed.Get() + 1);
    challenge(r);
  };
  drink.completed = CountTip;
  // The lollipop and the cotton candy rustle as they are handed over; mugs and caps go quietly.
  ServeKindProfile sweets;
  sweets.kind = ProductKind::merchandise;
  sweets.ids = {kLollipopItem, kCottonCandyItem};
  sweets.sound = BbqSound::SFX_BBQ_LOLLIPOP_PICK;
  sweets.giveBack = ShowAgain;  // the display never left its shelf
  sweets.completed = CountTip;
  ServeKindProfile merch = sweets;
  merch.ids = {kMugItem, kCapItem};
  merch.sound = std::nullopt;
  ServeKindProfile pie;
  pie.kind = ProductKind::dessert;
  pie.ids = {kPie};
  pie.quest = QuestType::SpecialItems;
  pie.sound = SoundState::SFX_SELECT_APPETIZER;
  pie.giveBack = DessertPieceBack;
  p.kinds = {dish, drink, sweets, merch, pie};
  p.tipFor = BbqTip;

  p.discards = GroupDiscards({
      .city = kCity,
      .firstIngredient = kPorkChop,
      .panItems = {"PorkChops_Cooked", "PorkChops_Burnt"},
      .panIngredient = kPorkChop,
      .sidePrefixes = {"MashedPotato_", "HushPuppies_", "BakedBeans_", "Bread_", "GrilledCorn_", "GrilledZucchini_"},
      .firstMerch = kLollipopItem,
      .lastMerch = kCapItem,
  });
  p.servedAchievements = {8, 12, 15};  // customers served: first, 700, 1500
  p.tipAchievements = {3, 10, 27};     // tips 1000 and 3000; 20000 coins earned
  p.reportNames = {"bbq_porkchop"};
  return p;
}

}  // namespace

int BbqTip(int productId, int itemsOrdered) {
  if (itemsOrdered > 1 && Dish(productId)) return kSeveralItemsTip;
  for (const Tip& t : kTips) {
    if (productId >= t.first && productId <= t.last) return t.amount;
  }
  return 0;
}

const ServeProfile& BbqServeProfile() {
  static const ServeProfile profile = Make();
  return profile;
}

}  // namespace kalvette
