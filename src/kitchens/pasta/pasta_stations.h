#pragma once
// The pasta street's cooking stations: the red-sauce skillets and white-sauce
// pots on the hob, the coffee machine with its cups, and the cheesecake and
// bruschetta stands. Here are the street's rules for the shared appliances
// (what its pans cook and when, what its machine pours) and the function that
// builds the stations into the kitchen scene with their art at the levels the
// player owns.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "appliances/dessert_stand.h"
#include "appliances/drink_dispenser.h"
#include "appliances/drink_filling.h"
#include "appliances/frying_pan_details.h"
#include "appliances/pan_cooking.h"
#include "kitchen/kitchen.h"
#include "kitchens/pasta/bruschetta_stand.h"
#include "platform/node.h"
#include "platform/sprite.h"

namespace kalvette {

using SpriteByLevel = std::array<std::shared_ptr<platform::Sprite>, 4>;

enum class Sauce { kRed, kWhite };

// The pasta street's rows of the upgrade tables.
struct PastaRows {
  static constexpr int kRedSauce = 1;         // ingredient row
  static constexpr int kWhiteSauce = 5;       // ingredient row
  static constexpr int kRedSaucePan = 1;      // appliance row
  static constexpr int kWhiteSaucePan = 5;    // appliance row
  static constexpr int kCoffeeMachine = 2;    // appliance row
  static constexpr int kCoffee = 0;           // product row
  static constexpr int kBruschetta = 4;       // product row
  static constexpr int kCheesecake = 5;       // product row
  static constexpr int kFirstWhitePlate = 3;  // plates 0 to 2 take red pasta, 3 to 5 white
  static constexpr int kFirstWhitePan = 4;    // pans 0 to 3 cook red sauce, 4 to 7 white
  static constexpr int kPans = 8;
};

// Red sauce in the skillets, white sauce in the pots. The item object's parts
// "RedSauce" and "WhiteSauce" show the sauce; its name tells the kitchen the
// stage, with the upgrade levels in it.
class PastaPanCooking : public PanCooking {
 public:
  SpriteByLevel redSauceRaw, redSauceCooked, redSauceBurnt;
  SpriteByLevel whiteSauceRaw, whiteSauceCooked, whiteSauceBurnt;

  static std::string RawName(Sauce sauce);
  static std::string CookedName(Sauce sauce);
  static std::string BurntName(Sauce sauce);
  static Sauce SauceOf(const FryingPanDetails& pan) {
    return pan.ID >= PastaRows::kFirstWhitePan ? Sauce::kWhite : Sauce::kRed;
  }

  // The kitchen's start of a pan: the raw sauce of the pan's kind.
  void Start(FryingPanDetails& pan) const;

  int PreparationSeconds(const FryingPanDetails& pan) const override;
  bool Cook(FryingPanDetails& pan) const override;
  void AfterCooked(FryingPanDetails& pan) const override;
  bool WaitingMayStep(const FryingPanDetails& pan) const override;
  bool WaitingCounts() const override;
  bool Burn(FryingPanDetails& pan) const override;
  void AfterBurnt(FryingPanDetails& pan) const override;
  void ClearItem(FryingPanDetails& pan) const override;
  bool HidesPanWhileHeld() const override { return true; }
};

// The coffee machine: one cup per spout, as many spouts as the machine's level allows.
class PastaCoffeeFilling : public DrinkFilling {
 public:
  int FillSeconds() const override;
  int DrinkLevel() const override;
  DrinkProduct Ready() const override;
  float StreamLifetime() const override { return 0.4f; }
  void AfterReady(BeverageManager& machine, int slot) const override;
};

// The stations as built, for the kitchen's tables and hooks.
struct PastaStations {
  std::vector<platform::Ref<FryingPanDetails>> redPans;    // pans 0 to 3
  std::vector<platform::Ref<FryingPanDetails>> whitePans;  // pans 4 to 7
  platform::Ref<BeverageManager> coffee;
  platform::Ref<SpecialItem2> cheesecake;
  platform::Ref<SpecialItem1> bruschetta;
  SpriteByLevel redSaucePan, whiteSaucePan, coffeeMachine;  // the stations' own pictures by level

  // The same stations as the kitchen's lists: the skillets count from pan 0,
  // the pots' capacity is the end index of their run from pan 4, and the
  // machine's capacity counts its spouts.
  StationList RedPanList() const;
  StationList WhitePanList() const;
  StationList CoffeeSpoutList() const;
};

// The street's rules for its stations, kept on the stations' root so that
// they live as long as the stations that read them.
class PastaStationRules : public platform::Component {
 public:
  PastaPanCooking pans;
  PastaCoffeeFilling coffee;
};

// The cheesecake: product 11 on the marker-shadowed stand.
const DessertRules& PastaCheesecake();

// Builds the stations under `parent` with the street's art (found by sprite
// name), then sets pictures, unlocked pans and spouts from the player's levels.
PastaStations BuildPastaStations(platform::Node& parent,
                                 const std::function<std::shared_ptr<platform::Sprite>(std::string_view)>& art);
// At level start: pan and cup pictures by level, pans unlocked up to their
// capacities, spouts shown up to the machine's capacity.
void ApplyPastaLevels(PastaStations& stations);

}  // namespace kalvette
