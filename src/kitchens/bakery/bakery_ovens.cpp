// The bakery's ovens: a dressed cake dropped on a free oven bakes there, its
// lamp red until it is done; the baked cake is taken from the oven to the
// customer. The ovens tell the kitchen each step, and the kitchen keeps the
// lamps and the sponge's colour in step with them.

#include "appliances/pan_cooking_rows.h"
#include "appliances/pizza_oven.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_manager.h"
#include "kitchen/street.h"
#include "kitchens/bakery/bakery_kitchen_manager.h"
#include "kitchens/bakery/bakery_lessons.h"
#include "kitchens/bakery/bakery_plate_rules.h"
#include "missions/mission_system_manager.h"
#include "platform/sprite_renderer.h"
#include "shell/sound_state.h"
#include "state/stored_street_counters.h"
#include "tutorial/on_boarding.h"

namespace kalvette {

namespace {

PizzaOven* OvenHolding(const platform::Node& cake) {
  platform::Node* parent = cake.Parent();
  return parent ? parent->GetComponent<PizzaOven>() : nullptr;
}

// How far a cake has baked shows on its sponge: pale when raw, golden when
// baked, dark when burnt.
constexpr platform::Color kRaw{1, 0.97f, 0.88f, 1};
constexpr platform::Color kBurnt{0.42f, 0.3f, 0.26f, 1};

template <typename F>
void EachLayer(platform::Node& node, F&& f) {
  for (const auto& child : node.Children()) {
    f(*child);
    EachLayer(*child, f);
  }
}

void Tint(platform::Node& cake, platform::Color color) {
  EachLayer(cake, [color](platform::Node& layer) {
    auto* tag = layer.GetComponent<IngredientDetails>();
    auto* picture = layer.GetComponent<platform::SpriteRenderer>();
    if (tag && picture && (tag->ID == kSquareBase || tag->ID == kRoundBase)) picture->color = color;
  });
}

}  // namespace

void BakeryKitchenManager::TintSponge(platform::Node& cake, bool baked) {
  Tint(cake, baked ? platform::Color::White() : kRaw);
}

void BakeryKitchenManager::SetBakeryOvenOnOffLight() {
  for (int i = 0; i < kOvens; ++i) {
    const auto at = static_cast<std::size_t>(i);
    PizzaOven* oven = at < pizzaOven.size() ? pizzaOven[at].Get() : nullptr;
    const bool open = oven && oven->isUnlocked;
    isCakeBaking[at] = open && oven->isBaking();
    // A locked oven stays dark: a green light would say it is ready to use.
    if (at < ovenRedLight.size() && ovenRedLight[at]) ovenRedLight[at]->SetActive(isCakeBaking[at]);
    if (at < ovenGreenLight.size() && ovenGreenLight[at]) ovenGreenLight[at]->SetActive(open && !isCakeBaking[at]);
  }
}

void BakeryKitchenManager::BakingStarted(PizzaOven&) { SetBakeryOvenOnOffLight(); }
void BakeryKitchenManager::BakingStep(PizzaOven&) { SetBakeryOvenOnOffLight(); }

void BakeryKitchenManager::Baked(PizzaOven& oven) {
  TintSponge(oven.Item(), true);
  SetBakeryOvenOnOffLight();
  bakery_lessons::CakeBaked();
  Global::totalNoOfCakeBaked.Set(Global::totalNoOfCakeBaked.Get() + 1);
  MissionSystemManager::CheckMissions();
}

void BakeryKitchenManager::Burnt(PizzaOven& oven) { Tint(oven.Item(), kBurnt); }

void BakeryKitchenManager::OpenOvens(int open) {
  const ApplianceUpgrade* row = rows::Appliance(ovens, street().City());
  const int seconds = row ? rows::At(row->preprationTime, EffectiveLevel(ApplianceRow(ovens))) : 0;
  for (int i = 0; i < static_cast<int>(pizzaOven.size()); ++i) {
    PizzaOven* oven = pizzaOven[static_cast<std::size_t>(i)].Get();
    if (!oven) continue;
    oven->mode = OvenMode::bakery;
    oven->ID = i;
    oven->isUnlocked = i <= open;
    oven->preparationSeconds = seconds;
    oven->watcher = platform::Ref<platform::Component>(this);
  }
  SetBakeryOvenOnOffLight();
}

// A raw cake copied from its plate goes into a free, open oven: the oven's
// cake takes over what lies on the plate, and the plate is free again.
DropResult BakeryKitchenManager::IntoOven(platform::Node& ovenNode) {
  auto* oven = ovenNode.GetComponent<PizzaOven>();
  platform::Node* source = itemSelected.Get();
  auto* raw = source ? source->GetComponent<ProductManager>() : nullptr;
  if (!oven || !oven->Takes() || !isItemSelected || !raw || !raw->Plate() || raw->productID == -1) {
    return DropResult::back;
  }
  ProductManager* baking = oven->Dish();
  if (!baking) return DropResult::back;
  baking->ingredientIDs = raw->ingredientIDs;
  baking->productID = raw->productID;
  baking->productPrice = raw->productPrice;
  baking->XP = raw->XP;
  platform::Node& cake = oven->Item();
  const bool round = raw->Holds(kRoundBase);
  for (const auto& group : cake.Children()) {
    const bool shape = group->name == (round ? "RoundCakeBase" : "SquareCakeBase");
    group->SetActive(shape);
    for (const auto& layer : group->Children()) {
      auto* tag = layer->GetComponent<IngredientDetails>();
      layer->SetActive(shape && tag && raw->Holds(tag->ID));
    }
  }
  TintSponge(cake, false);
  if (!oven->StartNow(nullptr, raw->spriteName)) return DropResult::back;
  raw->Plate()->ResetPlate();
  raw->Reset();
  source->SetActive(true);
  if (source->Parent()) SetPicture(*source->Parent(), true);
  itemSelected = {};
  isItemSelected = canMatchWithCustomers = false;
  DestroySelected();
  Play(SoundState::SFX_PLATE_ON_WOOD);
  bakery_lessons::CakeInOven();
  return DropResult::stays;
}

// The oven is freed for the next cake: the baked one waits on a free plate
// of its own shape, outside the lessons.
DropResult BakeryKitchenManager::OntoPlate(platform::Node& plateNode) {
  platform::Node* source = itemSelected.Get();
  auto* baked = source ? source->GetComponent<ProductManager>() : nullptr;
  auto* plate = plateNode.GetComponent<PlateDetails>();
  PizzaOven* oven = source ? OvenHolding(*source) : nullptr;
  OnBoarding* guide = OnBoarding::Instance();
  if (!baked || !plate || !oven || (guide && guide->onBoardingPlaying) || baked->productID == -1 || !plate->isEmpty ||
      !plate->isUnlocked || !baked->isItemPrepared || plateNode.ChildCount() == 0) {
    return DropResult::back;
  }
  const bool round = baked->Holds(kRoundBase);
  const auto [begin, end] = PlatesInPlay(round);
  if (plate->ID < begin || plate->ID >= end) return DropResult::back;
  auto* target = plateNode.Child(0)->GetComponent<ProductManager>();
  if (!target) return DropResult::back;
  plate->isEmpty = false;
  target->node().SetActive(true);
  target->productID = baked->productID;
  target->productPrice = baked->productPrice;
  target->XP = baked->XP;
  target->isItemPrepared = true;
  target->spriteName = baked->spriteName;
  target->ingredientIDs = baked->ingredientIDs;
  target->ingredientContains = baked->ingredientContains;
  for (int id : baked->ingredientIDs) target->ShowLayer(id);
  TintSponge(target->node(), true);
  Play(SoundState::SFX_PLATE_ON_WOOD);
  canMatchWithCustomers = false;
  CheckCakeDisplay();
  oven->Taken();
  itemSelected = {};
  isItemSelected = false;
  DestroySelected();
  return DropResult::stays;
}

void BakeryKitchenManager::SelectItemFromOven(platform::Node& cake) {
  PizzaOven* oven = OvenHolding(cake);
  if (Holding() || !cake.ActiveSelf() || !oven || oven->isEmpty() || oven->isBaking()) return;
  SelectItemFromSlab(cake);
  oven->PickUp();
  Play(SoundState::SFX_ITEM_PICK_FROM_OVEN);
}

void BakeryKitchenManager::OnSourceReturned(platform::Node& source) {
  if (PizzaOven* oven = OvenHolding(source)) oven->Returned();
}

}  // namespace kalvette
