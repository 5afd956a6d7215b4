#pragma once
// The barbecue street's kitchen: grill pans for pork chops, main plates set
// out from a stack, two side trays, the sides' tubs, a root beer tap, a mac
// and cheese oven and a corn dog fryer with their plates, and the stall's
// merchandise. It tells the shared kitchen which object does what when
// touched and where a held item may go.

#include <memory>
#include <string>

#include "kitchen/plate_group_kitchen.h"

namespace kalvette {

class PanCooking;
class PlateBatchCooker;

class BBQKitchenManager : public PlateGroupKitchen {
 public:
  explicit BBQKitchenManager(const Street& street);
  static BBQKitchenManager* instance();

  // --- scene references ---
  // The kitchen's slab list holds every serving place in plate id order: the
  // main plates, the side trays, then the oven's and the fryer's plates.
  platform::Ref<platform::Node> mainPlate;  // the stack of spare plates
  NodeList mainPlates;                      // plate ids 0 to 3
  NodeList tray;                            // the side trays (plate ids 4, 5)
  NodeList macCheesePlate, cornDogPlate;    // the appliance plates' dishes
  NodeList fryingPan;                       // the grill pans
  NodeList slabLock, trayLock, fryingPanLock;
  NodeList rawChops;  // the raw chop tray, by level
  // The sides' tubs and the merchandise on display, by level.
  NodeList mashedPotato, hushPuppies, bakedBeans, bread, grilledCorn, grilledZuchhini;
  NodeList cottonCandy, lollipop, mugs, caps;
  platform::Ref<platform::Node> macNCheeseOven, macNCheeseAutoOven, cornDogFryer;
  platform::Ref<PlateBatchCooker> MacNCheeseManager, cornDogManager;
  SpriteList porkChopsSpritesRaw, porkChopsSpritesCooked, porkChopsSpritesBurnt, rootBeerDeliverySprite;

  // Whether the owned automatic oven bakes instead of the manual one. The chef
  // challenge plays with the manual oven, which the player starts.
  static bool UsesAutoOven();
  // The raw chop tray's name at the player's level.
  std::string RawChops() const;
  // Side and merchandise sources are named by their own row's level.
  std::string Side(const char* prefix, int ingredient) const;
  std::string Merch(const char* prefix, int productRow) const;

  // --- the street's tables and hooks ---
  TapRules Taps() override;
  DropTargets Drops() override;
  bool IsOwnItem(const platform::Node& held) const override;
  void ShowUnlocked(int levelNo) override;
  void PrepareStations() override;
  void ResetStations() override;
  void HeldPicture(platform::Node& held) override;
  // A held item keeps the size it had where it was picked up.
  void PickUpScale(platform::Node&) override {}
  void HeldSortingOrder(platform::Node& held) override;
  void OwnItemBack(platform::Node& held, bool atOnce) override;
  void StartPreparingMainBeverage() override;
  void OnPlayStarted() override;  // its lessons that come with a level
  void LessonReturnSwap() override;
  void AfterDrop(bool fromGlide) override;
  std::optional<SoundState> PutDownSound(const platform::Node& held) const override;
  std::vector<SoundState> PutDownSounds(const platform::Node& held) const override;
  void Awake() override;
  void Update() override;
  // How the bubble's icons grow under an item that meets them (bbq_delivery_preview.cpp).
  const LayoutPreview* IconPreview() const override;

  // The number of grill pans cooking or holding a chop.
  int HowManyPansAreFilled() const { return PlateGroupKitchen::HowManyPansAreFilled(fryingPan); }
  // A tap on the raw chops: the first free pan in use starts grilling.
  void StartGrill();
  // A tap on the plate stack: the next empty plate in use is set out.
  void SetOutPlate();

 protected:
  void OnLanded(int ingredient, bool ownItem) override;
  void OnTouchDown(const platform::Node& hit) override;
  float HoverGrowth(int plateId) const override;
  std::vector<PlateBatchCooker*> Cookers() override;

 private:
  const PanCooking* PanRules();
  std::shared_ptr<PanCooking> panRules_;
  // A touch on the pie stand picks up its next slice.
  void HoldPie(platform::Node& stand);
  // The busy pans, looked at each time the finger lifts.
  void AfterRelease();
};

}  // namespace kalvette
