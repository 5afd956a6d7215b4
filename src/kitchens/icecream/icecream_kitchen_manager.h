#pragma once
// The ice cream parlour's kitchen: candy-floss cones from their maker go
// under one of four ice-cream makers, which a tap switches on and off; a
// ready scoop takes toppings from the trays, and the cone is handed over or
// parked in the fridge. Smoothies pour from their dispenser and cake pops
// stand on their own stand. It tells the shared kitchen which object does
// what when touched and where a held item may go.

#include <array>
#include <string>
#include <vector>

#include "kitchen/kitchen.h"
#include "kitchens/icecream/icecream_makers.h"

namespace kalvette {

class BeverageManager;
class CandyFlossMaker;
class ProductManager;

class IcecreamKitchenManager : public Kitchen, public IcecreamMakerWatcher {
 public:
  static constexpr int kLevels = 4;
  // The five topping trays, in the order a touch tests them.
  enum Tray { sourPatchTray = 0, toffeePopcornTray, waferCigarTray, chocolateCandyTray, crystalizedFlowerTray };
  static constexpr int kTrays = 5;

  explicit IcecreamKitchenManager(const Street& street) : Kitchen(street) {}
  static IcecreamKitchenManager* instance();

  // --- scene references ---
  platform::Ref<IcecreamMakers> makers;
  platform::Ref<CandyFlossMaker> flossMaker;
  NodeList makerSlots;   // "Slot1" to "Slot4"; child 0 of each is its cone holder "Item"
  NodeList fridgeSlots;  // "Fridge_0" on; child 0 of each is its cone holder "Item"
  platform::Ref<platform::Node> fridgeLock, fridgeOpen;
  std::array<NodeList, kTrays> trays;  // by tray, by level
  std::array<platform::Ref<BeverageManager>, 3> smoothies;
  // The dispenser's body: entry level + 4 x (smoothies shown - 1).
  platform::Ref<platform::SpriteRenderer> smoothieDispenser;
  SpriteList smoothiDispneser;
  platform::Ref<platform::Node> cakePopStand;
  // The block that carries the makers: two, three or four of them, by level.
  platform::Ref<platform::SpriteRenderer> icecreaMaker;
  std::array<SpriteList, 3> makerBlockSprites;
  std::array<SpriteList, 3> smoothieSprites;  // the full glass, by level
  SpriteList cakepopDeliverySprite;
  SpriteList candyFlossMakerSprite;
  SpriteList candyFlossConeSprite;  // the cone, by the cone row's level
  std::shared_ptr<platform::Sprite> candyFlossmakerAutocooker;
  platform::Ref<platform::SpriteRenderer> candyFlossMakerBase;

  // The tray's name at its row's level ("SourPatch_2").
  std::string TrayName(int tray) const;
  static int TrayIngredient(int tray);
  static int TrayRow(int tray);
  bool TrayOpen(int tray) const;
  bool SmoothieOpen(int smoothie) const;
  // Whether any smoothie machine's pour is running.
  bool SmoothiePouring() const;
  // A pull of smoothie machine `index`'s lever: the other levers go out of
  // use and the machine pours one glass.
  void StartIcecreamSmoothiNow(int index);
  // The glass was served or binned: every smoothie shown may be poured again.
  void SmoothieLeversReady();
  // How many makers stand on the counter: two, then three with caramel and four with matcha.
  int MakersShown() const;
  // How many fridge slots are open; none while the fridge is locked.
  int FridgeSlotsOpen() const;

  ProductManager* ConeIn(platform::Node& slot) const;
  static bool HasCone(const ProductManager& holder);
  // The maker a slot belongs to; -1 for a fridge slot.
  static int MakerOf(const platform::Node& slot);

  // --- the street's tables and hooks ---
  TapRules Taps() override;
  DropTargets Drops() override;
  void ShowUnlocked(int levelNo) override;
  void PrepareStations() override;
  void ResetStations() override;
  void PickUpScale(platform::Node&) override {}
  void HeldPicture(platform::Node& held) override;
  void Awake() override;
  void Update() override;
  void OnPlayStarted() override;
  void OnLevelOver() override;
  void OnDessertRefilled() override;
  void OnSourceReturned(platform::Node& source) override;
  void LessonReturnSwap() override;
  // How the bubble's icons grow under an item that meets them (icecream_delivery_preview.cpp).
  const LayoutPreview* IconPreview() const override;
  std::vector<SoundState> PutDownSounds(const platform::Node& held) const override;

  // --- the makers' side ---
  void ScoopReady(int maker) override;

 private:
  void HoldCone(platform::Node& slot);
  void HoldFlossCone(platform::Node& touched);
  void HoldTopping(int tray);
  void HoldSmoothie(platform::Node& cup);
  void HoldCakePop(platform::Node& stand);
  void TapFlossMaker();
  DropResult OntoFridge(platform::Node& slot, platform::Node& held);
  DropResult OntoSlot(platform::Node& slot, platform::Node& held);
  // A cone set into an empty holder: `from` is the cone it leaves, or none for a fresh candy-floss cone.
  void SetCone(ProductManager& into, const ProductManager* from);
  // The topping copy joins the cone.
  bool AddTopping(ProductManager& cone, platform::Node& held);
  // The held candy-floss cone was used up: its place on the maker empties.
  void FlossConeUsed(platform::Node& held);
  void RestartAutoFloss();
  // The held cone left its holder for another: the old holder empties.
  void ConeMoved();
  int HeldTopping(const platform::Node& held) const;
  // A lesson step holds the kitchen.
  static bool InLesson();
};

// Empties a cone holder: every part hidden, the empty cone's picture ready for
// the next cone, its contents cleared.
void EmptyConeHolder(ProductManager& holder);

}  // namespace kalvette
