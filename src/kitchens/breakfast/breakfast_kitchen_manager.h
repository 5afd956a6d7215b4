#pragma once
// The breakfast diner's kitchen: eggs, bacon and sausage in the pans on the
// range, fried tomatoes, toast and baked beans from their trays, plates laid
// from the stack, the juice press, the pancake griddle and the danish pastry
// stand. The shared pan-and-plate controller does the work; this names the
// street's roles and adds what only the diner does: the egg-pan watch, the
// five-customers coin rush and the hot plate's own way of laying food.

#include <array>
#include <memory>

#include <glm/glm.hpp>

#include "kitchen/pan_plate_kitchen.h"
#include "platform/routine.h"

namespace kalvette {

class BreakfastKitchenManager : public PanPlateKitchen {
 public:
  enum IngredientRowNo { eggRow = 0, tomatoesRow = 1, toastRow = 2, baconRow = 3, sausageRow = 4, beansRow = 5 };
  enum ApplianceRowNo {
    juicePress = 0,
    eggPans = 1,
    plateCounter = 2,
    plateLook = 3,
    foodWarmer = 4,
    baconPans = 5,
    pancakePlates = 6,
    sausagePans = 7
  };
  enum ProductRowNo { danishRow = 0, pancakeRow = 1, juiceRow = 2 };

  // Seconds a coin rush lasts from its first tap.
  static constexpr double kCoinRushSeconds = 5;
  // Empty checks in a row after which the egg pans count as left empty.
  static constexpr int kEmptyChecks = 6;

  explicit BreakfastKitchenManager(const Street& street);
  static BreakfastKitchenManager* instance();
  static const PanPlateRoles& Roles();

  void Awake() override;
  TapRules Taps() override;
  void StartPreparingMainBeverage() override;
  void PrepareStations() override;
  void HeldSortingOrder(platform::Node& held) override;

  // One look of the egg-pan watch: an egg anywhere in the egg pans (or riding
  // the cooker's egg line) starts the count of empty looks over.
  void CheckItemEggPan();
  int counterForEmptyGrill = 0;
  // Every tap on a coin pile, paid out or not: the five-second coin rush.
  void OnCoinTapped() override;
  // Coin taps in the current rush; 0 while none is open.
  int coinIndex = 0;

  // How large a main lies on the hot plate, by the slot's place (1 to 4):
  // eggs flat in their own size, the rest a little larger.
  static constexpr std::array<glm::vec2, 4> storageItemScale = {
      {{0.36f, 0.36f}, {0.36f, 0.36f}, {0.36f, 0.36f}, {0.36f, 0.36f}}};
  static constexpr std::array<glm::vec2, 4> storageItemTargetScale = {
      {{0.32f, 0.32f}, {0.32f, 0.32f}, {0.32f, 0.32f}, {0.32f, 0.32f}}};
  // The egg as it lies kept warm.
  std::shared_ptr<platform::Sprite> storageEggSprites;
  // The pans by group and level: egg pans 0-3, bacon pans 4-7, sausage pans 8-11.
  std::array<std::shared_ptr<platform::Sprite>, 12> fryingPanSprites;

 protected:
  bool MainShown(int main) const override;
  bool SideShown(int side) const override;
  bool DessertShown() const override;
  bool AppetizerShown() const override;
  bool UsesCooker() const override;
  int DessertStock() const override;
  void OnPanStarted(int main, bool started) override;
  void DressKeptMain(platform::Node& kept, const platform::Node& slot, int main, bool fromGlide) override;
  const LayoutPreview* IconPreview() const override;  // breakfast_delivery_preview.cpp

 private:
  platform::Routine WatchEggPans();                               // breakfast_egg_pan_watch.cpp
  platform::Routine WarmEgg(platform::Ref<platform::Node> kept);  // breakfast_warmer.cpp
  bool EggInPans() const;
};

}  // namespace kalvette
