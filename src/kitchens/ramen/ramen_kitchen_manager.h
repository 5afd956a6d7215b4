#pragma once
// The ramen street's kitchen: noodle pans, bowl stations the broth pot
// fills, two side trays, the toppings' and sides' tubs, kombucha taps, a
// gyoza oven (or its automatic form) and a takoyaki maker with their plates,
// the stall's merchandise and the mochi stand. It tells the shared kitchen
// which object does what when touched and where a held item may go.

#include <memory>
#include <string>
#include <vector>

#include "kitchen/plate_group_kitchen.h"

namespace kalvette {

class PanCooking;
class PlateBatchCooker;

class RamenStreetKitchenManager : public PlateGroupKitchen {
 public:
  explicit RamenStreetKitchenManager(const Street& street);
  static RamenStreetKitchenManager* instance();

  // --- scene references ---
  // The kitchen's slab list holds every serving place in plate id order: the
  // bowl stations, the side trays, then the gyoza and takoyaki plates' places.
  NodeList bowls;      // plate ids 0 to 3; child 0 is the bowl
  NodeList tray;       // the side trays (plate ids 4, 5)
  NodeList fryingPan;  // the noodle pans
  NodeList slabLock, trayLock, fryingPanLock;
  NodeList rawNoodles;  // the raw noodles' basket, by level
  // The toppings' and sides' tubs and the merchandise on display, by level.
  NodeList onigiri, eggRolls, soySauce, katsu, boiledEgg, nori;
  NodeList chocolateSticks, kitsuneMask, kawaiiPlushies, japaneseFan;
  platform::Ref<platform::Node> brothPot, gyozaOven, gyozaAutoOven, takoyakiFryer;
  platform::Ref<platform::Node> gyozaAutoParticle;
  platform::Ref<PlateBatchCooker> gyozaManager, takoyakiManager;
  SpriteList noodlesSpritesRaw, noodlesSpritesCooked, noodlesSpritesBurnt, ramenBowlSoupSprites;
  SpriteList kombuchaTeaDeliverySprite;

  // Whether the owned automatic gyoza oven cooks instead of the manual one;
  // the chef challenge plays with the manual oven.
  static bool UsesAutoOven();
  std::string RawNoodles() const;
  // Sources are named by their own row's level.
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
  void OnLevelStart() override;
  void OnPlayStarted() override;  // its lessons that come with a level
  void LessonReturnSwap() override;
  void AfterDrop(bool fromGlide) override;
  std::vector<SoundState> PutDownSounds(const platform::Node& held) const override;
  void Awake() override;
  void Update() override;

  // The automatic gyoza oven cooks its next batch (after a gyoza serve or bin).
  void RestartAutoOven();
  // A customer completed: the eight-second rush of the street counts them.
  void CountCustomer();

  // The number of noodle pans boiling or holding noodles.
  int HowManyPansAreFilled() const { return PlateGroupKitchen::HowManyPansAreFilled(fryingPan); }
  // A tap on the raw noodles: the first free pan in use starts boiling.
  void StartNoodles();
  // A tap on the broth pot: the next empty bowl in use is filled with broth.
  void PourBroth();

 protected:
  void OnTouchDown(const platform::Node& hit) override;
  float HoverGrowth(int plateId) const override;
  void OnLanded(int ingredient, bool ownItem) override;
  std::vector<PlateBatchCooker*> Cookers() override;
  const LayoutPreview* IconPreview() const override;  // ramen_delivery_preview.cpp

 private:
  const PanCooking* PanRules();
  std::shared_ptr<PanCooking> panRules_;
  void HoldMochi(platform::Node& stand);
  platform::Routine CustomerRushAfter();
  bool rushPending_ = false;
};

}  // namespace kalvette
