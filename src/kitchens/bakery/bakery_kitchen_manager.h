#pragma once
// The bakery street's kitchen: square and round sponges are set on cake
// plates, dressed with butter cream, glaze and fruit, baked in the ovens and
// handed over; hot chocolate, waffles and donuts come from their own stands.
// It tells the shared kitchen which object does what when touched, where a
// held item may go, and how its trays follow the upgrade levels.

#include <string>
#include <utility>

#include "appliances/pizza_oven.h"
#include "kitchen/kitchen.h"

namespace kalvette {

class BakeryKitchenManager : public Kitchen, public OvenWatcher {
 public:
  // The street's rows by number; an ingredient's row is its id less 20.
  enum IngredientRowNo {
    squareBaseRow = 0,
    roundBaseRow = 1,
    butterCreamRow = 2,
    glazeRow = 3,
    raspberryRow = 4,
    orangeRow = 5,
    cherryRow = 6,
    gemsRow = 7
  };
  enum ApplianceRowNo { squarePlates = 0, roundPlates = 1, ovens = 2, waffleIron = 3, drinkMachines = 4 };
  enum ProductRowNo { hotChocolateRow = 0, waffleRow = 1, donutRow = 2 };
  static constexpr int kFirstRoundPlate = 3;
  static constexpr int kOvens = 4;
  // Seconds in a row a waffle waits on its plate before the missions look at it.
  static constexpr int kWaffleWaitChecks = 15;

  explicit BakeryKitchenManager(const Street& street) : Kitchen(street) {}
  static BakeryKitchenManager* instance();

  // --- scene references ---
  NodeList slabLock;                                // one lock cover per cake plate
  std::vector<platform::Ref<PizzaOven>> pizzaOven;  // the ovens; each has "Locked", "CloseDoor" and "OpenDoor"
  NodeList ovenRedLight, ovenGreenLight;
  NodeList squareCakeBase, roundCakeBase, butterCream, glaze;  // trays, one per level
  NodeList strawberry, pineapple, cherry, kiwi;                // fruit bowls, one per level
  NodeList appetizerPlates, appetizerRaw;
  platform::Ref<platform::Node> donutTray;
  platform::Ref<platform::Node> refillSpecialItem2;
  SpriteList hotChocolateDeliverySprite, waffleDeliverySprite, donutDeliverySprite;
  std::array<bool, kOvens> isCakeBaking{};
  // A cream tub's spatula was put down while a scoop of it is in the hand.
  bool shouldEnableKnife = false;

  // Coin piles collected right to left, from the last place to the first,
  // with no other pile between, make one run.
  int coinIndex = 4;
  int rightToLeftRuns = 0;

  // --- names objects carry at the current levels ---
  // A tray's name: its ingredient's name and the row's level ("Glaze_2").
  std::string Tray(int row) const;
  bool Available(int row) const;  // the round base or a topping is unlocked
  // The waffle and the donut in this level: what the player owns in a street
  // level, what the event's reference level reaches in a celebrity-chef level.
  bool WaffleAvailable() const;
  bool DonutAvailable() const;

  // Refreshes which ovens bake: red while a cake bakes, green otherwise.
  void SetBakeryOvenOnOffLight();
  // A baked cake taken from its oven into the hand.
  void SelectItemFromOven(platform::Node& cake);
  // A sponge looks pale until it has been baked.
  static void TintSponge(platform::Node& cake, bool baked);

  // --- what the ovens tell ---
  void BakingStarted(PizzaOven& oven) override;
  void Baked(PizzaOven& oven) override;
  void Burnt(PizzaOven& oven) override;
  void BakingStep(PizzaOven& oven) override;

  // --- the street's tables and hooks ---
  TapRules Taps() override;
  DropTargets Drops() override;
  void ShowUnlocked(int levelNo) override;
  void PrepareStations() override;
  void OnDessertRefilled() override;
  void PickUpScale(platform::Node& held) override;
  void HeldPicture(platform::Node& held) override;
  void Awake() override;
  void StartPreparingMainBeverage() override;
  void OnSourceReturned(platform::Node& source) override;
  void LessonReturnSwap() override;
  std::optional<SoundState> PutDownSound(const platform::Node& held) const override;
  std::vector<SoundState> PutDownSounds(const platform::Node& held) const override;
  void OnLevelOver() override;
  void OnPlayStarted() override;
  void Update() override;  // the spatulas come back once nothing is held
  // How the bubble's icons grow under an item that meets them (bakery_delivery_preview.cpp).
  const LayoutPreview* IconPreview() const override;

  // A tapped coin pile: its coins fly to the HUD and join the level's.
  void CollectCoins(platform::Node& pile);

 private:
  // A tap on a sponge tray: the first free plate of that shape takes it.
  bool PutBase(platform::Node& tray, bool round);  // false: no free plate took it
  void HoldTopping(int row, const NodeList& trays);
  // The spatula lying in the cream or glaze tub of the row's current level, if its art has one.
  platform::Node* Spatula(int row) const;
  void HoldDonut(platform::Node& stand);
  DropTarget PlateTarget();
  DropTarget OvenTarget();
  DropResult IntoOven(platform::Node& oven);
  // A baked cake from an oven set down on a free plate of its shape.
  DropResult OntoPlate(platform::Node& plate);
  // The plates of one shape in play now: [begin, end) of `slab`.
  std::pair<int, int> PlatesInPlay(bool round);
  // Ovens 0 to `open` take cakes, baking for the oven row's time.
  void OpenOvens(int open);
  void HoverPlate(platform::Node& plate, platform::Node& held);
  void CountRun(int place);
  // The missions' watches: how long a waffle has waited on its plate, and
  // whether every open plate shows a different cake.
  void WatchWaffles();  // once a second
  bool waffleWatchEnded_ = false;
  void CheckCakeDisplay();
  bool LeftSomethingBehind() const;
};

}  // namespace kalvette
