/*
 * Turns the ingredient ids lying on a plate into a key, a price, an experience value and a product
 * id. SetPlateItems lets the street's rules place an ingredient; when they agree, Recompute sorts
 * and totals the ids and CheckProduct compares them with the scene's templates or the street's
 * recipes. The totals derive from ingredientIDs, so a change to that list shows in them after the
 * next Recompute. Reset empties the dish for its next use.
 */
#include "kitchen/product_manager.h"

#include <algorithm>
#include <charconv>

#include "kitchen/ingredient_details.h"
#include "kitchen/plate_details.h"
#include "kitchen/street.h"
#include "platform/log.h"
#include "shell/sound_manager.h"

namespace kalvette {

namespace {

// An id counts once its comma is found: "0,1,3," gives {0, 1, 3} and an empty key gives no ids.
// Digits after the last comma are dropped, which is why Recompute ends each id with one.
std::vector<int> ParseKey(const std::string& key) {
  std::vector<int> ids;
  std::size_t start = 0;
  for (std::size_t comma = key.find(','); comma != std::string::npos; comma = key.find(',', start)) {
    int value = 0;
    std::from_chars(key.data() + start, key.data() + comma, value);
    ids.push_back(value);
    start = comma + 1;
  }
  return ids;
}

}  // namespace

void ProductManager::Awake() { spriteRender = node().GetComponent<platform::SpriteRenderer>(); }

void ProductManager::Sound(SoundState id) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(id);
}

bool ProductManager::Holds(int ingredientId) const {
  return std::find(ingredientIDs.begin(), ingredientIDs.end(), ingredientId) != ingredientIDs.end();
}

// The plate is the parent of the dish object, or of this node when no dish object is set; null
// when that parent is no plate.
PlateDetails* ProductManager::Plate() const {
  platform::Node* dish = item ? item.Get() : &node();
  return dish->Parent() ? dish->Parent()->GetComponent<PlateDetails>() : nullptr;
}

void ProductManager::ShowLayer(int ingredientId) {
  if (!item) return;
  for (const auto& child : item->Children()) {
    auto* tag = child->GetComponent<IngredientDetails>();
    if (tag && tag->ID == ingredientId) {
      child->SetActive(true);
      return;
    }
  }
}

void ProductManager::SetPlateItems(int ingredientId) {
  if (!rules)
    if (const Street* street = Street::Current()) rules = street->Plates();
  if (!rules) {
    platform::LogError("dish {} has no plate rules", node().Path());
    return;
  }
  if (rules->Place(*this, ingredientId)) Recompute();
}

// Needs rules to be set. The totals start afresh from the base price and 0, so calling it again
// does not add them up twice.
void ProductManager::Recompute() {
  // The match compares the lists element by element, so 3, 0, 1 must become 0, 1, 3 to equal a
  // template kept ascending.
  std::sort(ingredientIDs.begin(), ingredientIDs.end());
  productPrice = rules->BasePrice(*this);
  XP = 0;
  spriteName.clear();
  for (int id : ingredientIDs) {
    spriteName += std::to_string(id) + ",";
    if (auto row = rules->PriceRow(id)) productPrice += IngredientRowPrice(*row);
    XP += rules->Experience(id);
  }
  CheckProduct();
}

// A miss clears matched but leaves productID at the last product found.
void ProductManager::CheckProduct() {
  ingredientContains = ParseKey(spriteName);
  matched = false;
  if (!rules) return;
  // The scene's templates when it gives them, else the street's recipes.
  const bool fromScene = !templates.empty();
  const auto available = fromScene ? templates.size() : rules->Recipes().size();
  // Capped by what is really there, so a larger TemplateCount cannot index past the end.
  const int count = std::min(rules->TemplateCount(), static_cast<int>(available));
  for (int k = 0; k < count; ++k) {
    const auto at = static_cast<std::size_t>(k);
    const ProductDetails* product = fromScene ? templates[at].Get() : nullptr;
    const std::vector<int>* recipe =
        fromScene ? (product ? &product->ingredientsContains : nullptr) : &rules->Recipes()[at];
    if (recipe && *recipe == ingredientContains) {
      matched = true;
      // With FirstProduct() at 10, the recipe at index 2 is product 12.
      productID = fromScene ? product->ID : rules->FirstProduct() + k;  // the first that fits wins
      return;
    }
  }
}

void ProductManager::Reset() {
  isItemPrepared = false;
  productID = -1;
  productPrice = 0;
  XP = 0;
  pizzaBaseIndex = -1;
  activeChild = 0;
  canPutIngredients = false;
  spriteName.clear();
  ingredientContains.clear();
  ingredientIDs.clear();
  // A dish without rules hides its picture and layers.
  switch (rules ? rules->ResetLook() : DishResetLook::kHideLayers) {
    case DishResetLook::kHideLayers:
      if (spriteRender) spriteRender->SetEnabled(false);
      if (item)
        for (const auto& child : item->Children()) child->SetActive(false);
      break;
    case DishResetLook::kKeepPicture:
      if (item)
        for (const auto& child : item->Children()) child->SetActive(false);
      break;
    case DishResetLook::kHideNestedLayers:
      if (spriteRender) spriteRender->SetEnabled(false);
      if (item)
        for (const auto& child : item->Children()) {
          child->SetActive(false);
          for (const auto& part : child->Children()) part->SetActive(false);
        }
      break;
  }
}

}  // namespace kalvette
