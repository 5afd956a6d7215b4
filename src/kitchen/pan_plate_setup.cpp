// The pan-and-plate kitchen's level set-up: its appetizer, pans, plates,
// trays, drinks and dessert fitted to the player's upgrade levels.

#include "kitchen/pan_plate_kitchen.h"

#include <algorithm>

#include "appliances/auto_cooker_manager.h"
#include "appliances/drink_dispenser.h"
#include "appliances/pan_plate_cooking.h"
#include "kitchen/node_lists.h"
#include "kitchen/pan_plate_parts.h"
#include "kitchen/plate_details.h"
#include "kitchen/plate_pouring.h"
#include "level/play_mode.h"
#include "state/run_context.h"

namespace kalvette {

using pan_plate::At;
using pan_plate::DishOf;
using pan_plate::kPansPerMain;
using pan_plate::SetSprite;

// The appliance and the tray at the appetizer's level; the places up to the
// appliance's capacity are open, the rest show faded with their lock.
void PanPlateKitchen::ShowAppetizer() {
  // A negative row means that the street has no appetizer, so there is nothing to look up.
  if (roles().appetizerRow < 0) return;
  const bool shown = AppetizerShown();
  if (platform::Node* stand = appetizerStand.Get()) stand->SetActive(shown);
  if (!shown) return;
  const Row tray = ProductRow(roles().appetizerProductRow);
  ShowOnly(appetizerRaw, roles().appetizerTrayStored ? StoredLevel(tray) : EffectiveLevel(tray));
  const int usable = Capacity(ApplianceRow(roles().appetizerRow));
  for (int i = 0; i < static_cast<int>(appetizerPlates.size()); ++i) {
    platform::Node* place = At(appetizerPlates, i);
    if (!place) continue;
    place->SetActive(true);
    // With a capacity of 2 and three places, places 0 and 1 are opaque and place 2 is drawn at
    // alpha 100/255, about 0.39.
    const bool open = i < usable;
    if (auto* r = place->GetComponent<platform::SpriteRenderer>()) {
      r->SetEnabled(true);
      r->color = platform::Color::White();
      r->color.a = open ? 1.f : 100.f / 255.f;
    }
    // Child 0 of a place is its lock and child 1, if present, the ready piece; ResetStations
    // counts on the same order.
    if (place->ChildCount() > 0) place->Child(0)->SetActive(!open);
  }
}

// Ignores the level number it is given: what shows follows from stock, capacities and upgrade
// levels. PrepareStations calls it last, but it sets up nothing that depends on that call alone,
// so it also refreshes the view by itself.
void PanPlateKitchen::ShowUnlocked(int) {
  if (platform::Node* stand = dessertStand.Get()) {
    // The stand can stay visible with no stock; only its touch box is switched off then.
    if (auto* box = stand->GetComponent<platform::BoxCollider>())
      box->SetEnabled(DessertShown() && DessertStock() >= 1);
  }
  const int slots = Capacity(ApplianceRow(roles().warmerRow));
  for (int i = 0; i < slots; ++i) Show(storage, i);
  if (slots > 0) {
    // The pictures are indexed by open slots less one: one slot takes sprite 0, three take sprite
    // 2. With no slots the picture is left as it was.
    if (auto* r = foodWarmerSpriteRendrer.Get()) r->sprite = At(foodWarmerSprites, slots - 1);
  }
  ShowAppetizer();
}

// Opens what the player's upgrades allow, in place order: plates, then pans and raw trays by main,
// sides, drinks and dessert. The plate layers and the appetizer follow through the two calls at
// the end.
void PanPlateKitchen::PrepareStations() {
  const StationList plates{slab, ApplianceRow(roles().plateRow)};
  // The range is half open, so last itself is not opened.
  const auto [first, last] = InUse(plates);
  for (int i = first; i < last; ++i) {
    platform::Node* plate = At(slab, i);
    if (!plate) continue;
    plate->SetActive(true);
    if (auto* r = plate->GetComponent<platform::SpriteRenderer>()) r->color = platform::Color::White();
    Show(slabLock, i, false);
  }
  for (int k = 0; k < 3; ++k) {
    const PanPlateMain& m = roles().mains[static_cast<std::size_t>(k)];
    const bool shown = MainShown(k);
    // A main's raw tray is hidden while the cooker is in use, even if the main itself is shown.
    ShowOnly(rawTrays[static_cast<std::size_t>(k)], EffectiveLevel(IngredientRow(m.ingredientRow)),
             shown && !UsesCooker());
    const auto [begin, end] = PansOf(k);
    // Walks the main's whole block of pans, not just the usable ones, so the rest are switched off
    // too. If the block starts at 3 and PansOf gives 3 and 5, pans 3 and 4 open and any later pan
    // of the block closes.
    for (int i = m.firstPan; i < m.firstPan + kPansPerMain; ++i) {
      platform::Node* pan = At(fryingPan, i);
      if (!pan) continue;
      const bool open = shown && i >= begin && i < end;
      pan->SetActive(open);
      if (auto* details = pan->GetComponent<FryingPanDetails>()) {
        details->isUnlocked = open;
        // Rules a pan already has are kept; only a pan without any gets the kitchen's shared ones.
        // The pointer does not own them, so cooking must outlive the pans' use of it.
        if (!details->cooking) details->cooking = cooking.get();
      }
      SetSprite(pan, At(panSprites, EffectiveLevel(ApplianceRow(m.panRow))));
    }
  }
  for (int k = 0; k < 3; ++k) {
    const PanPlateSide& s = roles().sides[static_cast<std::size_t>(k)];
    const int level = EffectiveLevel(IngredientRow(s.ingredientRow));
    const bool shown = SideShown(k) || (roles().chefShowsLockedSets && PlayMode::Current().ChefKitchen());
    ShowOnly(sideTrays[static_cast<std::size_t>(k)], level, shown);
    ShowOnly(sidePieces[static_cast<std::size_t>(k)], level, shown);
  }
  ShowOnly(plateStacks, EffectiveLevel(ApplianceRow(roles().plateLookRow)));
  if (BeverageManager* machine = BeverageManager::instance()) {
    // Capacity comes from the upgrade table and the spouts from the built machine, so the smaller
    // one bounds the index: capacity 3 with 2 spouts prepares spouts 0 and 1.
    const int spouts = std::min(Capacity(ApplianceRow(roles().drinkRow)), machine->SpoutCount());
    for (int i = 0; i < spouts; ++i) {
      if (platform::Node* stand = machine->colaDispencer[static_cast<std::size_t>(i)]->node().Parent())
        stand->SetActive(true);
      machine->SetMainBeverageDispenser(i);
    }
  }
  if (platform::Node* stand = dessertStand.Get())
    stand->SetActive(DessertShown() && !PlayMode::Current().ChefKitchen());
  DressPlateLayers();
  ShowUnlocked(Global::levelNumber);
}

void PanPlateKitchen::DressPlateLayers() {
  for (const auto& p : slab) {
    ProductManager* dish = DishOf(p.Get());
    if (!dish) continue;
    for (const auto& layer : dish->node().Children()) {
      auto* tag = layer->GetComponent<IngredientDetails>();
      // Layers are matched by ingredient number, not by their position among the children. A child
      // with no tag, or with a number outside the roles, keeps its picture.
      const int role = tag ? roles().RoleOf(tag->ID) : -1;
      if (role < 0) continue;
      // The role picks the sprite list and the ingredient's row picks the level within it; the two
      // numbers are not interchangeable.
      const int level = EffectiveLevel(IngredientRow(roles().RowOf(tag->ID)));
      SetSprite(layer.get(), At(layerSprites[static_cast<std::size_t>(role)], level));
    }
  }
}

void PanPlateKitchen::ResetStations() {
  for (auto& pan : fryingPan) {
    if (platform::Node* p = pan.Get(); p && p->ChildCount() > 0) p->Child(0)->SetActive(false);
  }
  for (auto& slot : storage) {
    platform::Node* s = slot.Get();
    if (!s || s->ChildCount() == 0) continue;
    FreeWarmerSlot(*s->Child(0));
  }
  // No ready piece outlives the level: every place is empty for the next batch.
  for (auto& place : appetizerPlates) {
    platform::Node* p = place.Get();
    if (!p || p->ChildCount() < 2) continue;
    platform::Node& piece = *p->Child(1);
    piece.SetActive(false);
    // The hidden piece gives up its product number, so it no longer stands for a product until the
    // number is set again.
    if (auto* record = piece.GetComponent<ProductDetails>()) record->ID = -1;
    // The place's own picture is its empty look, which AppetizerBack also switches on when a piece
    // leaves.
    SetPicture(*p, true);
  }
  for (auto& p : slab) {
    if (auto* details = p ? p->GetComponent<PlateDetails>() : nullptr) details->isEmpty = true;
    if (ProductManager* dish = DishOf(p.Get())) dish->Reset();
  }
  if (BeverageManager* machine = BeverageManager::instance()) {
    for (int i = 0; i < machine->SpoutCount(); ++i) {
      machine->colaDispencer[static_cast<std::size_t>(i)]->node().SetActive(false);
      // The list of drops may be shorter than the list of spouts and may hold empty entries, hence
      // both checks.
      if (static_cast<std::size_t>(i) < machine->colaDrop.size()) {
        if (auto& drop = machine->colaDrop[static_cast<std::size_t>(i)]) drop->node().SetActive(false);
      }
    }
  }
}

void PanPlateKitchen::StartPreparingMainBeverage() {
  BeverageManager* machine = BeverageManager::instance();
  if (!machine) return;
  for (int i = 0; i < machine->SpoutCount(); ++i) {
    platform::Node& cup = machine->colaDispencer[static_cast<std::size_t>(i)]->node();
    // Only cups whose stand is switched on are started. PrepareStations switches on the stands in
    // use, so it has to run before this.
    if (!cup.Parent() || !cup.Parent()->ActiveSelf()) continue;
    if (static_cast<std::size_t>(i) < machine->colaDrop.size()) {
      if (auto& drop = machine->colaDrop[static_cast<std::size_t>(i)]) drop->node().SetActive(true);
    }
    machine->StartNow(i);
  }
  // The level start also sets an owned cooker going.
  if (UsesCooker()) {
    if (AutoCookerManager* cooker = AutoCookerManager::instance()) cooker->StartBoth();
  }
}

}  // namespace kalvette
