#pragma once
// The Tex-Mex street's kitchen: quesadillas, chicken steak and chimichangas
// on the griddle, sour cream, salad and rice from their tubs, plates laid
// from the stack, the smoothie blenders and the churros tray. The shared
// pan-and-plate controller does the work; this names the street's roles.

#include "kitchen/coin_pile_run.h"
#include "kitchen/pan_plate_kitchen.h"

namespace kalvette {

class MaxiconKitchenManager : public PanPlateKitchen {
 public:
  enum IngredientRowNo {
    quesadillaRow = 0,
    chickenSteakRow = 1,
    chimichangaRow = 2,
    sourCreamRow = 3,
    saladRow = 4,
    riceRow = 5
  };
  enum ApplianceRowNo {
    plateCounter = 0,
    quesadillaPans = 1,
    smoothieBlenders = 2,
    plateLook = 3,
    foodWarmer = 4,
    chickenSteakPans = 5,
    chimichangaPans = 6,
    cornPlates = 7
  };
  enum ProductRowNo { smoothieRow = 0, cornRow = 1, churrosRow = 2 };

  explicit MaxiconKitchenManager(const Street& street);
  static MaxiconKitchenManager* instance();
  static const PanPlateRoles& Roles();

  void Awake() override;
  void OnLevelOver() override;
  // A coin pile of this customer place was paid out: the left-to-right run.
  void OnCoinPile(int place) override;
  void HeldSortingOrder(platform::Node& held) override;

 protected:
  bool MainShown(int main) const override;
  bool SideShown(int side) const override;
  bool DessertShown() const override;
  bool AppetizerShown() const override;
  bool UsesCooker() const override;
  int DessertStock() const override;
  // How the bubble's icons grow under an item that meets them (texmex_delivery_preview.cpp).
  const LayoutPreview* IconPreview() const override;

 private:
  CoinPileRun piles_;  // the left-to-right run of coin piles
};

}  // namespace kalvette
