// The pizza street's peach iced tea: an urn at the end of the counter with
// four taps, each filling one glass; a full glass is dragged to a customer.

#include "appliances/drink_dispenser.h"
#include "kitchen/kitchen_levels.h"
#include "kitchen/product_details.h"
#include "kitchen/products.h"
#include "kitchens/pizza/pizza_kitchen_manager.h"
#include "kitchens/pizza/pizza_product_ids.h"
#include "kitchens/pizza/pizza_scene.h"
#include "level/play_mode.h"
#include "platform/collider.h"
#include "state/global_tables.h"
#include "state/run_context.h"

namespace kalvette {

namespace {

using K = PizzaKitchenManager;
constexpr int kCity = 1;

int Level(Row row) { return PlayMode::Current().ChefKitchen() ? kTopLevel : street_rows::StoredLevel(kCity, row); }

class PizzaTeaFilling : public DrinkFilling {
 public:
  int FillSeconds() const override {
    if (PlayMode::Current().ChefKitchen()) return Global::superChefModeCookingTime;
    const Row urn = ApplianceRow(K::dispensersRow);
    return street_rows::PreparationAt(kCity, urn, Level(urn));
  }
  int DrinkLevel() const override { return Level(ProductRow(K::teaRow)); }
  // Prices stay the player's own, also in the chef challenge.
  DrinkProduct Ready() const override {
    const Row tea = ProductRow(K::teaRow);
    return {PizzaProductIds::PeachIcedTea, street_rows::PriceAt(kCity, tea, street_rows::StoredLevel(kCity, tea)),
            Products::PeachIcedTeaXP};
  }
};

constexpr float kUrnX = 1100, kUrnY = 620;
// The cups stand on the urn's drip tray under its taps, inside its outline,
// an empty cup and a full one on the same line. They stand a little smaller
// than in the bubble, so a gap shows between two lids rather than one long lid.
constexpr float kTapXs[] = {-51, -17, 17, 51};
constexpr float kCupScale = 0.88f;
constexpr float kTapY = 26;
constexpr int kUrnOrder = 9, kCupOrder = 11;

}  // namespace

namespace pizza_scene {

void BuildTeaUrn(PizzaSceneParts& parts) {
  static const PizzaTeaFilling filling;
  platform::Node& body = Child(parts.kitchen, "Tea Urn", At(kUrnX, kUrnY));
  Picture(body, parts.Sprite("teaUrn"), kUrnOrder);
  auto& urn = body.AddComponent<BeverageManager>();
  urn.filling = &filling;
  for (int level = 0; level <= kTopLevel; ++level) {
    const std::string n = std::to_string(level);
    urn.colaSprites.push_back({{parts.Sprite("teaCupEmpty_" + n), parts.Sprite("teaCupFull_" + n)}});
  }
  for (int tap = 0; tap < 4; ++tap) {
    platform::Node& stand = Child(body, "Tap" + std::to_string(tap), {Px(kTapXs[tap]), -Px(kTapY), -0.05f});
    stand.SetLocalScale(glm::vec3(kCupScale));
    platform::Node& cup = Child(stand, "Tea Glass", {0, 0, -0.02f});
    auto& picture = cup.AddComponent<platform::SpriteRenderer>();
    picture.sprite = parts.Sprite("teaCupEmpty_0");
    picture.sortingOrder = kCupOrder;
    cup.AddComponent<BeverageDispenser>().ID = tap;
    auto& record = cup.AddComponent<ProductDetails>();
    Touchable(cup, {Px(34), Px(46)});
    platform::Node& drop = Child(stand, "Pour", {0, Px(26), -0.03f});
    auto& stream = drop.AddComponent<platform::ParticleSystem>();
    stream.sortingOrder = kCupOrder - 1;
    stream.rateOverTime = 14;
    stream.startLifetime = 0.3f;
    stream.startSpeed = 0.9f;
    stream.startSize = {0.06f, 0.09f};
    stream.startColor = {platform::Color{0.96f, 0.6f, 0.3f, 0.9f}, platform::Color{1, 0.7f, 0.4f, 0.9f}};
    stream.direction = {0, -1};
    stream.spread = 0;
    drop.SetActive(false);
    urn.colaDispencer.emplace_back(cup.GetComponent<BeverageDispenser>());
    urn.productDetails.emplace_back(&record);
    urn.spriteRanderer.emplace_back(&picture);
    urn.colaDrop.emplace_back(&stream);
    urn.pos.push_back(cup.Position());
    stand.SetActive(false);
  }
}

}  // namespace pizza_scene
}  // namespace kalvette
