#pragma once
// The noodle house's kitchen: tofu, fish and steak in the woks of the range,
// bok choy, soy gravy and noodles from their tubs, plates laid from the
// stack, the green tea pots, the dumpling steamer and the pudding stand. The
// shared pan-and-plate controller does the work; this names the street's
// roles and adds what only the noodle house does: how things grow in the
// hand, the warmer that only shows what it could keep, the nine-woks mission
// and the customers served in the order they came.

#include <array>
#include <memory>

#include "kitchen/pan_plate_kitchen.h"

namespace kalvette {

class AsianKitchenManager : public PanPlateKitchen {
 public:
  enum IngredientRowNo { tofuRow = 0, fishRow = 1, steakRow = 2, bokChoyRow = 3, soyGravyRow = 4, noodlesRow = 5 };
  enum ApplianceRowNo {
    teaPots = 0,
    counter = 1,  // how many plates are in play
    plates = 2,   // the plate's look; its capacity is a laid plate's price
    tofuPans = 3,
    fishPans = 4,  // also how many slots the warmer shows
    dumplingSteamer = 5,
    steakPans = 6
  };
  enum ProductRowNo { teaRow = 0, dumplingRow = 1, puddingRow = 2 };

  // Busy woks that complete the nine-woks mission.
  static constexpr int kBusyPansForMission = 9;

  explicit AsianKitchenManager(const Street& street);
  static AsianKitchenManager* instance();
  static const PanPlateRoles& Roles();

  void Awake() override;
  void PickUpScale(platform::Node& held) override;
  void HeldPicture(platform::Node& held) override;
  void HeldSortingOrder(platform::Node& held) override;
  std::optional<SoundState> PutDownSound(const platform::Node& held) const override;
  void PrepareStations() override;
  void AfterDrop(bool fromGlide) override;
  void OnCustomerLeft(int customerId, bool served) override;

  // Woks shown, unlocked and with something in them.
  int HowManyPansAreFilled() const;

  // The iron pot over each tea glass, and its pictures by the pots' level.
  NodeList teaPotObj;
  SpriteList teaPotSprites;
  // The dumplings in the hand by their level (levels 0 and 1 look alike).
  SpriteList dumplingDeliverySprites;
  // The pans by group and level: tofu pans 0-3, fish pans 4-7, steak pans 8-11.
  std::array<std::shared_ptr<platform::Sprite>, 12> fryingPanSprites;

 protected:
  bool MainShown(int main) const override;
  bool SideShown(int side) const override;
  bool DessertShown() const override;
  bool AppetizerShown() const override;
  bool UsesCooker() const override;
  int DessertStock() const override;
  // The warmer is only shown: nothing is kept in it.
  bool DropAllowed(PanPlateDrop drop) const override { return drop != PanPlateDrop::warmer; }
  const LayoutPreview* IconPreview() const override;  // asian_delivery_preview.cpp
};

}  // namespace kalvette
