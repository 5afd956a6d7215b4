#pragma once
// The barbecue street's kitchen: grill pans for pork chops, main plates set
// out from a stack, two side trays, the sides' tubs, a root beer tap, a mac
// and cheese oven and a corn dog fryer with their plates, and the stall's
// merchandise. It tells the shared kitchen which object does what when
// touched and where a held item may go.

#include <memory>
#include <string>

#include "kitchen/kitchen.h"

namespace kalvette {

class PanCooking;
class PlateBatchCooker;

class BBQKitchenManager : public Kitchen {
 public:
  explicit BBQKitchenManager(const Street& street) : Kitchen(street) {}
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
  // Pictures that follow a row's level: a station's body, a plate, a tray.
  struct LevelLook {
    platform::Ref<platform::SpriteRenderer> picture;
    Row row;
    SpriteList sprites;
  };
  std::vector<LevelLook> levelLooks;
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
  void Awake() override;
  void Update() override;
  // How the bubble's icons grow under an item that meets them (bbq_delivery_preview.cpp).
  const LayoutPreview* IconPreview() const override;

  // A serve counts for the street's timed challenges (three root beers in six seconds ...).
  void CountChallenges(int productId);

  // The number of grill pans cooking or holding a chop.
  int HowManyPansAreFilled() const;
  // A tap on the raw chops: the first free pan in use starts grilling.
  void StartGrill();
  // A tap on the plate stack: the next empty plate in use is set out.
  void SetOutPlate();

 private:
  const PanCooking* PanRules();
  std::shared_ptr<PanCooking> panRules_;
  struct Challenge {
    std::vector<int> products;
    TimedWindow* window;
  };
  std::vector<Challenge> challenges_;
  void CollectCoins(platform::Node& pile);
  void HoldSide(platform::Node& source);
  void HoldMerch(platform::Node& display);
  // A touch on a plate or side tray picks up the dish on it, if any.
  void PickPlace(platform::Node& place);
  // A touch on the pie stand picks up its next slice.
  void HoldPie(platform::Node& stand);
  // Drops on a serving place: its dish takes the held ingredient, or it goes home.
  DropTarget PlaceTarget(NameTest name, bool viaParent);
  DropResult PutOn(platform::Node& place, platform::Node& held, bool fromGlide);
  // A place that would take the held item grows under it.
  void HoverPlace(platform::Node& place, platform::Node& held);
  // Serving places that lost their dish to a serve or the bin are tidied.
  void TidyPlaces();
  void ShowPieStand();
  // The busy pans, looked at each time the finger lifts.
  void AfterRelease();
};

}  // namespace kalvette
