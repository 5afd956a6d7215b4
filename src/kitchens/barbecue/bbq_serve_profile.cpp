#include "kitchens/barbecue/bbq_serve_profile.h"

#include <algorithm>

#include "appliances/dessert_stand.h"
#include "appliances/drink_dispenser.h"
#include "appliances/frying_pan_details.h"
#include "appliances/pan_cooking_rows.h"
#include "customers/customer_handler.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/play_reporter.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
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
// By the item served last; a plate or tray after other items pays the
// several-items tip instead.
constexpr Tip kTips[] = {
    {216, 216, 21}, {217, 218, 21}, {219, 219, 21}, {220, 220, 8}, {221, 221, 21}, {222, 224, 5},  {225, 230, 8},
    {231, 231, 6},  {232, 232, 12}, {233, 234, 5},  {235, 238, 5}, {239, 239, 5},  {241, 244, 10},
};
constexpr int kSeveralItemsTip = 5;

bool PlateOrTray(int id) { return (id >= 216 && id <= 218) || (id >= 222 && id <= 230) || (id >= 233 && id <= 239); }

bool IsPorkChopDish(int id) { return id == 216 || (id >= 222 && id <= 224) || id == 233 || id == 234; }

void Show(platform::Node& node) {
  node.SetActive(true);
  if (auto* r = node.GetComponent<platform::SpriteRenderer>()) r->SetEnabled(true);
}

// The cup goes back under its tap, which fills it again.
void RootBeerBack(platform::Node& cup) {
  BeverageManager* taps = BeverageManager::instance();
  auto* spout = cup.GetComponent<BeverageDispenser>();
  Show(cup);
  if (taps && spout) taps->ResetAfterRightDelivery(spout->ID);
}

// The slice is gone from its stand, which counts it off the stock.
void PieBack(platform::Node& piece) {
  piece.SetActive(false);
  if (SpecialItem2* stand = SpecialItem2::instance()) stand->ResetAfterRightDelivery();
  if (auto* r = piece.GetComponent<platform::SpriteRenderer>()) r->SetEnabled(true);
}

bool StartsWithAny(const std::string& name, std::initializer_list<const char*> prefixes) {
  return std::ranges::any_of(prefixes, [&](const char* p) { return name.rfind(p, 0) == 0; });
}

// A customer who tipped counts for the level; once every customer of the
// level has tipped, the street's tip mission is met.
void CountTip(const ServeReport& r) {
  if (r.tip <= 0) return;
  Global::noOfCustomersGaveTipInALevel += 1;
  const CustomerHandler* customers = CustomerHandler::instance();
  const int level = customers ? static_cast<int>(customers->customerDetails.size()) : 0;
  if (level > 0 && Global::noOfCustomersGaveTipInALevel >= level) Global::isCollectTipFromEveryCustomerInBBQ = true;
}

// A root beer served on the mac and cheese counts for the drink records and quests.
void RootBeerPoured() {
  DailyQuestManager::OnEventForQuest(QuestType::Beverages, QuestSubType::None, -1, -1);
  Global::totalNoOfDrinksServed.Set(Global::totalNoOfDrinksServed.Get() + 1);
  if (!TimedQuestsCount()) return;
  CustomQuestManager::totalDrinksServed += 1;
  if (TimedQuestHere()) CustomQuestManager::totalDrinksServedInLoc += 1;
}

int ProductPrice(const platform::Node& held, const platform::Node*) {
  const auto* product = held.GetComponent<ProductDetails>();
  return product ? product->price : 0;
}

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
  dish.completed = CountTip;
  dish.counted = [challenge](const ServeReport& r) {
    // The mac and cheese with its root beer is a drink served as well.
    if (r.productId == kRbMc) RootBeerPoured();
    challenge(r);
    bbq_lessons::Served(r.productId);
    if (IsPorkChopDish(r.productId)) Global::NoOfBBQPorkChopServed.Set(Global::NoOfBBQPorkChopServed.Get() + 1);
  };
  ServeKindProfile drink;
  drink.kind = ProductKind::mainBeverage;
  drink.ids = {kRb};
  drink.quest = QuestType::Beverages;
  drink.sound = SoundState::SFX_MAIN_BEVERAGE_DELIVERY;
  drink.giveBack = RootBeerBack;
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
  sweets.giveBack = Show;  // the display never left its shelf
  sweets.completed = CountTip;
  ServeKindProfile merch = sweets;
  merch.ids = {kMugItem, kCapItem};
  merch.sound = std::nullopt;
  ServeKindProfile pie;
  pie.kind = ProductKind::dessert;
  pie.ids = {kPie};
  pie.quest = QuestType::SpecialItems;
  pie.sound = SoundState::SFX_SELECT_APPETIZER;
  pie.giveBack = PieBack;
  p.kinds = {dish, drink, sweets, merch, pie};
  p.tipFor = BbqTip;

  const auto rowPrice = [](int ingredient) {
    return [ingredient](const platform::Node&, const platform::Node*) {
      return rows::PriceAtStored(rows::Ingredient(RowOf(ingredient), kCity));
    };
  };
  p.discards = {
      {.kind = DiscardKind::sauce,
       .takes = [](const platform::Node& h) { return h.name == "PorkChops_Cooked" || h.name == "PorkChops_Burnt"; },
       .price = rowPrice(kPorkChop),
       .giveBack =
           [](platform::Node& chop) {
             if (auto* pan = chop.Parent() ? chop.Parent()->GetComponent<FryingPanDetails>() : nullptr)
               pan->ResetAfterPuttingInRightPlace();
             chop.SetActive(false);
           }},
      {.kind = DiscardKind::topping,
       .takes =
           [](const platform::Node& h) {
             return StartsWithAny(h.name, {"MashedPotato_", "HushPuppies_", "BakedBeans_", "Bread_", "GrilledCorn_",
                                           "GrilledZucchini_"});
           },
       .price =
           [](const platform::Node& h, const platform::Node*) {
             const auto* tag = h.GetComponent<IngredientDetails>();
             return tag ? rows::PriceAtStored(rows::Ingredient(RowOf(tag->ID), kCity)) : 0;
           }},
      {.kind = DiscardKind::ready,
       .takes = [](const platform::Node& h) { return h.name == "Main Beverage"; },
       .price = ProductPrice,
       .giveBack = RootBeerBack},
      {.kind = DiscardKind::ready,
       .takes = [](const platform::Node& h) { return h.name == "SpecialItem2"; },
       .price = ProductPrice,
       .giveBack = PieBack},
      {.kind = DiscardKind::dish,
       .takes = [](const platform::Node& h) { return h.GetComponent<ProductManager>() != nullptr; },
       .price =
           [](const platform::Node&, const platform::Node* source) {
             const auto* dish = source ? source->GetComponent<ProductManager>() : nullptr;
             return dish ? dish->productPrice : 0;
           }},
      {.kind = DiscardKind::ready,
       .takes =
           [](const platform::Node& h) {
             const auto* product = h.GetComponent<ProductDetails>();
             return product && product->ID >= kLollipopItem && product->ID <= kCapItem;
           },
       .price = ProductPrice,
       .giveBack = Show},
  };
  p.servedAchievements = {8, 12, 15};  // customers served: first, 700, 1500
  p.tipAchievements = {3, 10, 27};     // tips 1000 and 3000; 20000 coins earned
  p.reportNames = {"bbq_porkchop"};
  return p;
}

}  // namespace

int BbqTip(int productId, int itemsOrdered) {
  if (itemsOrdered > 1 && PlateOrTray(productId)) return kSeveralItemsTip;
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
