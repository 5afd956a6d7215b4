#pragma once
// The taco street's kitchen: the hard-shell and bowl makers (or the
// automatic cooker that takes their place), the plain tortilla tray, the
// dips, cheese and rice pot, the taco plates set out from the stack, the
// chips maker and the empanada oven with their plates, and the flan stand.
// It tells the shared kitchen which object does what when touched and where
// a held item may go.

#include <string>
#include <vector>

#include "kitchen/plate_group_kitchen.h"

namespace kalvette {

class MexicanRiceCooker;
class PlateBatchCooker;
class TacoCooking;

class TacoKitchenManager : public PlateGroupKitchen {
 public:
  explicit TacoKitchenManager(const Street& street);
  static TacoKitchenManager* instance();

  // --- scene references ---
  // The kitchen's slab list holds every serving place in plate id order: the
  // taco plates, the chips plates, then the empanada plates.
  NodeList tacoPlates;  // plate ids 0 to 3
  NodeList slabLock;
  NodeList appliance_HardShellTacoMaker, appliance_BowlTacoMaker;
  platform::Ref<platform::Node> tacoMaker_FryingPanParentObj, autoCooker;
  // Sources by level: the tortilla tray, the dip tubs, the cheese.
  NodeList plainTortilla, guacamole, cheese, salsa, refriedBeans;
  // The rice cooker and its shelf of portions, shown once rice is open.
  platform::Ref<MexicanRiceCooker> mexicanRiceManager;
  platform::Ref<platform::Node> riceCorner;
  platform::Ref<platform::Node> plateStack, chipsMaker, empanadaOven;
  platform::Ref<PlateBatchCooker> chipsManager, empanadaManager;
  // What a copy of a source shows in the hand, by level: a tortilla, a scoop.
  struct HeldLook {
    std::string prefix;
    int ingredient;
    SpriteList sprites;
  };
  std::vector<HeldLook> heldLooks;

  // Which cookers the kitchen uses: the automatic one when it is owned and
  // switched on outside the chef challenge, else the makers.
  static bool UsesAutoCooker();
  // Every cooker of the set in use (the two automatic sides, or the eight makers).
  std::vector<TacoCooking*> CookersInUse() const;
  std::vector<TacoCooking*> Makers() const;
  // Sources are named by their own row's level.
  std::string Source(const char* prefix, int ingredient) const;

  // --- the street's tables and hooks ---
  TapRules Taps() override;
  DropTargets Drops() override;
  bool IsOwnItem(const platform::Node& held) const override;
  void ShowUnlocked(int levelNo) override;
  void PrepareStations() override;
  void ResetStations() override;
  void PickUpScale(platform::Node& held) override;
  void HeldPicture(platform::Node& held) override;
  void HeldSortingOrder(platform::Node& held) override;
  void OwnItemBack(platform::Node& held, bool atOnce) override;
  void StartPreparingMainBeverage() override;
  void OnLevelStart() override;
  void OnLevelOver() override;
  std::vector<SoundState> PutDownSounds(const platform::Node& held) const override;
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // The kitchen left or played again: counters of the level, plates and cookers' beats.
  void ResetProgress();
  // A customer completed: the seven-second rush of the street counts them.
  void CountCustomer();

 protected:
  void OnLanded(int ingredient, bool ownItem) override;
  void AfterDrop(bool fromGlide) override;
  std::vector<PlateBatchCooker*> Cookers() override;

 private:
  void HoldFlan(platform::Node& stand);
  void TapMaker(platform::Node& maker);
  void HoldShell(platform::Node& shell, bool toFinger);
  DropTarget MakerTarget();
  platform::Routine CustomerRushAfter();
  bool rushPending_ = false;
  platform::Ref<platform::Node> lentShell_;
};

}  // namespace kalvette
