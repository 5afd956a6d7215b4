#pragma once
// The Alpine street's kitchen: the sausage maker and its induction pans for
// bratwurst, rosti pans, plates set out from a stack onto the serving slabs,
// pretzel buns, sauce bottles and sauerkraut, the potato oven with its
// potato-skins plates, the schorle glass, the fondue pot and the black forest
// cake stand. It tells the shared kitchen which object does what when touched
// and where a held item may go.

#include <memory>
#include <string>

#include "kitchen/plate_group_kitchen.h"

namespace kalvette {

class FryingPanDetails;
class PanCooking;
class PlateBatchCooker;
class SausageMaker;

class AlpineKitchenManager : public PlateGroupKitchen {
 public:
  explicit AlpineKitchenManager(const Street& street);
  static AlpineKitchenManager* instance();

  // --- scene references ---
  // The kitchen's slab list holds every serving place in plate id order: the
  // slabs' plates, then the potato oven's plates.
  platform::Ref<platform::Node> plateStack;
  NodeList plates;               // plate ids 0 to 3
  NodeList potatoPlate;          // the oven's dishes
  NodeList fryingPan, rostiPan;  // the bratwurst pans and the rosti pans
  NodeList slabLock, fryingPanLock, rostiPanLock;
  // The ingredients' sources and the counter's glass and pot, by level.
  NodeList pretzelBun, ketchup, mustard, curry, sauerkraut, rosti, cheese, schorle, fondue;
  platform::Ref<platform::Node> sausageMaker, autoCooker, potatoOven;
  platform::Ref<platform::Node> redLightForBratwurstPan, greenLightForBratwurstPan, redLightForRostiPan,
      greenLightForRostiPan;
  platform::Ref<PlateBatchCooker> potatoOvenManager;
  SpriteList sausageSpritesRaw, sausageSpritesCooked, sausageSpritesBurnt;
  SpriteList rostiSpritesRaw, rostiSpritesCooked, rostiSpritesBurnt;
  SpriteList rostiSpritesReady;  // with its cheese melted in
  platform::Ref<SausageMaker> sausageMakerUnits;

  // Sources are named by their own row's level.
  std::string Source(const char* prefix, int ingredient) const;
  std::string Counter(const char* prefix, int productRow) const;

  // --- the street's tables and hooks ---
  TapRules Taps() override;
  DropTargets Drops() override;
  bool IsOwnItem(const platform::Node& held) const override;
  void ShowUnlocked(int levelNo) override;
  void PrepareStations() override;
  void ResetStations() override;
  void HeldPicture(platform::Node&) override {}
  // A held item keeps the size it had where it was picked up.
  void PickUpScale(platform::Node&) override {}
  void HeldSortingOrder(platform::Node& held) override;
  void OwnItemBack(platform::Node& held, bool atOnce) override;
  void LessonReturnSwap() override;
  void AfterDrop(bool fromGlide) override;
  void StartPreparingMainBeverage() override;
  std::optional<SoundState> PutDownSound(const platform::Node& held) const override;
  void Awake() override;
  void Update() override;
  // How the bubble's icons grow under an item that meets them (alpine_delivery_preview.cpp).
  const LayoutPreview* IconPreview() const override;

  // A tap on the automatic cooker: the first free bratwurst pan in use starts.
  void StartSausage();
  // A tap on a unit's finished bratwurst (0 to 2): it goes into the first free
  // pan in use, and stays with its unit when every pan is busy.
  void CookRawSausage(int unit);
  // Cheese dropped on a cooked rosti in its pan melts into it.
  DropTarget CheeseTarget();
  // A tap on the rosti tray: the first free rosti pan in use starts.
  void StartRosti();
  // A tap on the plate stack: the next empty plate in use is set out.
  void SetOutPlate();
  // Whether every pan of a group is empty: its induction light shows green.
  static bool AllEmpty(const NodeList& pans);

  // The street's two rushes. Potato skins: the first plate opens a window of
  // five seconds and the third inside it completes the rush at once.
  // Customers: the first to walk out opens a window of seven seconds, whose
  // check looks at the stored count when it closes.
  void CountPotatoSkins();
  void CountDeparture();
  int PotatoSkinsInWindow() const { return potatoSkinsInWindow_; }
  void OnLevelStart() override;

 protected:
  float HoverGrowth(int) const override { return look.plateGrowth; }
  void OnLanded(int ingredient, bool ownItem) override;
  std::vector<PlateBatchCooker*> Cookers() override;

 private:
  const PanCooking* SausageRules();
  const PanCooking* RostiRules();
  std::shared_ptr<PanCooking> sausageRules_, rostiRules_;
  void HoldCake(platform::Node& stand);
  // A sauce bottle in the hand tips over to pour; its place stays empty until the hold ends.
  void TipBottle(const NodeList& bottles, int ingredient);
  void BottleBack();
  platform::Ref<platform::Node> heldBottle_;
  platform::Routine PotatoSkinsWindow(int window);
  platform::Routine DepartureWindow(int window);
  int potatoSkinsInWindow_ = 0;
  // A window's check acts only while its window is the current one, so a
  // check left over from a closed window never cuts a later one short.
  int potatoWindow_ = 0;
  int departureWindow_ = 0;
  bool departurePending_ = false;
  void SwitchInductionLights();
  void CheeseMeltedInto(FryingPanDetails& pan);
};

}  // namespace kalvette
