#pragma once
// The pizza street's kitchen: a tap on a base tray lays a base on the first
// free slab, toppings are dragged onto it, a pizza with cheese is dragged
// into a free oven, and the baked pizza is dragged to a customer or back
// onto a free slab to wait there. It tells the shared kitchen which object
// does what when touched and where a held item may go, and dresses every
// pizza in the pictures of its ingredients' levels and its baking state.

#include <memory>
#include <string>
#include <vector>

#include "appliances/pizza_oven.h"
#include "customers/order_icon_layout.h"
#include "kitchen/kitchen.h"

namespace kalvette {

class ProductManager;

// The look a pizza's parts show.
enum class PizzaLook { raw = 0, baked = 1, burnt = 2 };

// "roundCheese_5": the picture of one part of a pizza of one shape, by the
// part's upgrade level and the pizza's look (raw levels 0 to 3, baked 4 to
// 7, burnt 8).
std::string PizzaPartPicture(int baseId, int ingredientId, PizzaLook look, int level);
// The name of an ingredient's tray at an upgrade level: "Olive_2".
std::string PizzaTrayName(int ingredientId, int level);
// Whether a held item is a topping copied from its tray at the level shown now.
bool PizzaToppingCopy(const platform::Node& held);

class PizzaKitchenManager : public Kitchen, public OvenWatcher {
 public:
  // The street's rows by number: ingredient rows follow the ingredient ids from 7.
  enum IngredientRowNo {
    roundRow = 0,
    squareRow = 1,
    triangleRow = 2,
    cheeseRow = 3,
    oliveRow = 4,
    pepperoniRow = 5,
    jalapenoRow = 6
  };
  enum ApplianceRowNo { slabsRow = 0, fryerRow = 1, dispensersRow = 2, ovensRow = 3 };
  enum ProductRowNo { teaRow = 0, wingsRow = 1, truffleRow = 2 };

  explicit PizzaKitchenManager(const Street& street) : Kitchen(street) {}
  static PizzaKitchenManager* instance();

  // --- scene references ---
  std::vector<platform::Ref<PizzaOven>> pizzaOven;
  NodeList ovenLock;  // the cover over each oven until it opens
  NodeList slabLock;
  NodeList roundPizzaBase, suqarePizzaBase, trianglePizzaBase;      // base trays per level
  NodeList pizzaCheese, pizzaOlive, pizzaPepperoni, pizzaJalapeno;  // topping trays per level
  NodeList cheesePiece, olivePiece, pepperoniPiece, jalapenoPiece;  // what a touch on a tray copies, per level
  std::shared_ptr<platform::Sprite> redlightSprite, greenlightSprite;
  platform::Ref<platform::Node> wingFryer;                      // the fryer, shown once the wings are unlocked
  NodeList appetizerPlates;                                     // the wing dishes, each covered while unused
  NodeList appetizerRaw;                                        // the raw wings' basket, per wings level
  std::vector<std::shared_ptr<platform::Sprite>> wingsPicture;  // fried wings, per level
  platform::Ref<platform::Node> truffleStand;                   // the truffle case, shown once the truffle is unlocked
  platform::Ref<platform::Node> refillSpecialItem2;             // the badge on the empty case
  OrderPictures pictures;                                       // the street's art by name

  // --- names at the current levels ---
  std::string Tray(int ingredientId) const;  // "Olive_2", "Ingredient_PizzaBaseSqaure_0"

  // Dresses a pizza's shown parts in the pictures of their levels and the look.
  void DressPizza(platform::Node& item, PizzaLook look) const;

  // --- the oven's news ---
  void BakingStarted(PizzaOven& oven) override;
  void Baked(PizzaOven& oven) override;
  void Burnt(PizzaOven& oven) override;
  void Emptied(PizzaOven& oven) override;

  // --- the street's tables and hooks ---
  TapRules Taps() override;
  DropTargets Drops() override;
  void ShowUnlocked(int levelNo) override;
  void PrepareStations() override;
  void ResetStations() override;
  void PickUpScale(platform::Node& held) override;
  void HeldSortingOrder(platform::Node& held) override;
  std::vector<SoundState> PutDownSounds(const platform::Node& held) const override;
  void OnSourceReturned(platform::Node& source) override;
  void HeldPicture(platform::Node& held) override;
  void StartPreparingMainBeverage() override;
  void OnLevelStart() override;
  void AfterDrop(bool fromGlide) override;
  // A slab glows while a baked pizza waits on it for its customer.
  bool PlateGlows(const ProductManager& dish) const override;
  void Awake() override;
  void Start() override;
  // How the bubble's icons grow under an item that meets them (pizza_delivery_preview.cpp).
  const LayoutPreview* IconPreview() const override;

 private:
  void PutBase(platform::Node& tray);
  void HoldWings(platform::Node& wings);
  void HoldTruffle();
  void ShowSides();
  void PrepareWingDishes();
  void HoldTopping(const NodeList& pieces, int row);
  void SelectItemFromOven(platform::Node& pizza);
  DropTarget SlabTarget();
  DropTarget OvenTarget();
  DropResult DropOnSlab(platform::Node& slab, platform::Node& held);
  DropResult DropInOven(platform::Node& slot, platform::Node& held);
  // A slab's pizza in the pictures of what lies on it now.
  void DressSlab(platform::Node& plate) const;
  // Whether a slab is in use, free and open.
  bool SlabTakes(const platform::Node& slab) const;
  // Moves a pizza's whole record and look from one holder to another.
  void MovePizza(platform::Node& from, platform::Node& to, PizzaLook look) const;
  // Every slab holds a baked pizza and no two are alike (a mission asks for it).
  bool EveryBakedPizzaDiffers() const;
  void SetLight(PizzaOven& oven, const std::shared_ptr<platform::Sprite>& sprite);
  static PizzaOven* OvenOf(const platform::Node& pizza);
};

}  // namespace kalvette
