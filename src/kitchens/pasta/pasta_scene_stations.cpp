// The cooking side of the pasta kitchen: the steel range with its pans in the
// middle, beside the espresso machine on the left; the cheesecake stand on the
// front row, the food warmer between the range and the pasta board on the
// right, and the dust bin in the bottom-right corner.

#include <string>

#include "appliances/drink_dispenser.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen_records.h"
#include "kitchen/locked_place.h"
#include "kitchen/product_mover.h"
#include "kitchens/pasta/kitchen_manager.h"
#include "kitchens/pasta/pasta_scene_build.h"
#include "platform/scene.h"
#include "state/stored_desserts.h"

namespace kalvette::pasta_scene {
namespace {

// The hob: two rows of four, skillets behind and pots in front.
constexpr float kHobX = 462, kHobY = 495;
constexpr float kPanColumns[4] = {309, 415, 521, 627};
constexpr float kRedRowY = 438, kWhiteRowY = 530;
constexpr float kPanScale = 0.7f;
// The espresso machine's cups stand on its drip tray under the group heads,
// its lamp on the body's top left (reference pixels from the machine's
// middle; the builder draws it at its own size).
constexpr float kMachineScale = 1.0f;
constexpr float kCupXs[4] = {-66, -22, 22, 66};
constexpr float kCupY = 65, kCupScale = 0.62f;
constexpr float kLampX = -84, kLampY = -40;
// The cheesecake stand on the front row, between the trays and the bin.
constexpr float kStandX = 1082, kStandY = 652, kStandScale = 0.62f;
constexpr float kBruschettaX = 752, kBruschettaY = 562, kBruschettaScale = 1.7f;
constexpr int kStandLockOrder = 14;  // above the stand and its cakes
// The food warmer, a 2 × 2 rack of slots.
constexpr float kWarmerX = 752, kWarmerY = 478, kWarmerScale = 0.6f;
constexpr float kSlotDx = 33, kSlotDy = 27;
constexpr float kKeptScale = 0.36f;  // a pan-sized sauce picture shrunk onto a slot
constexpr int kWarmerSlots = 4;
// The dust bin.
constexpr float kBinX = 1215, kBinY = 646, kBinScale = 0.92f;

// The sauce in a pan draws at 4 and its layer at 5 once it has been moved, so
// the hob, the burners and the pans themselves lie under that.
constexpr int kHobOrder = 0, kBurnerOrder = 1, kPanOrder = 2;

void SetOrder(platform::Node* node, int order) {
  if (auto* picture = node ? node->GetComponent<platform::SpriteRenderer>() : nullptr) picture->sortingOrder = order;
}

void Forward(platform::Node& node) {
  if (!node.GetComponent<ProductMover>()) node.AddComponent<ProductMover>();
}

// The stations' own builder puts them on its own grid; this kitchen's layout
// moves them, and every box they carry hands its touches to the kitchen.
void PlaceHob(PastaSceneParts& parts, PastaStations& stations) {
  platform::Node& pans = *stations.redPans.front()->node().Parent();
  if (platform::Node* hob = pans.Parent()->Find("Hob")) {
    hob->SetLocalPosition(At(kHobX, kHobY, -0.8f));
    hob->SetLocalScale({1.1f, 1.15f, 1});
    SetOrder(hob, kHobOrder);
  }
  for (auto* list : {&stations.redPans, &stations.whitePans}) {
    for (auto& pan : *list) {
      const int id = pan->ID;
      const bool red = id < PastaRows::kFirstWhitePan;
      platform::Node& node = pan->node();
      node.SetLocalPosition(At(kPanColumns[id % PastaRows::kFirstWhitePan], red ? kRedRowY : kWhiteRowY,
                               -1.2f + 0.02f * static_cast<float>(id)));
      node.SetLocalScale(glm::vec3(kPanScale));
      SetOrder(&node, kPanOrder);
      SetOrder(node.Find("Burner"), kBurnerOrder);
      Forward(node);
      Forward(pan->Item());
      parts.manager.fryingPan.emplace_back(&node);
    }
  }
  parts.manager.fryingPanParentObj = platform::Ref<platform::Node>(&pans);
}

glm::vec3 OnMachine(float x, float y) { return {Px(x) / kMachineScale, -Px(y) / kMachineScale, -0.05f}; }

void PlaceCoffee(PastaStations& stations) {
  BeverageManager& machine = *stations.coffee;
  for (const char* lamp : {"Busy Light", "Ready Light"}) {
    if (platform::Node* light = machine.node().Find(lamp)) light->SetLocalPosition(OnMachine(kLampX, kLampY));
  }
  for (std::size_t i = 0; i < machine.colaDispencer.size() && i < 4; ++i) {
    platform::Node& cup = machine.colaDispencer[i]->node();
    Forward(cup);
    platform::Node& stand = *cup.Parent();
    stand.SetLocalPosition(OnMachine(kCupXs[i], kCupY));
    stand.SetLocalScale(glm::vec3(kCupScale / kMachineScale));
    // The machine sends a served cup back to where it stood.
    if (i < machine.pos.size()) machine.pos[i] = cup.Position();
  }
}

// The bruschetta board sits under the food warmer, clear of the pans and the
// trays; a touch on it picks up a slice (a box named for the dessert, the
// board's first child, as on the cheesecake stand).
void PlaceBruschetta(PastaStations& stations) {
  platform::Node& board = stations.bruschetta->node();
  board.SetLocalPosition(At(kBruschettaX, kBruschettaY, -1.0f));
  board.SetLocalScale(glm::vec3(kBruschettaScale));
  platform::Node& touch = Child(board, "SpecialItem1", {0, 0, -0.3f});
  touch.SetSiblingIndex(0);
  Touchable(touch, {Px(70), Px(40)});
}

void PlaceCheesecake(PastaSceneParts& parts, PastaStations& stations) {
  platform::Node& stand = stations.cheesecake->node();
  platform::Node& root = *stand.Parent();
  // The touch goes to a box named for the dessert, the stand's first child, so
  // that the pieces after it count from one.
  if (auto* box = stand.GetComponent<platform::BoxCollider>()) box->SetEnabled(false);
  platform::Node& touch = Child(stand, "SpecialItem2", {0, 0, -0.3f});
  touch.SetSiblingIndex(0);
  Touchable(touch, {Px(230), Px(90)});
  stand.SetLocalPosition(At(kStandX, kStandY, -1.0f));
  stand.SetLocalScale(glm::vec3(kStandScale));
  if (platform::Node* marks = root.Find("Cheesecake Marks")) {
    marks->SetLocalPosition(At(kStandX, kStandY, -0.9f));
    marks->SetLocalScale(glm::vec3(kStandScale));
  }
  // Until the cheesecake is bought its stand wears the padlock the unused
  // plates wear, so an empty stand never looks like a dessert run out. The
  // badge hangs on the glass's top right corner: in the middle it hid the
  // slices the player is about to buy.
  platform::Node& lock = LockedPlace(stand, "Stand Lock", {Px(104), Px(30), -0.4f}, kStandLockOrder);
  lock.SetActive(Global::IsSpecialItem_2_Unlocked.Get() == 0);
  PlaceBruschetta(stations);
}

// One warmer slot: the sauce kept on it (child 0, with its sauce layer), the
// glow that goes when the sauce is picked up (child 1), and where a red and a
// white sauce sit (markers, each with its sauce layer's place).
platform::Node& Slot(PastaSceneParts& parts, platform::Node& warmer, int index) {
  const float dx = index % 2 == 0 ? -kSlotDx : kSlotDx;
  const float dy = index < 2 ? -kSlotDy : kSlotDy;
  platform::Node& slot = Child(warmer, "Storage" + std::to_string(index), At(640 + dx, 360 + dy, -0.1f) / kWarmerScale);
  slot.SetLocalScale(glm::vec3(1 / kWarmerScale));
  Touchable(slot, {Px(60), Px(50)});
  auto& details = slot.AddComponent<StorageDetails>();
  details.ID = index;
  details.isUnlocked = true;

  platform::Node& kept = Child(slot, "Cooked Ingredients", {0, 0, -0.1f});
  kept.SetLocalScale(glm::vec3(kKeptScale));
  Picture(kept, nullptr, 8);
  kept.AddComponent<IngredientDetails>().ID = -1;
  Touchable(kept, {Px(150), Px(130)});
  Picture(Child(kept, "Sauce", {0, 0, -0.01f}), nullptr, 9);
  kept.SetActive(false);

  auto& glow = Effect(slot, "Slot Glow", {0, 0, -0.2f}, kEffect);
  Sparkle(glow);
  glow.radius = 0.3f;
  for (const char* layer : {"RedSauce", "WhiteSauce"}) {
    platform::Node& marker = Child(slot, layer, {0, 0, -0.1f});
    Child(marker, "Sauce Place", {0, 0, -0.01f});
  }
  auto& fx = Effect(slot, "Keep Warm Steam", {0, Px(20), -0.3f}, kEffect);
  fx.sprite = parts.Sprite("steam");
  fx.rateOverTime = 2;
  fx.startLifetime = {0.8f, 1.2f};
  fx.startSpeed = {0.3f, 0.5f};
  fx.startSize = {0.25f, 0.35f};
  fx.colorOverLifetime = {
      {0, platform::Color{1, 1, 1, 0}}, {0.3f, platform::Color{1, 1, 1, 0.8f}}, {1, platform::Color{1, 1, 1, 0}}};
  parts.manager.storageParticle.emplace_back(&fx.node());
  slot.SetActive(false);  // shown once the warmer is unlocked, up to its capacity
  return slot;
}

void BuildWarmer(PastaSceneParts& parts) {
  platform::Node& warmer = Child(parts.kitchen, "Food Warmer", At(kWarmerX, kWarmerY, -1.05f));
  warmer.SetLocalScale(glm::vec3(kWarmerScale));
  // No picture until the warmer is unlocked; then its look follows its capacity.
  parts.manager.foodWarmerSpriteRendrer = platform::Ref(&Picture(warmer, nullptr, kFurniture + 3));
  for (int i = 0; i < kWarmerSlots; ++i) parts.manager.storage.emplace_back(&Slot(parts, warmer, i));
}

void BuildBin(PastaSceneParts& parts) {
  platform::Node& bin = Child(parts.kitchen, "DustBin", At(kBinX, kBinY));
  bin.SetLocalScale(glm::vec3(kBinScale));
  Picture(bin, parts.Sprite("dustbin"), kTray);
  Touchable(bin, {Px(112), Px(103)});
  Child(bin, "close");
  Child(bin, "open").SetActive(false);
  parts.manager.dustbin = platform::Ref(&bin);
}

}  // namespace

void BuildPastaStationsInPlace(PastaSceneParts& parts) {
  auto art = parts.art;
  PastaStations stations =
      BuildPastaStations(parts.kitchen, [art](std::string_view name) { return art ? art->Find(name) : nullptr; });
  PlaceHob(parts, stations);
  PlaceCoffee(stations);
  PlaceCheesecake(parts, stations);
  BuildWarmer(parts);
  BuildBin(parts);
}

}  // namespace kalvette::pasta_scene
