/*
 * Carries a sandwich through its stay on a grill. StartSandwichGrill occupies the pan and shows
 * the raw layers named by a dish key; Cook then dresses them as toasted and marks the sandwich
 * ready, Burn dresses them as burnt and takes that mark away, and ClearItem empties the grill for
 * the next one. All four work on the one item node under the pan, whose layers are matched to
 * pictures by ingredient id.
 */
#include "kitchens/sandwich/sandwich_grill.h"

#include <algorithm>
#include <charconv>

#include "appliances/frying_pan_details.h"
#include "appliances/pan_cooking_rows.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/sandwich/sandwich_kitchen_manager.h"
#include "kitchens/sandwich/sandwich_plate_rules.h"
#include "kitchens/sandwich/sandwich_rows.h"
#include "level/play_mode.h"
#include "missions/mission_system_manager.h"
#include "platform/collider.h"
#include "platform/sprite_renderer.h"
#include "state/global_tables.h"
#include "state/level_counters.h"
#include "state/run_context.h"
#include "state/session_state.h"

namespace kalvette {

using namespace sandwich;

namespace {

// The position in kLayers is also the index into the raw, toasted and burnt picture arrays, so the
// orders must agree and kLayers must not outgrow their eight entries.
std::optional<std::size_t> LayerIndex(int id) {
  for (std::size_t j = 0; j < kLayers.size(); ++j)
    if (kLayers[j].id == id) return j;
  return std::nullopt;
}

// The bottom slice has a layer id of its own but no row of its own: it follows the level of the
// bread.
int LayerRow(int id) { return id == kBottomBread ? RowOf(kBread) : RowOf(id); }

// A level past the end takes the last picture: with three pictures, level 5 gives entry 2 and -1
// gives entry 0. The empty list is caught first, since its upper bound of -1 would make the clamp
// undefined.
std::shared_ptr<platform::Sprite> Pick(const SpriteList& list, int level) {
  if (list.empty()) return nullptr;
  return list[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(list.size()) - 1))];
}

enum class Look { raw, toasted, burnt };

// Every layer of the sandwich takes its picture of the look, at its row's level;
// burnt layers all wear their first picture.
void Dress(platform::Node& item, const SandwichKitchenManager& kitchen, Look look, bool shownOnly) {
  for (const auto& child : item.Children()) {
    const auto* tag = child->GetComponent<IngredientDetails>();
    const std::optional<std::size_t> j = tag ? LayerIndex(tag->ID) : std::nullopt;
    if (!j || (shownOnly && !child->ActiveSelf())) continue;
    auto* picture = child->GetComponent<platform::SpriteRenderer>();
    if (!picture) continue;
    const int level = kitchen.EffectiveLevel(IngredientRow(LayerRow(tag->ID)));
    switch (look) {
      case Look::raw:
        picture->sprite = Pick(kitchen.looks.raw[*j], level);
        break;
      case Look::toasted:
        picture->sprite = Pick(kitchen.looks.toasted[*j], level);
        break;
      case Look::burnt:
        picture->sprite = Pick(kitchen.looks.burnt[*j], 0);
        break;
    }
    picture->color = kitchen.normalColor;
  }
}

void ItemCollider(FryingPanDetails& pan, bool on) {
  if (auto* box = pan.Item().GetComponent<platform::BoxCollider>()) box->SetEnabled(on);
}

}  // namespace

void StartSandwichGrill(FryingPanDetails& pan, const std::string& key, const SandwichKitchenManager& kitchen) {
  pan.isEmpty = false;
  pan.SetEnabled(true);
  pan.startNow();
  // Touches pass from the pan to the sandwich lying on it; ClearItem passes them back.
  if (pan.panCollider) pan.panCollider->SetEnabled(false);
  platform::Node& item = pan.Item();
  item.SetActive(true);
  item.name = "Item";
  // The sandwich answers touches from the start: one still grilling only refuses them.
  ItemCollider(pan, true);
  // Each id of the key, up to its last comma, shows its layer; the bottom
  // slice shows with the first of them.
  std::size_t start = 0;
  // For "28,29,33," the commas at 2, 5 and 8 give 28, 29 and 33, and the search from 9 ends the
  // loop. Without the last comma, 33 would be dropped.
  for (std::size_t comma = key.find(','); comma != std::string::npos; comma = key.find(',', start)) {
    int id = 0;
    const auto [end, error] = std::from_chars(key.data() + start, key.data() + comma, id);
    // This must precede the test below: its continue would otherwise find the same comma forever.
    start = comma + 1;
    if (error != std::errc() || end != key.data() + comma) continue;
    if (platform::Node* bottom = LayerOf(item, kBottomBread)) bottom->SetActive(true);
    if (platform::Node* layer = LayerOf(item, id)) layer->SetActive(true);
  }
  // Only shown layers are dressed, so this has to follow the loop that shows them.
  Dress(item, kitchen, Look::raw, true);
  StackOnGrill(item);
}

int SandwichGrilling::PreparationSeconds(const FryingPanDetails&) const {
  if (PlayMode::Current().ChefKitchen()) return Global::superChefModeCookingTime;
  const ApplianceUpgrade* grills = rows::Appliance(kGrills, kCity);
  return grills ? rows::At(grills->preprationTime, grills->upgradeLevel) : 0;
}

bool SandwichGrilling::Cook(FryingPanDetails& pan) const {
  auto* sandwich = pan.Item().GetComponent<ProductManager>();
  if (!sandwich) return false;
  sandwich->isItemPrepared = true;
  sandwich->isSandwichBurned = true;  // grilled: it never goes back on a grill
  Dress(pan.Item(), kitchen_, Look::toasted, false);
  Global::isMainDishMadeInKitchen = true;
  // The flag is set before the missions are checked, so that the check can see it.
  if (sandwich->productID == kLastSandwich) {
    Global::isSandwichMadewithAllIngredients = true;
    MissionSystemManager::CheckMissions();
  }
  return true;
}

bool SandwichGrilling::WaitingCounts() const {
  return !PlayMode::Current().ChefKitchen() && !Global::isNoBurnBoosterOn;
}

// The isSandwichBurned mark set by Cook is left standing.
bool SandwichGrilling::Burn(FryingPanDetails& pan) const {
  auto* sandwich = pan.Item().GetComponent<ProductManager>();
  if (!sandwich) return false;
  Dress(pan.Item(), kitchen_, Look::burnt, false);
  // Burnt: no customer takes it, though it can still be picked up for the bin.
  sandwich->isItemPrepared = false;
  return true;
}

// Pictures are switched back on while their nodes are hidden, so a layer shown later is visible at
// once.
void SandwichGrilling::ClearItem(FryingPanDetails& pan) const {
  platform::Node& item = pan.Item();
  for (const auto& child : item.Children()) {
    child->SetActive(false);
    if (auto* picture = child->GetComponent<platform::SpriteRenderer>()) picture->SetEnabled(true);
    for (const auto& part : child->Children()) {
      part->SetActive(false);
      if (auto* picture = part->GetComponent<platform::SpriteRenderer>()) picture->SetEnabled(true);
    }
  }
  if (auto* picture = item.GetComponent<platform::SpriteRenderer>()) picture->SetEnabled(false);
  if (auto* sandwich = item.GetComponent<ProductManager>()) {
    sandwich->Reset();
    sandwich->isSandwichBurned = false;
  }
  if (pan.panCollider) pan.panCollider->SetEnabled(true);
  ItemCollider(pan, false);
}

}  // namespace kalvette
