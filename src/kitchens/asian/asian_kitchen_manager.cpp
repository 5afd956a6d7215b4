#include "kitchens/asian/asian_kitchen_manager.h"

#include <algorithm>

#include "appliances/frying_pan_details.h"
#include "customers/customer_handler.h"
#include "kitchen/dish_layer_orders.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/asian/asian_cooker.h"
#include "kitchens/asian/asian_product_ids.h"
#include "kitchens/asian/asian_records.h"
#include "kitchens/asian/asian_sounds.h"
#include "missions/mission_system_manager.h"
#include "platform/sprite_renderer.h"
#include "shell/sound_state.h"
#include "state/level_counters.h"
#include "state/stored_desserts.h"
#include "state/stored_progress.h"
#include "state/stored_street_counters.h"
#include "state/stored_unlocks.h"

namespace kalvette {

namespace {

using K = AsianKitchenManager;

PanPlateRoles MakeRoles() {
  using C = StationList::Capacity;
  PanPlateRoles r;
  r.dishes = AsianProductIds::dishes;
  // Each main's pan row counts its pans from the main's first slot.
  r.mains = {{
      {"Tofu", "Ingredient_Tofu_Raw_", 35, K::tofuRow, 0, K::tofuPans, C::count, "T"},
      {"Fish", "Ingredient_Fish_Raw_", 36, K::fishRow, 4, K::fishPans, C::count, "F"},
      {"Steak", "Ingredient_Steak_Raw_", 37, K::steakRow, 8, K::steakPans, C::count, "S"},
  }};
  r.sides = {{
      {"BokChoy_", 38, K::bokChoyRow, "B"},
      {"SoyGravy_", 39, K::soyGravyRow, "Sg"},
      {"Noodles_", 40, K::noodlesRow, "N"},
  }};
  r.drink = AsianProductIds::greenTea;
  r.appetizer = AsianProductIds::dumpling;
  r.dessert = AsianProductIds::pudding;
  r.tappedDessertPicks = false;
  r.panStartSound = AsianSound::SFX_ASIAN_FRY;
  // A plate lands with its own clatter; a main and the gravy and noodles are
  // added with a sizzle, the bok choy picked as a leaf; the dumplings' basket
  // lifts from the steamer.
  r.sounds = {.plateLay = AsianSound::SFX_ASIAN_PLATE_DROP,
              .mainPick = SoundState::SFX_ASIAN_ADD_ON,
              .sidePick = {SoundState::SFX_PICK1, SoundState::SFX_ASIAN_ADD_ON, SoundState::SFX_ASIAN_ADD_ON},
              .appetizerPick = AsianSound::SFX_ASIAN_DUMPLING_VESSEL_PICK};
  // A side lands with the street's own sound; food on a plate prices the
  // dish from seven coins, whatever the laid plate showed.
  r.onPlateSound = AsianSound::SFX_ASIAN_FOOD_ON_PLATE;
  r.dishBasePrice = 7;
  r.plateRow = K::counter;
  r.plateLookRow = K::plates;
  r.warmerRow = K::fishPans;
  r.drinkRow = K::teaPots;
  r.drinkProductRow = K::teaRow;
  r.dessertProductRow = K::puddingRow;
  r.appetizerRow = K::dumplingSteamer;
  r.appetizerProductRow = K::dumplingRow;
  // A glass of tea is picked up at half its size; the pudding as it stands.
  r.drinkPickScale = glm::vec3{0.5f, 0.5f, 1};
  r.appetizerPickScale = 0.8f;
  r.dessertPickScale = 1.0f;
  // Tofu rests the first half of the plates, the rest the fourth plate on.
  r.plateRest = {PlateRest::firstHalf, PlateRest::fromThree, PlateRest::fromThree,
                 PlateRest::fromThree, PlateRest::fromThree, PlateRest::fromThree};
  r.tableTopFlag = &Global::isFillTheTabletopWithDifferentAsianDishes;
  r.dishesMadeList = &Global::itemIDAsiaStreat;
  r.dishesMadePlainCount = &Global::MakeEverySingleAsianDish;
  r.dishListSeparator = ',';
  return r;
}

bool Has(const std::string& name, const char* part) { return name.find(part) != std::string::npos; }

}  // namespace

const PanPlateRoles& AsianKitchenManager::Roles() {
  static const PanPlateRoles roles = MakeRoles();
  return roles;
}

AsianKitchenManager::AsianKitchenManager(const Street& street) : PanPlateKitchen(street, Roles()) {
  platesOrignalScale = 1.0f;
  look.refillButtonName = "RefillPuddingButton";
  // A customer who would take the held item grows as much anywhere along the counter.
  look.customerGrowthNear = look.customerGrowthFar = 0.035f;
}

AsianKitchenManager* AsianKitchenManager::instance() { return platform::Instance<AsianKitchenManager>::Get(); }

void AsianKitchenManager::Awake() {
  PanPlateKitchen::Awake();
  if (!platform::Instance<AsianKitchenManager>::Get()) platform::Instance<AsianKitchenManager>::Set(this);
  // A plated dish leaves its slab with the street's own clink.
  look.platePick = SoundState::SFX_ASIAN_PLATE_PICK;
  PlaceCooker();
}

bool AsianKitchenManager::MainShown(int main) const {
  switch (main) {
    case 0:
      return true;
    case 1:
      return ItemUnlocked(Global::FishUnlocked);
    case 2:
      return ItemUnlocked(Global::SteakUnlocked);
    default:
      return false;
  }
}

bool AsianKitchenManager::SideShown(int side) const { return side != 1 || ItemUnlocked(Global::SoyGravy); }

bool AsianKitchenManager::DessertShown() const { return ItemUnlocked(Global::AsianPuddingUnlocked); }

bool AsianKitchenManager::AppetizerShown() const { return ItemUnlocked(Global::DumplingUnlocked); }

bool AsianKitchenManager::UsesCooker() const { return AsianCookerMenu().Enabled(); }

int AsianKitchenManager::DessertStock() const { return Global::AsianPuddingCount.Get(); }

// Once per hold: the pudding and the dumplings a little larger (the dumplings
// tilted as they are carried), the side tubs' portions and the tea much
// larger, and anything else, a plate or a main, a fixed step larger.
void AsianKitchenManager::PickUpScale(platform::Node& held) {
  const std::string& name = held.name;
  const glm::vec3 s = held.LocalScale();
  auto times = [&](float k) { held.SetLocalScale({s.x * k, s.y * k, s.z}); };
  if (Has(name, "SpecialItem2")) {
    times(1.2f);
  } else if (Has(name, "Appetizer")) {
    times(1.2f);
    held.SetLocalEulerZ(-25);
  } else if (Has(name, "BokChoy") || Has(name, "SoyGravy") || Has(name, "Noodles") || Has(name, "Beverage")) {
    times(1.8f);
  } else {
    held.SetLocalScale({s.x + 0.3f, s.y + 0.3f, s.z});
  }
}

// The dumplings in the hand show their level's basket.
void AsianKitchenManager::HeldPicture(platform::Node& held) {
  PanPlateKitchen::HeldPicture(held);
  if (!Has(held.name, "Appetizer") || dumplingDeliverySprites.empty()) return;
  const int level =
      std::clamp(EffectiveLevel(ProductRow(dumplingRow)), 0, static_cast<int>(dumplingDeliverySprites.size()) - 1);
  if (auto* r = held.GetComponent<platform::SpriteRenderer>())
    r->sprite = dumplingDeliverySprites[static_cast<std::size_t>(level)];
}

// A lifted dish keeps its main over the bok choy, the bok choy over the gravy
// and the noodles.
void AsianKitchenManager::HeldSortingOrder(platform::Node& held) {
  static constexpr DishLayerOrder kLayers[] = {{"T", 18}, {"F", 18}, {"S", 18}, {"B", 17}, {"Sg", 16}, {"N", 16}};
  PanPlateKitchen::HeldSortingOrder(held);
  OrderDishLayers(held, kLayers);
}

std::optional<SoundState> AsianKitchenManager::PutDownSound(const platform::Node& held) const {
  if (held.GetComponent<ProductManager>()) return AsianSound::SFX_ASIAN_PLATE_DROP;
  if (auto* product = held.GetComponent<ProductDetails>()) {
    if (product->ID == AsianProductIds::greenTea) return SoundState::SFX_GLASS_RETURN;
    if (product->ID == AsianProductIds::dumpling) return AsianSound::SFX_ASIAN_DUMPLING_VESSEL_DROP;
    if (product->ID == AsianProductIds::pudding) return SoundState::SFX_SELECT_APPETIZER;
  }
  return std::nullopt;
}

// Each main's pans wear the picture of their own row's level, and the tea
// pots that of theirs.
void AsianKitchenManager::PrepareStations() {
  PanPlateKitchen::PrepareStations();
  const int pots = EffectiveLevel(ApplianceRow(teaPots));
  for (const auto& pot : teaPotObj) {
    auto* picture = pot ? pot->GetComponent<platform::SpriteRenderer>() : nullptr;
    if (picture && pots >= 0 && pots < static_cast<int>(teaPotSprites.size()))
      picture->sprite = teaPotSprites[static_cast<std::size_t>(pots)];
  }
  for (int k = 0; k < 3; ++k) {
    const PanPlateMain& m = Roles().mains[static_cast<std::size_t>(k)];
    const int level = std::clamp(EffectiveLevel(ApplianceRow(m.panRow)), 0, 3);
    for (int i = m.firstPan; i < m.firstPan + 4 && i < static_cast<int>(fryingPan.size()); ++i) {
      platform::Node* pan = fryingPan[static_cast<std::size_t>(i)].Get();
      auto* picture = pan ? pan->GetComponent<platform::SpriteRenderer>() : nullptr;
      if (picture) picture->sprite = fryingPanSprites[static_cast<std::size_t>(4 * k + level)];
    }
  }
}

int AsianKitchenManager::HowManyPansAreFilled() const {
  int busy = 0;
  for (const auto& ref : fryingPan) {
    const platform::Node* pan = ref.Get();
    const auto* details = pan ? pan->GetComponent<FryingPanDetails>() : nullptr;
    if (pan && pan->ActiveSelf() && details && details->isUnlocked && !details->isEmpty) ++busy;
  }
  return busy;
}

// At the end of every touch: nine woks busy at once completes its mission.
void AsianKitchenManager::AfterDrop(bool fromGlide) {
  PanPlateKitchen::AfterDrop(fromGlide);
  if (Global::IsAsianNinePanAreUsedOnce.Get() || HowManyPansAreFilled() < kBusyPansForMission) return;
  Global::IsAsianNinePanAreUsedOnce.Set(true);
  MissionSystemManager::CheckMissions();
}

// The run of customers who left served in the order they came; when it holds
// every customer of the level, the level was served in order.
void AsianKitchenManager::OnCustomerLeft(int customerId, bool served) {
  int& run = Global::customersComingOrederInAsianStreat;
  run = served && run == customerId ? run + 1 : 0;
  const CustomerHandler* handler = CustomerHandler::instance();
  const int customers = handler ? static_cast<int>(handler->customerDetailsForTotal.size()) : -1;
  if (run == customers && !Global::IsAllCustermerServedInComingOrder.Get()) {
    Global::IsAllCustermerServedInComingOrder.Set(true);
  }
}

}  // namespace kalvette
