#pragma once
// The fish-and-chips kitchen: raw cod dipped in the beer-batter trays and
// fried in the pans, plates set out from the stack on the serving plates,
// the ketchup, mustard and mushy-pea pots, the chips fryer with its paper
// cones, the crumpet pan, the cider taps and the cherry-tart stand. It tells
// the shared kitchen which object does what when touched and where a held
// item may go.

#include <memory>
#include <string>
#include <vector>

#include "kitchen/plate_group_kitchen.h"
#include "kitchens/fishandchips/fishandchips_fryers.h"
#include "kitchens/fishandchips/fishandchips_rows.h"

namespace kalvette {

class BeverageManager;
class PanCooking;

class FishAndChipsKitchenManager : public PlateGroupKitchen {
 public:
  explicit FishAndChipsKitchenManager(const Street& street);
  static FishAndChipsKitchenManager* instance();

  // --- scene references ---
  NodeList servingPlates, slabLock;                             // the kitchen's slab list holds the same plates
  NodeList fryingPan, panLocks;                                 // the cod pans
  SpriteList rawCodSprites, cookedCodSprites, burntCodSprites;  // cod in a pan, by the cod's level
  NodeList codChunk;                                            // the raw cod tray, by level
  NodeList plateChunk;                                          // the plate stack, by level
  NodeList beerBatter, beerBatterlock;                          // the batter trays and their locks
  NodeList beerBatterCodRaw;                                    // a battered cod lying in each tray
  std::vector<Beerbatter> beerbatter;                           // the trays' pictures, by the trays' level
  NodeList ketchupChunk, mustardChunk, mushyBeansChunk;         // each pot's portion, by level
  NodeList mushybeansOnBowlSpoon;                               // the spoon in the pea pot, by level
  platform::Ref<platform::Node> deepFryer, crumpetPan;
  platform::Ref<platform::Node> crumpetLamps;  // the pan's busy and free lamps
  platform::Ref<platform::Node> foodWarmer;    // its places are the kitchen's storage list
  platform::Ref<HandCutChipsFryer> chipsFryer;
  platform::Ref<CrumpetPanmaker> crumpetPanmaker;
  platform::Ref<BeverageManager> ciderTaps;
  NodeList nobOnBeverage, nobOffBeverage;  // per tap, its knob turned on (pouring) and off (ready)

  // The names the current levels give the touchable trays and pots.
  std::string PlateStack() const;
  std::string CodTray() const;
  std::string Pot(const char* prefix, int ingredient) const;
  // Battered cod waiting in the trays in use.
  int BatteredCod() const;

  // --- the street's tables and hooks ---
  TapRules Taps() override;
  DropTargets Drops() override;
  bool IsOwnItem(const platform::Node& held) const override;
  void ShowUnlocked(int levelNo) override;
  void PrepareStations() override;
  void ResetStations() override;
  void HeldPicture(platform::Node&) override {}
  void PickUpScale(platform::Node& held) override;
  void HeldSortingOrder(platform::Node& held) override;
  void OwnItemBack(platform::Node& held, bool atOnce) override;
  void StartPreparingMainBeverage() override;
  std::optional<SoundState> PutDownSound(const platform::Node& held) const override;
  std::vector<SoundState> PutDownSounds(const platform::Node& held) const override;
  void OnLanded(int ingredient, bool ownItem) override;
  void Awake() override;
  void Update() override;

  // A tap on the raw cod tray: every batter tray in use gets a battered cod.
  void DipCod();
  // A tap on a battered cod: the first free pan fries one; false when none is free.
  bool FryCod();
  // A tap on the plate stack: the first free serving plate gets a plate.
  void SetOutPlate();
  // The chips portion in the hand was used up (on a plate, in the bin).
  void ChipsUsed();
  // A cooked cod dropped on a free warmer place waits there without burning.
  DropResult KeepWarm(platform::Node& place, platform::Node& held, bool fromGlide);

 private:
  const PanCooking* CodRules();
  std::shared_ptr<PanCooking> codRules_;
  int heldChips_ = -1;                      // the fryer slot whose portion is in the hand
  platform::Ref<platform::Node> warmCod_;   // the cod in the hand came from this warmer place's item
  platform::Ref<platform::Node> heldSide_;  // the pot whose copy is in the hand
  DropTarget WarmerTarget();
  void TakeChips(platform::Node& portion);
  void ChipsBack();
  void HoldCrumpet(platform::Node& crumpet);
  void HoldTart(platform::Node& stand);
};

}  // namespace kalvette
