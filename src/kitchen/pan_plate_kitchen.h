#pragma once
// The controller every pan-and-plate kitchen shares. A tap on a raw tray sets
// the first free pan of that main cooking; a tap on the plate stack lays an
// empty plate on the counter; the cooked main and the sides are dragged onto
// it, the dish to a customer. A cooked main may wait in the food warmer. The
// drink, the appetizer and the dessert are handed over as they are. Each
// street derives from it with its role table and pictures.

#include <array>
#include <memory>
#include <string>

#include "kitchen/kitchen.h"
#include "kitchen/pan_plate_roles.h"

namespace kalvette {

class PanPlateCooking;

// The touch rules of a pan-and-plate kitchen, for the lesson gate of each.
enum class PanPlateTap {
  rawTray0,
  rawTray1,
  rawTray2,
  coin,
  plate,
  plateStack,
  sideTray0,
  sideTray1,
  sideTray2,
  cookedMain,
  burntMain,
  dustBin,
  drink,
  appetizerPiece,
  appetizerRaw,
  dessert,
};
// And of each drop target it adds.
enum class PanPlateDrop { warmer };

class PanPlateKitchen : public Kitchen {
 public:
  PanPlateKitchen(const Street& street, const PanPlateRoles& roles) : Kitchen(street), roles_(&roles) {
    look.heldOrder = 14;  // the item in the hand draws over the food on the counter
  }
  const PanPlateRoles& roles() const { return *roles_; }

  // --- scene references ---
  NodeList fryingPan;  // the pan slots, main by main from each main's first slot
  platform::Ref<platform::Node> fryingPanParentObj;
  NodeList slabLock;
  std::array<NodeList, 3> rawTrays;    // per main, by level
  std::array<NodeList, 3> sideTrays;   // per side, by level
  std::array<NodeList, 3> sidePieces;  // per side, by level: what the finger carries
  NodeList plateStacks;                // by plate look level
  platform::Ref<platform::Node> dessertStand;
  platform::Ref<platform::Node> appetizerStand;  // the batch appliance, shown once its appetizer is unlocked
  NodeList appetizerRaw;                         // its raw trays, by the appetizer's level
  NodeList appetizerPlates;                      // the places its pieces wait on; a place's first child marks it locked
  platform::Ref<platform::Node> autoCooker;      // stands in place of the pans while the street uses it
  platform::Ref<platform::Node> refillSpecialItem;
  SpriteList foodWarmerSprites;
  platform::Ref<platform::SpriteRenderer> foodWarmerSpriteRendrer;
  std::array<SpriteList, 6> layerSprites;  // the dish layers: mains, then sides, by level
  SpriteList plateSprites;                 // the laid plate by plate look level
  SpriteList panSprites;                   // the pans by their row's level
  SpriteList drinkDeliverySprite, dessertDeliverySprite;
  // The laid plate's picture by its place on the counter (places 0-2, then
  // 3-5 again), each by plate look level; empty lists: by plate look level only.
  std::array<SpriteList, 3> platesByPlace;
  std::shared_ptr<PanPlateCooking> cooking;

  // --- names at the current levels ---
  std::string RawTray(int main) const;
  std::string SideTray(int side) const;
  std::string PlateStack() const;
  // 0-2 when the name is that cooked main, else -1; likewise burnt.
  int CookedMain(const std::string& name) const;
  int BurntMain(const std::string& name) const;
  bool MainUnlocked(int main) const { return MainShown(main); }

  // --- the shared tables and hooks ---
  TapRules Taps() override;
  DropTargets Drops() override;
  bool IsOwnItem(const platform::Node& held) const override;
  void ShowUnlocked(int levelNo) override;
  void PrepareStations() override;
  void ResetStations() override;
  void PickUpScale(platform::Node& held) override;
  void HeldPicture(platform::Node& held) override;
  std::optional<SoundState> PutDownSound(const platform::Node& held) const override;
  std::vector<SoundState> PutDownSounds(const platform::Node& held) const override;
  void StartPreparingMainBeverage() override;
  void AfterDrop(bool fromGlide) override;
  void OwnItemBack(platform::Node& held, bool atOnce) override;

  // --- what the touches do ---
  void StartMainPan(int main);
  // The pan slots [begin, end) a main cooks in at the current level.
  std::pair<int, int> PansOf(int main) const;
  // The first free plate in play is laid with the stack's plate; false when none is free.
  bool LayPlate(platform::Node& stack);
  // A cooked main kept in a warmer slot.
  DropResult KeepWarm(platform::Node& slot, platform::Node& held, bool fromGlide);
  // After a plate took something: the dish records and the table-top check.
  void RecordPlates();
  // Something made is still in the kitchen: a dish, an appetizer's piece, a
  // main in a pan, and (as the roles' leftovers say) a full glass or a main
  // kept warm.
  bool CheckForDishRemainAtLevelEnd() const;
  // Distinct dishes on the plates in play equal the plates in play.
  bool TableTopOfDifferentDishes() const;

 protected:
  // Whether the street shows a main, side, drink or dessert now.
  virtual bool MainShown(int main) const = 0;
  virtual bool SideShown(int side) const = 0;
  virtual bool DessertShown() const = 0;
  virtual bool AppetizerShown() const { return false; }
  // The street's automatic cooker makes the mains in place of the pans.
  virtual bool UsesCooker() const { return false; }
  // As the kitchen wakes: the cooker's body shown in place of the pans while
  // the street uses it, else the pans.
  void PlaceCooker();
  virtual int DessertStock() const = 0;
  // A coin pile of this customer place was paid out.
  virtual void OnCoinPile(int place) {}

  // --- what a street adds to the shared touches; each does nothing by default ---
  // A raw tray of this main was tapped; started: a free pan took it.
  virtual void OnPanStarted(int main, bool started) {}
  // Every tap on a coin pile, paid out or not, before the pile's place is told.
  virtual void OnCoinTapped() {}
  // The plate stack was tapped; laid: the plate of this index was laid (-1 when none was free).
  virtual void OnPlateLaid(int index, bool laid) {}
  // A plate took a main, from a pan (true) or from the warmer.
  virtual void OnMainPlated(int main, bool fromPan) {}
  // A held item was dropped on a customer; offered: the customer was asked to take it.
  virtual void OnCustomerDrop(bool offered) {}
  // While a lesson step shows, when each touch rule acts.
  virtual LessonGate TapLessons(PanPlateTap tap) const;
  // And whether a drop target takes anything.
  virtual bool DropAllowed(PanPlateDrop) const { return true; }
  // A main just kept in a warmer slot: the street's own dressing of it.
  virtual void DressKeptMain(platform::Node& kept, const platform::Node& slot, int main, bool fromGlide) {}

 private:
  const PanPlateRoles* roles_;
  DropTarget PlateTarget();
  DropTarget WarmerTarget();
  void HoldDessertPiece(platform::Node& stand);
  void HoldAppetizer(platform::Node& piece);
  void ShowAppetizer();
  void HoverPlate(platform::Node& plate, platform::Node& held);
  void RestPlatesFor(int role);
  DropTarget OwnCustomerTarget();
  void DressPlateLayers();
};

}  // namespace kalvette
