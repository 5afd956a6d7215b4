// The pizzeria's left-hand corner: the truffle case under the counter, the
// wing fryer below it with its basket of raw wings, and the dishes the fried
// wings wait on until they are served.

#include <algorithm>
#include <string>

#include "appliances/dessert_stand.h"
#include "appliances/potato_wedges_manager.h"
#include "kitchen/locked_place.h"
#include "kitchen/product_details.h"
#include "kitchen/products.h"
#include "kitchens/pizza/pizza_kitchen_manager.h"
#include "kitchens/pizza/pizza_product_ids.h"
#include "kitchens/pizza/pizza_scene.h"
#include "platform/sprite_renderer.h"
#include "shell/sound_state.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"

namespace kalvette::pizza_scene {
namespace {

using K = PizzaKitchenManager;

// Drawing orders for the fryer and the truffle case alike. The glass (9) must stay above both
// truffle rows, which use 7 and 8.
enum Order : int { kBody = 4, kInside = 6, kDish = 5, kWings = 7, kGlass = 9, kBadge = 12, kCover = 14 };

constexpr int kLevels = 4;
constexpr float kFryerX = 110, kFryerY = 528;
// The basket stands inside the cabinet's left end, never over its edge.
constexpr float kBasketDx = -52, kBasketDy = -2;
// Five dishes: three in front of the fryer, two below them.
constexpr float kDishXs[] = {-62, 0, 62, -31, 31};
// Offsets measured downwards in pixels; they are negated where the dishes are placed, since local
// y points up.
constexpr float kDishYs[] = {88, 88, 88, 150, 150};
constexpr float kCaseX = 110, kCaseY = 430;
constexpr int kTrufflePlaces = 8;

// The fryer keeps a pointer to this batch, so it must outlive the scene; the function's static
// provides that.
const BatchProduct& WingsBatch() {
  static const BatchProduct batch{.id = PizzaProductIds::ChickenWings,
                                  .xp = &Products::ChickenWingsXP,
                                  .unlocked = &Global::isChickenWingsUnlockedPizzaStreet,
                                  .applianceRow = K::fryerRow,
                                  .productRow = K::wingsRow,
                                  .cookingSound = SoundState::SFX_CHICKEN_WINGS_FRYING,
                                  // An open basket fryer: no door to close or open.
                                  .closeSound = std::nullopt,
                                  .openSound = std::nullopt};
  return batch;
}

// Static for the same reason as the wings' batch: the stand stores its address.
const DessertRules& Truffles() {
  static const DessertRules rules{.city = 1,
                                  .productId = PizzaProductIds::ChocolateTruffle,
                                  .unlocked = Global::ChocolateTruffleUnlocked,
                                  .stock = Global::ChocolateTruffleCount,
                                  .productRow = K::truffleRow,
                                  .xp = &Products::ChocolateTruffleXP,
                                  .shadows = DessertShadows::kPerPiece};
  return rules;
}

// Hands back the renderer so that callers can store a reference to it. It relies on Picture having
// put one on the node.
platform::SpriteRenderer& Painted(platform::Node& node, std::shared_ptr<platform::Sprite> sprite, int order) {
  Picture(node, std::move(sprite), order);
  return *node.GetComponent<platform::SpriteRenderer>();
}

// The truffle's pictures stop at its top grade.
std::string TrufflePicture(int level) { return "truffle_" + std::to_string(std::min(level, 2)); }

// Expects the body to have its picture already, because it looks up the renderer and gives it to
// the fryer. The look then changes from the level 0 picture to the one for the fryer's effective
// level.
void FryerBody(PizzaSceneParts& parts, platform::Node& body, PotatoWedgesManager& fryer) {
  const int level = parts.manager.EffectiveLevel(ApplianceRow(K::fryerRow));
  auto* look = body.GetComponent<platform::SpriteRenderer>();
  fryer.fryer = platform::Ref(look);
  for (int l = 0; l < kLevels; ++l) {
    const std::string name = "wingFryer_" + std::to_string(l);
    // Both sprite-and-name pairs of an entry hold the same picture, so the index alone, which is
    // the level, decides the look.
    fryer.fryerSprite.push_back({parts.Sprite(name), name, parts.Sprite(name), name});
  }
  if (look) look->sprite = parts.Sprite("wingFryer_" + std::to_string(level));
  platform::Node& busy = Child(body, "Busy Light", {Px(70), -Px(38), -0.2f});
  Picture(busy, parts.Sprite("redLight"), kWings + 2);
  busy.SetActive(false);
  // Both lamps occupy the same spot and start hidden, so whatever shows one should hide the other.
  platform::Node& ready = Child(body, "Ready Light", {Px(70), -Px(38), -0.2f});
  Picture(ready, parts.Sprite("greenLight"), kWings + 2);
  ready.SetActive(false);
  fryer.redLight = platform::Ref(&busy);
  fryer.greenLight = platform::Ref(&ready);
}

}  // namespace

// Builds what varies by level first (wing pictures and baskets), then what varies by place (frying
// pieces and dishes), and hides the body last. Being children of the body, all the parts stay out
// of sight until it is activated.
void BuildWingFryer(PizzaSceneParts& parts) {
  platform::Node& body = Child(parts.kitchen, "Wing Fryer", At(kFryerX, kFryerY));
  Picture(body, parts.Sprite("wingFryer_0"), kBody);
  auto& fryer = body.AddComponent<PotatoWedgesManager>();
  fryer.product = &WingsBatch();
  FryerBody(parts, body, fryer);

  for (int level = 0; level < kLevels; ++level) {
    const std::string lv = std::to_string(level);
    const auto wings = parts.Sprite("wings_" + lv);
    // The count of 5 matches the five frying pieces and five dishes made below; changing one means
    // changing all of them.
    fryer.appetizerUpgrade.push_back(
        {std::vector(5, wings), "wings_" + lv, std::vector(5, parts.Sprite("wingFrying"))});
    // Four baskets lie on the same spot, one per level and all hidden. The fryer's list holds
    // their renderers and the manager's their nodes, in the same level order.
    platform::Node& basket = Child(body, "Appetizer_Raw", {Px(kBasketDx), Px(kBasketDy), -0.1f});
    fryer.raw.emplace_back(&Painted(basket, parts.Sprite("wingBasket_" + lv), kInside + 1));
    Touchable(basket, {Px(84), Px(68)});
    basket.SetActive(false);
    parts.manager.appetizerRaw.emplace_back(&basket);
  }
  // The frying pieces stand 28 pixels apart: i = 0 is at -56, i = 2 in the middle and i = 4 at 56.
  for (int i = 0; i < 5; ++i) {
    const auto fi = static_cast<float>(i);
    // Spread along the whole oil well, so the five drumsticks in it stand apart.
    platform::Node& inside = Child(body, "Frying Wing" + std::to_string(i), {Px(-56.f + 28.f * fi), Px(33), -0.1f});
    Picture(inside, parts.Sprite("wingFrying"), kInside);
    inside.SetActive(false);
    fryer.rawAppetizer.emplace_back(&inside);

    // A dish's first child covers it while the fryer's level leaves it unused. The holder
    // itself has no picture (the fryer would hide it under a filled slot): the dish is a child.
    const auto at = static_cast<std::size_t>(i);
    platform::Node& dish = Child(body, "Wing Dish" + std::to_string(i), {Px(kDishXs[at]), -Px(kDishYs[at]), -0.05f});
    // The cover has to be created before the dish picture and the wings, or it would no longer be
    // the first child. Its order, 14, draws it over both.
    LockedPlace(dish, "Cover", {0, 0, -0.05f}, kCover, 22);
    Picture(Child(dish, "Dish"), parts.Sprite("wingDish"), kDish);
    platform::Node& wings = Child(dish, "Appetizer" + std::to_string(i), {0, Px(4), -0.02f});
    Picture(wings, parts.Sprite("wings_0"), kWings);
    wings.SetLocalScale(glm::vec3(0.85f));
    Touchable(wings, {Px(64), Px(50)});
    wings.AddComponent<ProductDetails>();
    wings.SetActive(false);
    // The fryer gets the wings while the manager gets the dish holding them, so a serving can be
    // hidden without taking its dish away.
    fryer.potatoWedges.emplace_back(&wings);
    parts.manager.appetizerPlates.emplace_back(&dish);
    dish.SetActive(false);
  }
  for (int level = 0; level < kLevels; ++level) {
    parts.manager.wingsPicture.push_back(parts.Sprite("wings_" + std::to_string(level)));
  }
  body.SetActive(false);
  parts.manager.wingFryer = platform::Ref(&body);
}

void BuildTruffleStand(PizzaSceneParts& parts) {
  platform::Node& stand = Child(parts.kitchen, "SpecialItem2", At(kCaseX, kCaseY));
  Picture(stand, parts.Sprite("truffleCase"), kBody);
  Touchable(stand, {Px(196), Px(78)});
  auto& truffles = stand.AddComponent<SpecialItem2>();
  truffles.rules = &Truffles();
  const int grade = parts.manager.EffectiveLevel(ProductRow(K::truffleRow));
  // Four entries are stored although there are only three pictures: levels 2 and 3 both get
  // "truffle_2", so indexing by level stays in range.
  for (int level = 0; level < kLevels; ++level) {
    truffles.specialItem2UpgradeSprites.push_back({std::vector(kTrufflePlaces, parts.Sprite(TrufflePicture(level)))});
  }
  platform::Node& glass = Child(stand, "Glass", {0, 0, -0.2f});
  Picture(glass, parts.Sprite("truffleGlass"), kGlass);
  for (int place = 0; place < kTrufflePlaces; ++place) {
    // Places 0 to 3 form the upper row and 4 to 7 the lower one. Place 5 gives 5 % 4 = 1, so x =
    // -66 + 44 = -22 and y = -14.
    const float x = -66.f + 44.f * static_cast<float>(place % 4);
    const float y = place < 4 ? 20.f : -14.f;
    // Each place is 0.01 nearer than the one before, from -0.01 to -0.08, which keeps every
    // truffle behind the glass at -0.2.
    const glm::vec3 local{Px(x), Px(y), -0.01f * static_cast<float>(place + 1)};
    // The mark sits 8 pixels lower and 0.005 farther back than its truffle. That is half the step
    // between places, so it stays behind its own truffle yet in front of the previous one.
    platform::Node& mark = Child(stand, "Truffle Mark" + std::to_string(place), local + glm::vec3{0, -Px(8), 0.005f});
    Picture(mark, parts.Sprite("truffleMark"), kDish);
    mark.SetActive(false);
    truffles.shadowObj.emplace_back(&mark);
    platform::Node& piece = Child(stand, "Truffle" + std::to_string(place), local);
    // Integer division gives 0 for the upper row and 1 for the lower, so the lower truffles are
    // drawn over the upper ones.
    auto& look = Painted(piece, parts.Sprite(TrufflePicture(grade)), kWings + place / 4);
    truffles.specialItem2SpriteRenderer.emplace_back(&look);
    piece.AddComponent<ProductDetails>();
    piece.SetActive(false);
  }
  // The badge on the empty case opens the refill offer; the level screen shows and hides it.
  platform::Node& badge = Child(stand, "TruffleRefillButton", {Px(74), Px(24), -0.3f});
  Picture(badge, parts.Sprite("refillBadge"), kBadge);
  Touchable(badge, {Px(56), Px(56)});
  badge.SetActive(false);
  parts.manager.refillSpecialItem2 = platform::Ref(&badge);
  // Hidden only once everything is attached; activating the stand brings back the glass, while
  // marks, truffles and badge keep their own hidden state.
  stand.SetActive(false);
  parts.manager.truffleStand = platform::Ref(&stand);
}

}  // namespace kalvette::pizza_scene
