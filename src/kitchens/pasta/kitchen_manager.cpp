/*
 * Runs the pasta kitchen on top of the shared Kitchen class. The set-up methods turn the current
 * levels and unlock flags into visible pans, plates, sauces and machines, and the hook methods
 * size, layer and voice the item being held. Pictures come from sprite lists indexed by level. One
 * choice runs through the whole class: either the pans or the automatic cooker is in use, and
 * Awake, PrepareStations and StartPreparingMainBeverage each ask UsesAutoCooker, so they depend on
 * its answer staying the same during a level.
 */
#include "kitchens/pasta/kitchen_manager.h"

#include <algorithm>

#include "appliances/auto_cooker_manager.h"
#include "appliances/dessert_stand.h"
#include "appliances/drink_dispenser.h"
#include "kitchen/ingredients.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchen/products.h"
#include "kitchens/pasta/pasta_stations.h"
#include "level/in_game_state.h"
#include "level/play_mode.h"
#include "platform/scene.h"
#include "shell/sound_state.h"
#include "state/level_counters.h"
#include "state/run_context.h"
#include "state/stored_cookers.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"
#include "tutorial/lesson_flow.h"

namespace kalvette {

namespace {

// The automatic cooker replaces the pans, except in the chef challenge, which
// always plays with the pans (the cooker's art keeps the stored levels and
// would not match a challenge kitchen at the top level).
bool UsesAutoCooker() { return Global::isAutoCookerEnabledForPasta.Get() && !PlayMode::Current().ChefKitchen(); }

// An index outside the list, or an empty entry, is ignored. A level without its own object
// therefore changes nothing in the scene.
void Show(const NodeList& list, int index, bool on = true) {
  if (index < 0 || index >= static_cast<int>(list.size())) return;
  if (platform::Node* n = list[static_cast<std::size_t>(index)].Get()) n->SetActive(on);
}

// Gives null for an index outside the list. Handed on to SetSprite, that null blanks the picture
// instead of keeping the old one, so callers that want to keep it must test first.
std::shared_ptr<platform::Sprite> At(const SpriteList& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(index)];
}

// A negative order, the default, leaves the sorting order alone. A null sprite is assigned like
// any other, which ResetStations uses to empty a plate.
void SetSprite(platform::Node* node, std::shared_ptr<platform::Sprite> sprite, int order = -1) {
  if (!node) return;
  if (auto* r = node->GetComponent<platform::SpriteRenderer>()) {
    r->sprite = std::move(sprite);
    if (order >= 0) r->sortingOrder = order;
  }
}

void SetOrder(platform::Node* node, int order) {
  if (!node) return;
  if (auto* r = node->GetComponent<platform::SpriteRenderer>()) r->sortingOrder = order;
}

// Looks at the parent's components, not the item's own. The dynamic_cast finds whichever component
// derives from HoldHome, so new kinds of home need no change here.
bool HasHome(const platform::Node& item) {
  platform::Node* parent = item.Parent();
  if (!parent) return false;
  for (const auto& c : parent->Components()) {
    if (dynamic_cast<HoldHome*>(c.get())) return true;
  }
  return false;
}

// The item must sit exactly two levels below the node named "AutoCooker"; a deeper or shallower
// item is not recognised.
bool InAutoCooker(const platform::Node& item) {
  platform::Node* parent = item.Parent();
  return parent && parent->Parent() && parent->Parent()->name == "AutoCooker";
}

}  // namespace

KitchenManager* KitchenManager::instance() { return platform::Instance<KitchenManager>::Get(); }

// The base class wakes first, and the first manager to wake keeps the shared instance. With the
// automatic cooker the pans and the sauce trays are hidden and the cooker is shown; otherwise the
// pans are switched on.
void KitchenManager::Awake() {
  Kitchen::Awake();
  if (!platform::Instance<KitchenManager>::Get()) platform::Instance<KitchenManager>::Set(this);
  if (UsesAutoCooker()) {
    if (platform::Node* pans = fryingPanParentObj.Get()) pans->SetActive(false);
    for (auto& tray : ingredientSauce) {
      if (platform::Node* t = tray.Get()) t->SetActive(false);
    }
    if (platform::Node* cooker = autoCooker.Get()) cooker->SetActive(true);
  } else if (platform::Node* pans = fryingPanParentObj.Get()) {
    pans->SetActive(true);
  }
}

// --- names at the current levels ---

std::string KitchenManager::Tray(int ingredient) const {
  // Ingredient 5 at level 2 gives "Ingredient5_2". The name changes with the level, so it should
  // be asked for when needed rather than stored.
  return "Ingredient" + std::to_string(ingredient) + "_" + std::to_string(EffectiveLevel(IngredientRow(ingredient)));
}

std::string KitchenManager::CookedRed() const {
  return "Ingredient1_Cooked" + std::to_string(EffectiveLevel(IngredientRow(redSauceRow)));
}

std::string KitchenManager::BurntRed() const {
  return "Ingredient1_Burn" + std::to_string(EffectiveLevel(IngredientRow(redSauceRow)));
}

// White sauce names carry two levels, the sauce's and then the pans': sauce level 2 in pans of
// level 1 gives "Ingredient5_Cooked2_1". The red names carry the sauce's level only.
std::string KitchenManager::CookedWhite() const {
  return "Ingredient5_Cooked" + std::to_string(EffectiveLevel(IngredientRow(whiteSauceRow))) + "_" +
         std::to_string(EffectiveLevel(ApplianceRow(whitePans)));
}

std::string KitchenManager::BurntWhite() const {
  return "Ingredient5_Burn" + std::to_string(EffectiveLevel(IngredientRow(whiteSauceRow))) + "_" +
         std::to_string(EffectiveLevel(ApplianceRow(whitePans)));
}

// Compares whole names built from the levels of this moment. Raw sauce does not count, nor does a
// sauce named at another level.
bool KitchenManager::IsSauce(const std::string& name) const {
  return name == CookedRed() || name == BurntRed() || name == CookedWhite() || name == BurntWhite();
}

// --- hooks ---

void KitchenManager::PickUpScale(platform::Node& held) {
  // The appetizer gets its own size and returns early, so the shared pick-up scale is not applied
  // on top of it.
  if (held.name == "Appetizer") {
    held.SetLocalScale({1.2f, 1.2f, 1});
    return;
  }
  // The red sauce keeps its size: it is drawn at pan size already.
  const std::string red = "Ingredient1" + std::to_string(EffectiveLevel(IngredientRow(redSauceRow)));
  if (held.name.find(red) != std::string::npos) return;
  Kitchen::PickUpScale(held);
}

// Lifts a held item above the scene. A dish gets a fixed order for each layer, while a lone sauce
// is placed one step above its holder. Without a renderer on the item itself, nothing is changed.
void KitchenManager::HeldSortingOrder(platform::Node& held) {
  auto* renderer = held.GetComponent<platform::SpriteRenderer>();
  if (!renderer) return;
  renderer->sortingOrder = look.heldOrder;
  if (held.GetComponent<ProductManager>()) {
    // A dish's layers stack in a fixed order: pasta, sauce, then toppings.
    static constexpr int kLayerOrder[] = {11, 12, 13, 14, 11, 12, 13};
    for (const auto& child : held.Children()) {
      auto* tag = child->GetComponent<IngredientDetails>();
      // Ingredient 5, the white sauce, gets 12 and so lies over its pasta at 11 and under the
      // tomato at 13. The range test keeps other numbers from reading past the seven entries.
      if (tag && tag->ID >= 0 && tag->ID < 7) SetOrder(child.get(), kLayerOrder[tag->ID]);
    }
    return;
  }
  // The search ends at the first layer found, so only one child is raised.
  for (const char* layer : {"RedSauce", "WhiteSauce", "Sauce"}) {
    if (platform::Node* child = held.Find(layer)) {
      SetOrder(child, look.heldOrder + 1);
      return;
    }
  }
}

void KitchenManager::HeldPicture(platform::Node& held) {
  // The held cup and the held dessert use delivery pictures of their own, chosen by the level of
  // their product row.
  if (held.name == "Main Beverage") SetSprite(&held, At(coffeeDeliverySprite, EffectiveLevel(ProductRow(mainDrink))));
  if (held.name == "SpecialItem2") {
    SetSprite(&held, At(cheeseCakeDeliverySprite, EffectiveLevel(ProductRow(dessertRow))));
  }
}

// The tests run from dish to ingredient to product, and the first component found decides. An
// ingredient that is not a topping returns at once without looking at product details. An empty
// result means that this method names no sound.
std::optional<SoundState> KitchenManager::PutDownSound(const platform::Node& held) const {
  if (held.GetComponent<ProductManager>()) return SoundState::SFX_PLATE_PUT_DOWN;
  if (auto* tag = held.GetComponent<IngredientDetails>()) {
    // These three are the loose toppings: cheese, olive and tomato.
    if (tag->ID == 2 || tag->ID == 3 || tag->ID == 6) return SoundState::SFX_SELECT_APPETIZER;
    return std::nullopt;
  }
  if (auto* product = held.GetComponent<ProductDetails>()) {
    switch (product->ID) {
      case Products::MainBeverage:
        return SoundState::SFX_MAIN_BEVERAGE_DELIVERY;
      case Products::Appetizer:
        return SoundState::SFX_PLATE_ON_WOOD;
      case Products::SideBeverage1:
      case Products::SideBeverage2:
        return SoundState::SFX_SIDE_BEVERAGE_DELIVERY;
      case Products::SpecialItem1:
      case Products::SpecialItem2:
        return SoundState::SFX_SELECT_APPETIZER;
      default:
        return std::nullopt;
    }
  }
  return std::nullopt;
}

void KitchenManager::OwnItemBack(platform::Node& held, bool atOnce) {
  // Undoes the raised order given while the item was held: the pan goes back to 4 and its sauce to
  // 5, so the sauce stays on top. SetOrder ignores null, so an item with neither sauce layer is no
  // problem.
  if (HasHome(held) || InAutoCooker(held)) {
    SetOrder(&held, 4);
    platform::Node* layer = held.Find("RedSauce");
    SetOrder(layer ? layer : held.Find("WhiteSauce"), 5);
  }
  // A sauce that went back asks to be picked up again.
  lessons::ReturnedUnserved();
  if (atOnce) Play(SoundState::SFX_HOT_PLATE);
}

// --- level set-up ---

void KitchenManager::ShowUnlocked(int levelNo) {
  (void)levelNo;
  // The red pasta and its raw sauce are shown without a check. Everything below depends on its
  // unlock flag.
  Show(ingredients0, EffectiveLevel(IngredientRow(redPasta)));
  Show(ingredients1_Raw, EffectiveLevel(IngredientRow(redSauceRow)));
  if (ItemUnlocked(Global::WhiteSaucePastaUnlocked)) {
    Show(ingredients4, EffectiveLevel(IngredientRow(whitePasta)));
    Show(ingredients5_Raw, EffectiveLevel(IngredientRow(whiteSauceRow)));
  }
  if (ItemUnlocked(Global::isFoodWarmerUnlocked)) {
    const int slots = Capacity(ApplianceRow(foodWarmer));
    for (int i = 0; i < slots; ++i) Show(storage, i);
    // The warmer's picture follows its number of places: 3 places use entry 2. With none the
    // picture is left alone, because index -1 would blank it.
    if (slots > 0) {
      if (auto* r = foodWarmerSpriteRendrer.Get()) r->sprite = At(foodWarmerSprites, slots - 1);
    }
  }
  if (ItemUnlocked(Global::isAppetizerUnlocked)) {
    Show(appetizerRaw, EffectiveLevel(ProductRow(appetizerRow)));
    // All slots are made visible, but only the first ones, up to the oven's capacity, look open.
    // With a capacity of 2, slots 0 and 1 are opaque, and the rest are drawn at about 0.39 opacity
    // with their first child showing.
    const int usable = Capacity(ApplianceRow(garlicOven));
    for (std::size_t i = 0; i < appetizerPlates.size(); ++i) {
      platform::Node* slot = appetizerPlates[i].Get();
      if (!slot) continue;
      slot->SetActive(true);
      auto* r = slot->GetComponent<platform::SpriteRenderer>();
      const bool open = static_cast<int>(i) < usable;
      if (r) {
        r->SetEnabled(true);
        r->color = platform::Color::White();
        r->color.a = open ? 1.f : 100.f / 255.f;  // the slots past the capacity show as locked
      }
      if (slot->ChildCount() > 0) slot->Child(0)->SetActive(!open);
    }
  }
}

std::shared_ptr<platform::Sprite> KitchenManager::PlateLook(bool white) const {
  // An event's level 3 shows the row's last look.
  const int look =
      std::min(EffectiveLevel(ApplianceRow(white ? whitePlates : redPlates)), static_cast<int>(plateLooks.size()) - 1);
  return At(plateLooks, look);
}

// The white pans begin at index 4 of the shared pan list. Each is hidden and also marked locked,
// so its details agree with what is on screen.
void KitchenManager::HideWhitePans() {
  for (std::size_t i = 4; i < fryingPan.size(); ++i) {
    platform::Node* pot = fryingPan[i].Get();
    if (!pot) continue;
    pot->SetActive(false);
    if (auto* details = pot->GetComponent<FryingPanDetails>()) details->isUnlocked = false;
  }
}

// Dresses the plates, then the cooker or the pans, then the drink machine and the topping piles,
// all from the current levels. ShowUnlocked covers the trays, the warmer and the appetizer
// instead.
void KitchenManager::PrepareStations() {
  const int pastaRed = EffectiveLevel(IngredientRow(redPasta));
  const int pastaWhite = EffectiveLevel(IngredientRow(whitePasta));
  // Both bounds are positions in the shared plate list, and end is not included. The white plates
  // start at 3, so a white capacity of 5 dresses plates 3 and 4, and a capacity of 3 dresses none.
  auto dress = [&](int first, int end, bool white) {
    const auto look = PlateLook(white);
    for (int i = first; i < end && i < static_cast<int>(slab.size()); ++i) {
      platform::Node* plate = slab[static_cast<std::size_t>(i)].Get();
      if (!plate) continue;
      if (auto* r = plate->GetComponent<platform::SpriteRenderer>()) r->color = platform::Color::White();
      // A null look is skipped here, so the plate keeps the picture it has.
      if (look) SetSprite(plate, look);
      Show(slabLock, i, false);
      platform::Node* item = plate->Find("Item");
      if (!item) continue;
      int index = 0;  // the sauce follows the level of the pasta under it
      for (const auto& layer : item->Children()) {
        auto* tag = layer->GetComponent<IngredientDetails>();
        if (!tag) continue;
        const int id = tag->ID;
        // The assignment inside the call does two jobs: it picks the pasta's picture and remembers
        // that level for the sauce. This works only if the pasta comes before the sauce among the
        // item's children; a sauce met first would take level 0.
        if (!white && id == 0) SetSprite(layer.get(), At(redSauceBoiledPasta, index = pastaRed));
        if (!white && id == 1) SetSprite(layer.get(), At(redSauce, index));
        if (!white && id == 2) SetSprite(layer.get(), At(cheese, 0));
        if (!white && id == 3) SetSprite(layer.get(), At(olive, 0));
        if (white && id == 6) SetSprite(layer.get(), At(tomato, 0));
        if (white && id == 5) SetSprite(layer.get(), At(whiteSauce, index));
        if (white && id == 4) SetSprite(layer.get(), At(whiteSauceBoiledPasta, index = pastaWhite));
      }
    }
  };
  const bool whiteOn = ItemUnlocked(Global::WhiteSaucePastaUnlocked);
  // A cheesecake bought since the kitchen was built takes its stand's padlock off.
  if (SpecialItem2* stand = SpecialItem2::instance()) {
    if (platform::Node* lock = stand->node().Find("Stand Lock")) lock->SetActive(!stand->Unlocked());
  }
  dress(0, Capacity(ApplianceRow(redPlates)), false);
  if (whiteOn) dress(3, Capacity(ApplianceRow(whitePlates)), true);

  if (UsesAutoCooker()) {
    // The cooker's pans show the player's own levels, whatever the mode.
    if (AutoCookerManager* cooker = AutoCookerManager::instance()) {
      // Dresses one cooker pan and the cooked sauce inside it. The sauce layer is looked up under
      // the pan's first child, and a missing pan or child is passed over.
      auto dressPan = [&](platform::Node* pan, const SpriteList& pans, Row panRow, const SpriteList& sauce,
                          Row sauceRow, const char* layer) {
        SetSprite(pan, At(pans, StoredLevel(panRow)));
        if (pan && pan->ChildCount() > 0) SetSprite(pan->Child(0)->Find(layer), At(sauce, StoredLevel(sauceRow)));
      };
      dressPan(cooker->autoCookerPan.redSaucePan.Get(), redSaucePan, ApplianceRow(redPans), redSauceCooked,
               IngredientRow(redSauceRow), "RedSauce");
      dressPan(cooker->autoCookerPan.whiteSaucePan.Get(), whiteSaucePan, ApplianceRow(whitePans), whiteSauceCooked,
               IngredientRow(whiteSauceRow), "WhiteSauce");
    }
  } else {
    // As with the plates, the bounds are positions in one shared list: red pans start at 0 and
    // white ones at 4. A white capacity of 6 therefore opens pans 4 and 5.
    auto pans = [&](int first, int end, const SpriteList& pan, const SpriteList& raw, Row panRow, Row sauceRow,
                    const char* layer) {
      for (int i = first; i < end && i < static_cast<int>(fryingPan.size()); ++i) {
        platform::Node* p = fryingPan[static_cast<std::size_t>(i)].Get();
        if (!p) continue;
        p->SetActive(true);
        if (auto* details = p->GetComponent<FryingPanDetails>()) {
          details->isUnlocked = true;
          // Cooking rules are given only to a pan that has none. The pointer is borrowed from
          // panRules_, which this manager owns, so the manager has to outlive the pans' use of it.
          if (!details->cooking) details->cooking = PanRules();
        }
        SetSprite(p, At(pan, EffectiveLevel(panRow)));
        if (p->ChildCount() == 0) continue;
        platform::Node* item = p->Child(0);
        // The item inside gets the same pan picture, since the held piece is drawn as a pan with
        // its sauce.
        SetSprite(item, At(pan, EffectiveLevel(panRow)));
        SetSprite(item->Find(layer), At(raw, EffectiveLevel(sauceRow)));
      }
    };
    pans(0, Capacity(ApplianceRow(redPans)), redSaucePan, redSauceRaw, ApplianceRow(redPans),
         IngredientRow(redSauceRow), "RedSauce");
    if (whiteOn) {
      pans(4, Capacity(ApplianceRow(whitePans)), whiteSaucePan, whiteSauceRaw, ApplianceRow(whitePans),
           IngredientRow(whiteSauceRow), "WhiteSauce");
    } else {
      HideWhitePans();
    }
  }
  if (BeverageManager* machine = BeverageManager::instance()) {
    // The smaller of the two numbers is used, so a capacity above the machine's real spouts cannot
    // index past its list.
    const int spouts = std::min(Capacity(ApplianceRow(drinkMachines)), machine->SpoutCount());
    for (int i = 0; i < spouts; ++i) {
      if (platform::Node* stand = machine->colaDispencer[static_cast<std::size_t>(i)]->node().Parent()) {
        stand->SetActive(true);
      }
      machine->SetMainBeverageDispenser(i);
    }
  }
  // The chef challenge plays without the dessert stand: the stand and its marks are put away.
  if (SpecialItem2* stand = SpecialItem2::instance(); stand && PlayMode::Current().ChefKitchen()) {
    // This comes after the padlock and drink set-up above, so nothing later in the method shows
    // the stand again.
    stand->node().SetActive(false);
    for (const auto& mark : stand->shadowObj) {
      if (mark) mark->SetActive(false);
    }
  }

  // Shows only the group of pieces made for the current level. A locked topping, or a level beyond
  // the list, leaves the pile as the scene has it.
  auto chunks = [&](const std::vector<IngredientChunk>& list, bool unlocked, int row) {
    const int level = EffectiveLevel(IngredientRow(row));
    if (!unlocked || level >= static_cast<int>(list.size())) return;
    for (auto& piece : list[static_cast<std::size_t>(level)].obj) {
      if (platform::Node* n = piece.Get()) n->SetActive(true);
    }
  };
  chunks(sandwichCheeseChunk, ItemUnlocked(Global::Ingredient2Unlocked), cheeseRow);
  chunks(sandwichLettuceChunk, ItemUnlocked(Global::Ingredient3Unlocked), oliveRow);
  chunks(pastaBasilChunk, ItemUnlocked(Global::isBasilUnlocked), basilRow);
}

// Does nothing while at least one dessert slice is left. It goes by the stored count, not by what
// was dropped, so any drop with an empty stock reaches the code below.
void KitchenManager::AfterDrop(bool fromGlide) {
  if (Global::SI_2_Count.Get() >= 1) return;
  // The last slice is gone: the refill button shows on the empty stand.
  // The button is the level screen's unless the scene gave the kitchen one of its own.
  InGameState* screen = InGameState::instance();
  platform::Node* refill = refillSpecialItem2 ? refillSpecialItem2.Get()
                           : screen           ? screen->refillSpecialItem2.Get()
                                              : nullptr;
  // Testing for a hidden button first means that ComputeSize runs only when the button really
  // appears, not after every drop.
  if (refill && !refill->ActiveSelf()) {
    refill->SetActive(true);
    if (screen) screen->ComputeSize();
  }
  // No piece is left for the marker to point at.
  if (SpecialItem2* stand = SpecialItem2::instance(); stand && !stand->shadowObj.empty() && stand->shadowObj[0]) {
    stand->shadowObj[0]->SetActive(false);
  }
  // The first shortage is explained; an item gliding home is not the player's doing.
  if (!fromGlide) lessons::DessertRanOut();
}

// Clears what was cooking or poured and leaves the stations standing: pans lose their contents but
// stay in place, and cups and drops are hidden.
void KitchenManager::ResetStations() {
  for (auto& pan : fryingPan) {
    if (platform::Node* p = pan.Get(); p && p->ChildCount() > 0) p->Child(0)->SetActive(false);
  }
  if (ItemUnlocked(Global::isAppetizerUnlocked)) {
    Show(appetizerRaw, EffectiveLevel(ProductRow(appetizerRow)));
    const int usable = Capacity(ApplianceRow(garlicOven));
    for (int i = 0; i < usable && i < static_cast<int>(appetizerPlates.size()); ++i) {
      platform::Node* slot = appetizerPlates[static_cast<std::size_t>(i)].Get();
      // The second child holds the bread's picture, and a null sprite empties it. The first child
      // is the one ShowUnlocked displays on locked slots, so it is not touched.
      if (slot && slot->ChildCount() > 1) SetSprite(slot->Child(1), nullptr);
    }
  }
  if (BeverageManager* machine = BeverageManager::instance()) {
    for (int i = 0; i < machine->SpoutCount(); ++i) {
      if (auto& cup = machine->colaDispencer[static_cast<std::size_t>(i)]) cup->node().SetActive(false);
      // The list of drops may be shorter than the number of spouts, so it needs a range test of
      // its own.
      if (static_cast<std::size_t>(i) < machine->colaDrop.size()) {
        if (auto& drop = machine->colaDrop[static_cast<std::size_t>(i)]) drop->node().SetActive(false);
      }
    }
  }
}

// Starts the drink at each spout that is in use, and then the automatic cooker if it replaces the
// pans. PrepareStations must have run first, because it switches on the stands tested here.
void KitchenManager::StartPreparingMainBeverage() {
  if (BeverageManager* machine = BeverageManager::instance()) {
    for (int i = 0; i < machine->SpoutCount(); ++i) {
      platform::Node& cup = machine->colaDispencer[static_cast<std::size_t>(i)]->node();
      // A stand that is still inactive lies beyond the machine's capacity, so its spout is not
      // started.
      if (!cup.Parent() || !cup.Parent()->ActiveSelf()) continue;
      if (static_cast<std::size_t>(i) < machine->colaDrop.size()) {
        // The drop is shown before StartNow is called for the same spout.
        if (auto& drop = machine->colaDrop[static_cast<std::size_t>(i)]) drop->node().SetActive(true);
      }
      machine->StartNow(i);
    }
  }
  // The level start also sets an owned cooker going; the chef challenge plays with the pans.
  if (UsesAutoCooker()) {
    if (AutoCookerManager* cooker = AutoCookerManager::instance()) cooker->StartBoth();
  }
}

// Builds the cooking rules on the first call and returns the same object afterwards. The sprite
// lists are copied at that moment, so they must be filled before the first pan asks; later changes
// to the lists do not reach the rules.
const PanCooking* KitchenManager::PanRules() {
  if (!panRules_) {
    auto rules = std::make_shared<PastaPanCooking>();
    auto levels = [](const SpriteList& list) {
      SpriteByLevel out;
      // The copy stops at the shorter of the two lengths: missing levels stay empty, and extra
      // pictures are left out.
      for (std::size_t i = 0; i < out.size() && i < list.size(); ++i) out[i] = list[i];
      return out;
    };
    rules->redSauceRaw = levels(redSauceRaw);
    rules->redSauceCooked = levels(redSauceCooked);
    rules->redSauceBurnt = levels(redSauceBurnt);
    rules->whiteSauceRaw = levels(whiteSauceRaw);
    rules->whiteSauceCooked = levels(whiteSauceCooked);
    rules->whiteSauceBurnt = levels(whiteSauceBurnt);
    panRules_ = rules;
  }
  // The raw pointer does not pass ownership on; panRules_ keeps the object alive.
  return panRules_.get();
}

// A plate, coffee or bread that came back unserved asks to be picked up again.
void KitchenManager::LessonReturnSwap() { lessons::ReturnedUnserved(); }

}  // namespace kalvette
