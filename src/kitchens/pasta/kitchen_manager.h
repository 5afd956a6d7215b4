#pragma once
// The pasta street's kitchen: two pasta trays, red and white sauce pans, the
// cheese, olive and basil trays, a coffee machine, the garlic bread oven, a
// food warmer and the cheesecake stand. It tells the shared kitchen which
// object does what when touched, where a held item may go, and how its
// pictures follow the upgrade levels.

#include <string>

#include "kitchen/kitchen.h"

namespace kalvette {

class PanCooking;

class KitchenManager : public Kitchen {
 public:
  // The street's rows by number (ingredient rows match the ingredient ids).
  enum IngredientRowNo {
    redPasta = 0,
    redSauceRow = 1,
    cheeseRow = 2,
    oliveRow = 3,
    whitePasta = 4,
    whiteSauceRow = 5,
    basilRow = 6
  };
  enum ApplianceRowNo {
    redPlates = 0,
    redPans = 1,
    drinkMachines = 2,
    garlicOven = 3,
    whitePlates = 4,
    whitePans = 5,
    foodWarmer = 6
  };
  enum ProductRowNo { mainDrink = 0, appetizerRow = 1, dessertRow = 5 };

  explicit KitchenManager(const Street& street) : Kitchen(street) {
    // The sizes the order icons rest at in the bubble, by kind: dish, coffee,
    // garlic bread, iced tea, bruschetta, cheesecake (its icon at the
    // customer's dessert size). An icon under a matching item grows from these.
    deliveryItemOrignalScale = {1.0f, 0.6f, 1.0f, 0.75f, 0.4f, 0.4f};
  }
  static KitchenManager* instance();

  // --- scene references ---
  NodeList fryingPan;  // red sauce pans from entry 0, white from entry 4
  platform::Ref<platform::Node> fryingPanParentObj;
  NodeList ingredientSauce;  // the raw sauce trays
  platform::Ref<platform::Node> autoCooker;
  NodeList slabLock;
  NodeList appetizerPlates;
  NodeList appetizerRaw;                                                    // per appetizer level
  NodeList ingredients0, ingredients1_Raw, ingredients4, ingredients5_Raw;  // trays per level
  NodeList sandwichCheese, sandwichLettuce, whitePastaBasil;                // pieces per level
  std::vector<IngredientChunk> sandwichCheeseChunk;
  std::vector<IngredientChunk> sandwichLettuceChunk;
  std::vector<IngredientChunk> pastaBasilChunk;
  SpriteList foodWarmerSprites;
  SpriteList plateLooks;  // the plates of a row, by the row's level
  platform::Ref<platform::SpriteRenderer> foodWarmerSpriteRendrer;
  SpriteList coffeeDeliverySprite, cheeseCakeDeliverySprite;
  SpriteList redSauceBoiledPasta, redSauce, cheese, olive, whiteSauceBoiledPasta, whiteSauce, tomato;
  SpriteList redSaucePan, whiteSaucePan, redSauceRaw, redSauceCooked, redSauceBurnt;
  SpriteList whiteSauceRaw, whiteSauceCooked, whiteSauceBurnt;
  platform::Ref<platform::Node> refillSpecialItem2;

  // --- the names objects carry at the current levels ---
  std::string CookedRed() const;
  std::string BurntRed() const;
  std::string CookedWhite() const;
  std::string BurntWhite() const;
  std::string Tray(int ingredient) const;  // "Ingredient0_" and its level
  bool IsSauce(const std::string& name) const;
  // The plate a row's dishes are laid on at its level; the order bubbles draw the same.
  std::shared_ptr<platform::Sprite> PlateLook(bool white) const;

  // --- the street's tables and hooks ---
  TapRules Taps() override;
  DropTargets Drops() override;
  bool IsOwnItem(const platform::Node& held) const override { return IsSauce(held.name); }
  void ShowUnlocked(int levelNo) override;
  void PrepareStations() override;
  void ResetStations() override;
  void PickUpScale(platform::Node& held) override;
  void HeldSortingOrder(platform::Node& held) override;
  void HeldPicture(platform::Node& held) override;
  std::optional<SoundState> PutDownSound(const platform::Node& held) const override;
  void OwnItemBack(platform::Node& held, bool atOnce) override;
  void LessonReturnSwap() override;
  void Awake() override;
  void AfterDrop(bool fromGlide) override;
  void StartPreparingMainBeverage() override;
  void OnSourceReturned(platform::Node& source) override;

 private:
  // A tap on a raw sauce tray: the first free pan of that colour starts cooking.
  void StartSaucePan(bool white);
  // A tap on the raw garlic bread: the oven bakes a batch.
  void StartGarlicOven();
  // Before the white sauce opens its pots stay off the hob: nothing can cook in them yet.
  void HideWhitePans();
  // The rules the pans cook by, when the scene gave a pan none.
  const PanCooking* PanRules();
  std::shared_ptr<PanCooking> panRules_;
  void PutBase(platform::Node& tray, int firstPlate, Row capacityRow, bool endIndex);
  DropTarget PlateTarget();
  DropTarget WarmerTarget();
  // A cooked sauce moves into a free warmer slot; the slot it came from, if any, is freed.
  DropResult KeepWarm(platform::Node& slot, platform::Node& held, bool fromGlide);
  void HoldDessertPiece(platform::Node& stand);
  void HoldBruschetta(platform::Node& board);
  // A tapped coin pile: its coins fly to the HUD and join the level's.
  void CollectCoins(platform::Node& pile);
  void HoverPlate(platform::Node& plate, platform::Node& held);
  bool AnyPlateHoldsDish(bool all) const;
  static bool HasHomeParent(const platform::Node& item);
  static void SetSpriteOf(platform::Node& node, std::shared_ptr<platform::Sprite> sprite, int order);
};

}  // namespace kalvette
