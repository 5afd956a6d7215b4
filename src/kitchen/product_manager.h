#pragma once
// The dish lying on a plate. It keeps the ingredient ids put on the plate,
// turns them into the dish key, a price and an experience value, finds the
// product whose ingredient list equals the plate's, and empties itself once
// the dish is served or thrown away. What a plate accepts is the street's
// business (PlateRules); the pricing and matching are shared.

#include <memory>
#include <string>
#include <vector>

#include "kitchen/plate_rules.h"
#include "kitchen/product_details.h"
#include "platform/component.h"
#include "platform/node.h"
#include "platform/sprite_renderer.h"
#include "shell/sound_id.h"

namespace kalvette {

class PlateDetails;

class ProductManager : public platform::Component {
 public:
  bool isItemPrepared = false;  // cooked, baked or grilled
  int productID = -1;           // the last successful match; -1 when none
  int productPrice = 0;
  int XP = 0;
  std::vector<int> ingredientContains;  // parsed back from the key by the last match
  std::vector<int> ingredientIDs;       // on the plate, ascending, each at most once
  std::string spriteName;               // the dish key, "0,1,3,"
  bool isSandwichBurned = false;
  bool isjuicefilled = false;
  bool didOverflowicecream = false;
  bool matched = false;                // the last match found a product
  platform::Ref<platform::Node> item;  // the dish object; its children are the layers
  bool canPutIngredients = false;      // armed by the kitchen when the plate is touched
  int pizzaBaseIndex = -1;
  // The last addition used up the dragged ingredient, so the drag's end
  // destroys the copy instead of sending it home. One for all plates.
  static inline bool added = false;

  // Set up by the kitchen from its street: the plate rules and the product
  // templates, in product id order.
  std::shared_ptr<const PlateRules> rules;
  std::vector<platform::Ref<ProductDetails>> templates;

  void Awake() override;

  // The street's addition: places one ingredient and, unless the street's
  // first checks stopped it, recomputes and rematches the dish.
  void SetPlateItems(int ingredientId);
  // Sorts, prices and keys the ids on the plate, then matches.
  void Recompute();
  // Finds the first template whose ingredient list equals the plate's.
  void CheckProduct();
  // Empties the dish after it was served or thrown away.
  void Reset();

  // --- for the streets' rules ---
  bool Holds(int ingredientId) const;
  bool IsBare() const { return ingredientIDs.empty(); }
  void Add(int ingredientId) { ingredientIDs.push_back(ingredientId); }
  // Shows the first layer object carrying the id.
  void ShowLayer(int ingredientId);
  PlateDetails* Plate() const;
  static void Sound(SoundState id);

 private:
  platform::Ref<platform::SpriteRenderer> spriteRender;
  int activeChild = 0;
};

}  // namespace kalvette
