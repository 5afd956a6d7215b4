// The pasta street's order icons: pasta dishes on the plate their row lays in
// the kitchen, repainted layer by layer to the player's sauces, the coffee cup
// and garlic bread by their own upgrade, and the cheesecake shown at the customer.

#include "kitchens/pasta/pasta_order_icons.h"

#include <string>

#include "kitchen/ingredient_details.h"
#include "kitchen/product_details.h"
#include "kitchens/pasta/kitchen_manager.h"
#include "platform/sprite_renderer.h"
#include "state/stored_guides.h"
#include "tutorial/on_boarding.h"

namespace kalvette {
namespace {

// Upgrade rows of the pasta street that the pictures follow.
constexpr int kPastaRow = 0;       // ingredient: the red-sauce pictures follow the pasta's level
constexpr int kWhitePastaRow = 4;  // ingredient
constexpr int kCoffeeRow = 0;      // product
constexpr int kGarlicBreadRow = 1;
constexpr int kCheeseCakeRow = 5;
// A plate stands in the middle of what the patience bar down the bubble's left
// side and the tail on its right leave.
constexpr float kDishDx = -0.15f;

// A plate layer's picture by its ingredient id; a row of -1 always takes the first picture.
struct Layer {
  int ingredient;
  int row;
  const char* picture;
};
constexpr Layer kLayers[] = {
    {0, kPastaRow, "redSauceBoiledPasta"},
    {1, kPastaRow, "redSauce"},
    {2, -1, "cheese"},
    {3, -1, "olive"},
    {4, kWhitePastaRow, "whiteSauceBoiledPasta"},
    {5, kWhitePastaRow, "whiteSauce"},
    {6, -1, "tomato"},
};

// The dish stands on the plate the kitchen lays it on: a white pasta on the
// white row's, every other on the red row's, each at its row's look.
void LayOnTheKitchensPlate(platform::Node& icon) {
  const KitchenManager* kitchen = KitchenManager::instance();
  const auto* product = icon.GetComponent<ProductDetails>();
  auto* renderer = icon.GetComponent<platform::SpriteRenderer>();
  if (!kitchen || !product || product->ingredientsContains.empty() || !renderer) return;
  const bool white = product->ingredientsContains.front() == KitchenManager::whitePasta;
  if (auto look = kitchen->PlateLook(white)) renderer->sprite = std::move(look);
}

void RepaintPlate(platform::Node& icon, const OrderPictures& pictures) {
  LayOnTheKitchensPlate(icon);
  for (int i = 0; i < icon.ChildCount(); ++i) {
    platform::Node& part = *icon.Child(i);
    const auto* details = part.GetComponent<IngredientDetails>();
    if (!details) continue;
    for (const Layer& layer : kLayers) {
      if (layer.ingredient != details->ID) continue;
      const int level = layer.row < 0 ? 0 : ChallengeLevel(UpgradeTable::kIngredient, layer.row);
      Paint(part, pictures, LevelPicture(layer.picture, level));
    }
  }
}

void DressCoffee(platform::Node& icon, const OrderPictures& pictures) {
  const int level = PlainLevel(UpgradeTable::kProduct, kCoffeeRow);
  Paint(icon, pictures, LevelPicture("coffeeDeliverySprite", level));
  if (level == 0) icon.SetLocalEulerZ(3.75f);  // the plain cup stands a little tilted in the bubble
}

void DressGarlicBread(platform::Node& icon, const OrderPictures& pictures) {
  Paint(icon, pictures, LevelPicture("appetizerUpgrade", PlainLevel(UpgradeTable::kProduct, kGarlicBreadRow)));
}

void DressCheeseCake(platform::Node& icon, const OrderPictures& pictures) {
  Paint(icon, pictures, LevelPicture("cheeseCakeDeliverySprite", PlainLevel(UpgradeTable::kProduct, kCheeseCakeRow)));
}

OrderIconLayout Make() {
  OrderIconLayout layout;
  layout.firstProduct = 0;
  layout.y = {0.764f, -0.025f, -0.775f};
  layout.rules = {
      {.firstId = 0,
       .lastId = 0,
       .dx = kDishDx,
       .repaint = true,
       .dress = [](platform::Node& icon, const OrderPictures&) { icon.SetLocalEulerZ(0); }},
      {.firstId = 1, .lastId = 3, .dx = kDishDx, .repaint = true},
      {.firstId = 4, .lastId = 4, .scale = 0.6f, .dx = -0.2f, .sortingOrder = 9, .dress = DressCoffee},
      {.firstId = 5, .lastId = 6, .dx = kDishDx, .repaint = true},
      {.firstId = 7, .lastId = 7, .scale = 0.4f, .dx = -0.26f, .sortingOrder = 9, .dress = DressGarlicBread},
      // The iced teas (8, 9) and the desserts (10, 11) have no picture in the bubble.
  };
  layout.repaint = RepaintPlate;
  layout.desserts = {
      // The bruschetta keeps its template's own picture and full size.
      {.productId = 10, .templateIndex = 10, .name = "SpecialItem1"},
      {.productId = 11, .templateIndex = 11, .name = "SpecialItem2", .shrink = 0.1f, .dress = DressCheeseCake},
  };
  // The first dish, coffee and garlic bread: lessons that hold the bin only
  // on the streets that teach those first orders.
  layout.lessons = {
      {.productId = 0,
       .done = &Global::isPastaOnBoardingDone,
       .lessonFlag = &OnBoarding::orderedPastaFirstTime,
       .stepIndex = 0,
       .binOnlyWhereTaught = true},
      {.productId = 4, .done = &Global::isCoffeeOnBoardingDone, .stepIndex = 1, .binOnlyWhereTaught = true},
      {.productId = 7,
       .done = &Global::isGarlicBreadOnBoardingDone,
       .lessonFlag = &OnBoarding::orderedGarlicBreadFirstTime,
       .stepIndex = 2,
       .binOnlyWhereTaught = true},
  };
  return layout;
}

}  // namespace

const OrderIconLayout& PastaOrderIcons() {
  static const OrderIconLayout layout = Make();
  return layout;
}

}  // namespace kalvette
