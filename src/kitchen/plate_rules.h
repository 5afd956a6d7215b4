#pragma once
// How one street's plates take ingredients. Every street places, refuses and
// prices differently, but all of them end the same way: the plate's ids are
// sorted, priced from the street's ingredient rows and matched against the
// street's product templates. A street supplies one of these; the dish
// component runs the shared part.

#include <optional>
#include <vector>

namespace platform {
class Node;
}

namespace kalvette {

class ProductManager;
class PlateDetails;

// A held item that is a station's own sauce, as a plate sees it.
struct HeldSauce {
  bool burnt = false;
  bool rightPlate = false;  // the sauce belongs on this plate's kind of dish
};

// What emptying a dish does to the dish object's own picture and layers,
// which differs by street.
enum class DishResetLook {
  kHideLayers,        // renderer off, every layer hidden (the pasta street)
  kHideNestedLayers,  // as above, and the parts inside each layer too (a layer that groups parts)
  kKeepPicture,       // every layer hidden; the dish's own picture is its plate, which stays
};

class PlateRules {
 public:
  virtual ~PlateRules() = default;

  // Places one ingredient on the dish. False when the street's first checks
  // stop it before anything is recomputed.
  virtual bool Place(ProductManager& dish, int ingredientId) const = 0;
  // The price a dish starts from before its ingredients are added.
  virtual int BasePrice(const ProductManager& dish) const = 0;
  // The ingredient row whose price an id adds; none for an id that adds none.
  virtual std::optional<int> PriceRow(int ingredientId) const = 0;
  // The experience an id adds; the street's experience table by default.
  virtual int Experience(int ingredientId) const;
  // How many product templates the matcher scans.
  virtual int TemplateCount() const = 0;
  // What each of the street's products is made of, from its first product
  // on; the matcher uses it when the scene gives the plate no templates.
  virtual const std::vector<std::vector<int>>& Recipes() const = 0;
  virtual int FirstProduct() const { return 0; }
  virtual DishResetLook ResetLook() const { return DishResetLook::kHideLayers; }
  // Whether a dish that matches an order may be handed over now (one that bakes only once baked).
  virtual bool Servable(const ProductManager& dish) const { return true; }
  // Whether a held item is one of the street's sauces; none for anything else.
  virtual std::optional<HeldSauce> Sauce(const platform::Node& held, const PlateDetails& plate) const {
    return std::nullopt;
  }
};

// A street's ingredient row price at the row's stored level; 0, with an
// error logged, for a row the balance data lacks.
int IngredientRowPrice(int row);

}  // namespace kalvette
