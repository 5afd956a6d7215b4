#pragma once
// The space street's kitchen: star steak, grilled space crab and astro
// burritos on the induction range, rance sauce, space salad and white rice
// from their pods, plates laid from the stack onto the serving arc, the
// neutron zing machine, the kabab grill and the tessaract churros stand. The
// shared pan-and-plate controller does the work; this names the street's
// roles and keeps what the street judges of its own play.

#include "appliances/pan_plate_cooking.h"
#include "kitchen/coin_pile_run.h"
#include "kitchen/pan_plate_kitchen.h"

namespace kalvette {

// The pans, telling the lesson when a star steak is done.
class SpaceCooking : public PanPlateCooking {
 public:
  using PanPlateCooking::PanPlateCooking;
  void PanCooked(int main) const override;
};

class SpaceStreetKitchenManager : public PanPlateKitchen {
 public:
  enum IngredientRowNo {
    starSteakRow = 0,
    grilledSpaceCrabRow = 1,
    astroBurritoRow = 2,
    ranceSauceRow = 3,
    spaceSaladRow = 4,
    whiteRiceRow = 5
  };
  enum ApplianceRowNo {
    plateCounter = 0,
    starSteakPans = 1,
    zingMachines = 2,
    plateLook = 3,
    foodWarmer = 4,
    grilledSpaceCrabPans = 5,
    astroBurritoPans = 6,
    kababPlates = 7
  };
  enum ProductRowNo { neutronZingRow = 0, spaceKababRow = 1, tessaractChurrosRow = 2 };

  explicit SpaceStreetKitchenManager(const Street& street);
  static SpaceStreetKitchenManager* instance();
  static const PanPlateRoles& Roles();

  void Awake() override;
  void Update() override;
  void OnLevelStart() override;
  void OnLevelOver() override;
  void OnCoinPile(int place) override;
  void PrepareStations() override;
  void HeldSortingOrder(platform::Node& held) override;

  // --- what the street's lesson follows (space_lessons.cpp) ---
  void OnPanStarted(int main, bool started) override;
  void OnPlateLaid(int index, bool laid) override;
  void OnMainPlated(int main, bool fromPan) override;
  void OnCustomerDrop(bool offered) override;
  LessonGate TapLessons(PanPlateTap tap) const override;
  bool DropAllowed(PanPlateDrop drop) const override;

  // Each main's pans wear their own picture, by the pans' row level.
  std::array<SpriteList, 3> groupPanSprites;

  // The star steak rush: seconds of play since two star steak dishes were
  // served inside the current rush; past ten the rush starts over.
  double starSteakRushSeconds = 0;
  void TickStarSteakRush(double seconds);

 protected:
  bool MainShown(int main) const override;
  bool SideShown(int side) const override;
  bool DessertShown() const override;
  bool AppetizerShown() const override;
  bool UsesCooker() const override;
  int DessertStock() const override;
  const LayoutPreview* IconPreview() const override;

 private:
  CoinPileRun piles_;  // the left-to-right run of coin piles
};

}  // namespace kalvette
