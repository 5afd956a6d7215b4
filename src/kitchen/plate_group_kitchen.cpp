// The set-up, tidying and reset of a plate-group kitchen's places and stations.

#include "kitchen/plate_group_kitchen.h"

#include <algorithm>

#include "appliances/dessert_stand.h"
#include "appliances/drink_dispenser.h"
#include "appliances/frying_pan_details.h"
#include "appliances/plate_batch_cooker.h"
#include "kitchen/node_lists.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_manager.h"
#include "level/play_mode.h"
#include "missions/mission_system_manager.h"
#include "platform/sprite_renderer.h"
#include "state/run_context.h"

namespace kalvette {

namespace {

void Opaque(platform::Node& node) {
  if (auto* r = node.GetComponent<platform::SpriteRenderer>()) r->color = platform::Color::White();
}

// The dish must stay the place's first child. A place without children, or whose first child has
// no ProductManager, gives null, which callers take as nothing to do.
ProductManager* DishOf(platform::Node& place) {
  return place.ChildCount() > 0 ? place.Child(0)->GetComponent<ProductManager>() : nullptr;
}

}  // namespace

int PlateGroupKitchen::HowManyPansAreFilled(const NodeList& pans) {
  int busy = 0;
  for (const auto& ref : pans) {
    const platform::Node* pan = ref.Get();
    const auto* details = pan ? pan->GetComponent<FryingPanDetails>() : nullptr;
    // Of three visible pans, one locked, one empty and one unlocked with an item, only the last
    // counts.
    if (pan && pan->ActiveInHierarchy() && details && !details->isEmpty && details->isUnlocked) ++busy;
  }
  return busy;
}

void PlateGroupKitchen::AddChallenge(std::vector<int> products, int& counter, double seconds, std::string check) {
  // The window's address is kept, so the object behind it must stay where it is as long as the
  // challenge is listed. The check name is moved into the callback because that runs long after
  // this call returns.
  challenges_.push_back({std::move(products), &Window(counter, seconds, [check = std::move(check)] {
                           MissionSystemManager::CheckTimedServe(check);
                         })});
}

void PlateGroupKitchen::CountChallenges(int productId) {
  for (const Challenge& c : challenges_) {
    // A product listed in several challenges counts in each of them.
    if (std::ranges::find(c.products, productId) != c.products.end()) c.window->Count(*this);
  }
}

void PlateGroupKitchen::ApplyLevelLooks() {
  for (const LevelLook& l : levelLooks) {
    const int level = EffectiveLevel(l.row);
    // A level outside the sprite list leaves the picture unchanged.
    if (l.picture && level >= 0 && level < static_cast<int>(l.sprites.size()))
      l.picture->sprite = l.sprites[static_cast<std::size_t>(level)];
  }
}

void PlateGroupKitchen::OpenPlaces(NodeList& places, NodeList& locks, Row row) {
  const int usable = Capacity(row);
  for (int i = 0; i < static_cast<int>(places.size()); ++i) {
    platform::Node* place = At(places, i);
    if (!place) continue;
    // With 2 usable of 4 places, places 0 and 1 show and have their locks hidden; places 2 and 3
    // are hidden and their locks shown. The lock is therefore a separate node, not a child of the
    // place.
    place->SetActive(i < usable);
    Opaque(*place);
    if (platform::Node* lock = At(locks, i)) lock->SetActive(i >= usable);
  }
}

void PlateGroupKitchen::ArmPans(NodeList& pans, const PanCooking* rules, bool unlocked) {
  for (auto& ref : pans) {
    if (auto* pan = ref ? ref->GetComponent<FryingPanDetails>() : nullptr) {
      pan->isUnlocked = unlocked;
      if (!pan->cooking) pan->cooking = rules;
    }
  }
}

void PlateGroupKitchen::StandReady(NodeList& places) {
  for (auto& ref : places) {
    platform::Node* place = ref.Get();
    ProductManager* dish = place ? DishOf(*place) : nullptr;
    if (!dish) continue;
    dish->node().SetActive(true);
    dish->productPrice = places_->BasePrice(place->GetComponent<PlateDetails>()->ID);
    dish->canPutIngredients = true;
  }
}

void PlateGroupKitchen::ShowDessertStand(bool unlocked) {
  SpecialItem2* stand = SpecialItem2::instance();
  if (!stand) return;
  // The chef challenge plays without the dessert stand.
  const bool shown = unlocked && !PlayMode::Current().ChefKitchen();
  stand->node().SetActive(shown);
  // Marks are only hidden here, never shown, so showing the stand leaves them as they are.
  for (const auto& mark : stand->shadowObj)
    if (mark && !shown) mark->SetActive(false);
  if (shown) stand->Fill();
  // An empty stand is refilled through the level screen's plus and its offer.
}

void PlateGroupKitchen::ResetPlaces(NodeList& pans) {
  for (auto& ref : slab) {
    platform::Node* place = ref.Get();
    ProductManager* dish = place ? DishOf(*place) : nullptr;
    if (!dish) continue;
    dish->Reset();
    if (auto* details = place->GetComponent<PlateDetails>()) details->isEmpty = true;
    dish->node().SetActive(false);
    Opaque(*place);
  }
  for (auto& ref : pans) {
    platform::Node* pan = ref.Get();
    if (!pan) continue;
    // Clears the pan's own state; hiding its child below only removes the item from view. Both are
    // needed, since HowManyPansAreFilled reads the state and not the child.
    if (auto* details = pan->GetComponent<FryingPanDetails>()) details->ResetAfterPuttingInRightPlace();
    if (pan->ChildCount() > 0) pan->Child(0)->SetActive(false);
  }
  for (PlateBatchCooker* cooker : Cookers()) {
    if (cooker) cooker->Clear();
  }
  if (BeverageManager* taps = BeverageManager::instance()) {
    for (int i = 0; i < taps->SpoutCount(); ++i) {
      const auto spout = static_cast<std::size_t>(i);
      if (auto& cup = taps->colaDispencer[spout]) cup->node().SetActive(false);
      if (spout < taps->colaDrop.size()) {
        if (auto& drop = taps->colaDrop[spout]) drop->node().SetActive(false);
      }
    }
  }
}

// Works in two passes: the serving places first, then the batch appliances. A batch plate may be
// listed in both, so the first pass notes what it hid for the second to find.
void PlateGroupKitchen::TidyPlaces() {
  // The dish in the player's hand is left alone in both passes, even if it is bare.
  const platform::Node* lent = itemSelected.Get();
  std::vector<const platform::Node*> putAway;  // dishes hidden here this frame
  for (auto& ref : slab) {
    platform::Node* place = ref.Get();
    ProductManager* dish = place ? DishOf(*place) : nullptr;
    auto* details = place ? place->GetComponent<PlateDetails>() : nullptr;
    if (!dish || !details || &dish->node() == lent) continue;
    const GroupRule* rule = places_->RuleFor(details->ID);
    // A bare restocking place with a price above 0 is already standing ready and is skipped; at
    // price 0 it goes on to be restocked. A bare dish of another kind goes on whatever its price.
    if (!rule || !dish->IsBare() || (dish->productPrice > 0 && rule->restocks)) continue;
    if (rule->restocks) {
      // A tray served or emptied stands ready again at its base price.
      dish->node().SetActive(true);
      dish->canPutIngredients = true;
      dish->productPrice = places_->BasePrice(details->ID);
      // A restocked tray counts as occupied, since its dish stands there even with nothing on it.
      details->isEmpty = false;
    } else if (details->isEmpty && dish->node().ActiveSelf()) {
      // A served or binned main plate goes back on the stack.
      dish->node().SetActive(false);
      putAway.push_back(&dish->node());
    }
  }
  for (PlateBatchCooker* cooker : Cookers()) {
    if (!cooker) continue;
    bool emptied = false;
    for (auto& ref : cooker->plates) {
      platform::Node* dish = ref.Get();
      auto* manager = dish ? dish->GetComponent<ProductManager>() : nullptr;
      // A binned batch plate was already put away with the places above.
      if (dish && std::find(putAway.begin(), putAway.end(), dish) != putAway.end()) emptied = true;
      if (!manager || dish == lent || !dish->ActiveSelf() || !manager->IsBare()) continue;
      dish->SetActive(false);
      emptied = true;
    }
    // Started once per call, however many plates were emptied. On the next call a hidden dish is
    // inactive and putAway is new, so the same plate does not start it again.
    if (emptied && cooker->automatic) cooker->StartNow();
  }
}

}  // namespace kalvette
