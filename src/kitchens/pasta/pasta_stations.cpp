// Builds the pasta street's stations: where each stands, which picture it
// wears at each level, and its steam, smoke and lamps.

#include "kitchens/pasta/pasta_stations.h"

#include <algorithm>
#include <string>

#include "appliances/pan_cooking_rows.h"
#include "appliances/pan_timer.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/product_details.h"
#include "platform/scene.h"

namespace kalvette {
namespace {

using platform::Color;
using platform::Node;
using SpriteFinder = std::function<std::shared_ptr<platform::Sprite>(std::string_view)>;

// Reference pixels of the kitchen's 1280 × 720 layout to world units.
glm::vec3 At(float x, float y, float z = -1) {
  return {(x - 640) / platform::kReferencePixelsPerUnit, (360 - y) / platform::kReferencePixelsPerUnit, z};
}

// The hob holds two rows of four: skillets behind, pots in front.
constexpr float kHobX = 1000, kHobY = 495;
constexpr float kPanColumns[4] = {865, 985, 1105, 1225};
constexpr float kRedRowY = 445, kWhiteRowY = 540;
constexpr float kPanScale = 0.62f;
constexpr float kTimerScale = 0.8f;
// The espresso machine on the worktop's left, below the counter's edge, its
// cups under the group heads on the drip tray: offsets in reference pixels
// from the machine's middle, as drawn on screen.
constexpr float kMachineX = 118, kMachineY = 461, kMachineScale = 1.0f;
constexpr float kCupXs[4] = {-66, -22, 22, 66};
constexpr float kCupDrop = 65, kCupScale = 0.62f;
constexpr float kStreamRise = 60;
constexpr float kLampX = -84, kLampY = -40;
// The cheesecake stand on the counter, between the machine and the plates.
constexpr float kStandX = 560, kStandY = 345;
constexpr int kCakePlaces = 8;
constexpr float kCakeXs[4] = {-82, -27, 27, 82};
constexpr float kCakeScale = 0.62f;  // two rows that stand clear of each other on the tray
// The bruschetta board beside it; it shows no piece (nothing takes one).
constexpr float kBoardX = 700, kBoardY = 350;

// Sorting layers and orders: the hob under the pans, the food above, steam on top.
constexpr const char* kLayer = "Default";

// An offset in screen reference pixels (y down) as a local position under a
// parent drawn at `parentScale`, just in front of it.
glm::vec3 Offset(float x, float y, float parentScale) {
  return {x / platform::kReferencePixelsPerUnit / parentScale, -y / platform::kReferencePixelsPerUnit / parentScale,
          -0.05f};
}

SpriteByLevel Levels(const SpriteFinder& art, const std::string& stem) {
  SpriteByLevel out;
  for (int level = 0; level < 4; ++level) out[static_cast<size_t>(level)] = art(stem + std::to_string(level));
  return out;
}

platform::SpriteRenderer& Picture(Node& node, std::shared_ptr<platform::Sprite> sprite, int order) {
  auto& picture = node.AddComponent<platform::SpriteRenderer>();
  picture.sprite = std::move(sprite);
  picture.sortingLayer = kLayer;
  picture.sortingOrder = order;
  return picture;
}

Node& Child(Node& parent, const std::string& name, glm::vec3 local = {0, 0, 0}) {
  Node& node = parent.GetScene()->CreateNode(name);
  node.SetParent(&parent, false);
  node.SetLocalPosition(local);
  return node;
}

// A looping effect that starts only when asked.
platform::ParticleSystem& Effect(Node& parent, const std::string& name, glm::vec3 local, int order) {
  Node& node = Child(parent, name, local);
  auto& fx = node.AddComponent<platform::ParticleSystem>();
  fx.playOnAwake = false;
  fx.sortingLayer = kLayer;
  fx.sortingOrder = order;
  node.SetActive(false);
  return fx;
}

// Rising wisps of steam over hot food.
void Steam(platform::ParticleSystem& fx, const SpriteFinder& art) {
  fx.sprite = art("steam");
  fx.rateOverTime = 2.5f;
  // Short-lived, so the wisps of the back row fade before the range's top edge.
  fx.startLifetime = {0.8f, 1.05f};
  fx.startSpeed = {0.35f, 0.55f};
  fx.startSize = {0.35f, 0.5f};
  fx.spread = 12;
  fx.radius = 0.18f;
  fx.colorOverLifetime = {{0, Color{1, 1, 1, 0}}, {0.25f, Color{1, 1, 1, 0.85f}}, {1, Color{1, 1, 1, 0}}};
  fx.sizeOverLifetime = {{0, 0.7f}, {1, 1.4f}};
}

// Dark smoke billowing off burnt food.
void Smoke(platform::ParticleSystem& fx) {
  fx.rateOverTime = 9;
  fx.startLifetime = {1.2f, 1.8f};
  fx.startSpeed = {0.45f, 0.8f};
  fx.startSize = {0.3f, 0.5f};
  fx.startColor = {Color{0.42f, 0.4f, 0.39f, 0.8f}, Color{0.62f, 0.6f, 0.58f, 0.7f}};
  fx.spread = 18;
  fx.radius = 0.25f;
  fx.colorOverLifetime = {{0, Color{1, 1, 1, 0.9f}}, {1, Color{1, 1, 1, 0}}};
  fx.sizeOverLifetime = {{0, 0.6f}, {1, 2.2f}};
}

// Small bubbles popping on a simmering sauce.
void Bubbles(platform::ParticleSystem& fx) {
  fx.rateOverTime = 6;
  fx.startLifetime = {0.35f, 0.6f};
  fx.startSpeed = {0.05f, 0.15f};
  fx.startSize = {0.08f, 0.16f};
  fx.startColor = {Color{1, 0.95f, 0.85f, 0.8f}, Color{1, 1, 1, 0.9f}};
  fx.spread = 180;
  fx.radius = 0.35f;
  fx.colorOverLifetime = {{0, Color{1, 1, 1, 1}}, {1, Color{1, 1, 1, 0}}};
}

// The gas flame licking the pan's underside.
void Flame(platform::ParticleSystem& fx) {
  fx.rateOverTime = 14;
  fx.startLifetime = {0.2f, 0.35f};
  fx.startSpeed = {0.2f, 0.4f};
  fx.startSize = {0.1f, 0.18f};
  fx.startColor = {Color{0.35f, 0.6f, 1, 0.9f}, Color{1, 0.6f, 0.2f, 0.9f}};
  fx.spread = 60;
  fx.radius = 0.55f;
  fx.colorOverLifetime = {{0, Color{1, 1, 1, 1}}, {1, Color{1, 1, 1, 0}}};
}

// Coffee falling from the spout into the cup.
void Stream(platform::ParticleSystem& fx, const SpriteFinder& art) {
  fx.sprite = art("coffeeStream");
  fx.rateOverTime = 18;
  fx.startLifetime = 0.4f;
  fx.startSpeed = 1.1f;
  fx.startSize = {0.18f, 0.22f};
  fx.direction = {0, -1};
  fx.spread = 0;
}

platform::Ref<FryingPanDetails> BuildPan(Node& hob, int id, const PastaStationRules& rules, const SpriteFinder& art) {
  bool red = id < PastaRows::kFirstWhitePan;
  int column = id % PastaRows::kFirstWhitePan;
  Node& pan = Child(hob, (red ? "RedSaucePan" : "WhiteSaucePan") + std::to_string(id),
                    At(kPanColumns[column], red ? kRedRowY : kWhiteRowY, -1.2f + 0.02f * static_cast<float>(id)));
  pan.SetLocalScale(glm::vec3(kPanScale));

  // The item object comes first: the kitchen and the pan find it at index 0.
  Node& item = Child(pan, "Cooking Ingredient", {0, 0, -0.05f});
  Picture(item, nullptr, 12);
  item.AddComponent<IngredientDetails>();
  Picture(Child(item, "RedSauce"), nullptr, 12);
  Picture(Child(item, "WhiteSauce"), nullptr, 12);
  auto& grip = item.AddComponent<platform::BoxCollider>();
  grip.size = {2.4f, 2.2f};
  item.SetActive(false);

  Picture(Child(pan, "Burner", {0, -0.25f, 0.05f}), art("burner"), 8);
  auto& picture = Picture(pan, art(red ? "redSaucePan_0" : "whiteSaucePan_0"), 10);
  auto& box = pan.AddComponent<platform::BoxCollider>();
  box.size = {2.6f, 2.3f};

  auto& details = pan.AddComponent<FryingPanDetails>();
  details.ID = id;
  details.cooking = &rules.pans;
  details.fryingPanRenderer = platform::Ref<platform::SpriteRenderer>(&picture);
  details.panCollider = platform::Ref<platform::BoxCollider>(&box);
  auto& bubbles = Effect(pan, "Bubbles", {0, 0, -0.1f}, 13);
  Bubbles(bubbles);
  auto& steam = Effect(pan, "Steam", {0, red ? 0.5f : 0.3f, -0.1f}, 20);
  Steam(steam, art);
  if (!red) {
    // The front pots' wisps fade low, before they reach the skillets behind.
    steam.startLifetime = {0.55f, 0.7f};
    steam.startSpeed = {0.3f, 0.45f};
  }
  auto& smoke = Effect(pan, "Smoke", {0, 0.4f, -0.1f}, 21);
  Smoke(smoke);
  auto& flame = Effect(pan, "Flame", {0, -0.45f, 0.02f}, 9);
  Flame(flame);
  details.fryingParticle = platform::Ref<platform::ParticleSystem>(&bubbles);
  details.friedParticle = platform::Ref<platform::ParticleSystem>(&steam);
  details.burntParticle = platform::Ref<platform::ParticleSystem>(&smoke);
  details.flameParticle = platform::Ref<platform::ParticleSystem>(&flame);

  // The timer rides on the pan itself, a small dial clipped to the front wall
  // under the rim, left of the middle and across from the handle: over the
  // food it hid what cooks, in the air over the hob it read as the row
  // above's, and by a handle it read as a clock on a stick.
  Node& dial = Child(pan, "Timer", red ? glm::vec3{-0.47f, -0.7f, -0.2f} : glm::vec3{-0.56f, -0.58f, -0.2f});
  dial.SetLocalScale(glm::vec3(kTimerScale));
  auto& timer = dial.AddComponent<PanTimer>();
  timer.Build(art("panTimerFace"), art("panTimerHand"), kLayer, 22);
  timer.pan = platform::Ref<FryingPanDetails>(&details);
  details.SetEnabled(false);  // an empty pan takes no frame
  return platform::Ref<FryingPanDetails>(&details);
}

platform::Ref<BeverageManager> BuildCoffee(Node& root, const PastaStationRules& rules, const SpriteFinder& art) {
  Node& body = Child(root, "Coffee Machine", At(kMachineX, kMachineY));
  Picture(body, art("coffeeMachine_0"), 10);
  auto& machine = body.AddComponent<BeverageManager>();
  machine.filling = &rules.coffee;
  for (int level = 0; level < 4; ++level) {
    std::string n = std::to_string(level);
    machine.colaSprites.push_back({{art("coffeeCupEmpty_" + n), art("coffeeCupFull_" + n)}});
  }
  body.SetLocalScale(glm::vec3(kMachineScale));
  Node& busy = Child(body, "Busy Light", Offset(kLampX, kLampY, kMachineScale));
  Picture(busy, art("redLight"), 11);
  Node& ready = Child(body, "Ready Light", Offset(kLampX, kLampY, kMachineScale));
  Picture(ready, art("greenLight"), 11);
  machine.redLight = platform::Ref<Node>(&busy);
  machine.greenLight = platform::Ref<Node>(&ready);
  for (int spout = 0; spout < 4; ++spout) {
    Node& stand = Child(body, "Spout" + std::to_string(spout), Offset(kCupXs[spout], kCupDrop, kMachineScale));
    stand.SetLocalScale(glm::vec3(kCupScale / kMachineScale));
    Node& cup = Child(stand, "Coffee Cup", {0, 0, -0.05f});
    auto& picture = Picture(cup, art("coffeeCupEmpty_0"), 12);
    cup.AddComponent<BeverageDispenser>().ID = spout;
    auto& record = cup.AddComponent<ProductDetails>();
    cup.AddComponent<platform::BoxCollider>().size = {0.9f, 1.3f};
    auto& drop = Effect(stand, "Stream", Offset(0, -kStreamRise, kCupScale), 11);
    Stream(drop, art);
    auto& steam = Effect(stand, "Cup Steam", Offset(0, -70, kCupScale), 20);
    Steam(steam, art);
    steam.startSize = {0.2f, 0.28f};
    steam.rateOverTime = 1.5f;
    steam.playOnAwake = true;
    machine.colaDispencer.emplace_back(cup.GetComponent<BeverageDispenser>());
    machine.productDetails.emplace_back(&record);
    machine.spriteRanderer.emplace_back(&picture);
    machine.colaDrop.emplace_back(&drop);
    machine.steamParticle.emplace_back(&steam);
    machine.pos.push_back(cup.Position());
    stand.SetActive(false);
  }
  return platform::Ref<BeverageManager>(&machine);
}

platform::Ref<SpecialItem2> BuildCheesecake(Node& root, const SpriteFinder& art) {
  Node& shadows = Child(root, "Cheesecake Marks", At(kStandX, kStandY, -0.9f));
  Node& stand = Child(root, "SpecialItem Parent", At(kStandX, kStandY, -1.0f));
  Picture(stand, art("specialItem2Stand"), 10);
  stand.AddComponent<platform::BoxCollider>().size = {2.2f, 1.1f};
  auto& cakes = stand.AddComponent<SpecialItem2>();
  cakes.rules = &PastaCheesecake();
  for (int level = 0; level < 4; ++level) {
    // Three grades of cake: the top level keeps the finest.
    auto sprite = art("cheeseCakeDeliverySprite_" + std::to_string(std::min(level, 2)));
    cakes.specialItem2UpgradeSprites.push_back({std::vector(kCakePlaces, sprite)});
  }
  for (int place = 0; place < kCakePlaces; ++place) {
    // Two rows of four on the tray, the back row first.
    glm::vec3 local = Offset(kCakeXs[place % 4], place < 4 ? -16.f : 8.f, 1);
    Node& piece = Child(stand, "Cheesecake" + std::to_string(place), local);
    cakes.specialItem2SpriteRenderer.emplace_back(&Picture(piece, nullptr, 12 + place / 4));
    piece.AddComponent<ProductDetails>();
    piece.SetLocalScale(glm::vec3(kCakeScale));
    piece.SetActive(false);
    Node& mark = Child(shadows, "Cheesecake Mark" + std::to_string(place), local + Offset(0, 10, 1));
    Picture(mark, art("specialItem2Shadow"), 11).color = Color{1, 1, 1, 0.8f};
    mark.SetActive(false);
    cakes.shadowObj.emplace_back(&mark);
  }
  return platform::Ref<SpecialItem2>(&cakes);
}

platform::Ref<SpecialItem1> BuildBruschetta(Node& root, const SpriteFinder& art) {
  Node& board = Child(root, "Bruschetta Board", At(kBoardX, kBoardY, -1.0f));
  auto& bruschetta = board.AddComponent<SpecialItem1>();
  for (int level = 0; level < 4; ++level) {
    bruschetta.specialItem1UpgradeSprites.push_back(art("specialItem1UpgradeSprites_" + std::to_string(level)));
  }
  Node& piece = Child(board, "Bruschetta");
  bruschetta.specialItem1SpriteRenderer.emplace_back(&Picture(piece, art("specialItem1UpgradeSprites_0"), 12));
  piece.AddComponent<ProductDetails>();
  piece.SetActive(false);
  return platform::Ref<SpecialItem1>(&bruschetta);
}

}  // namespace

PastaStations BuildPastaStations(Node& parent, const SpriteFinder& art) {
  Node& root = Child(parent, "Pasta Stations");
  // Built switched off, so every station wakes with its fields in place.
  root.SetActive(false);
  auto& rules = root.AddComponent<PastaStationRules>();
  rules.pans.redSauceRaw = Levels(art, "redSauceRaw_");
  rules.pans.redSauceCooked = Levels(art, "redSauceCooked_");
  rules.pans.redSauceBurnt = Levels(art, "redSauceBurnt_");
  rules.pans.whiteSauceRaw = Levels(art, "whiteSauceRaw_");
  rules.pans.whiteSauceCooked = Levels(art, "whiteSauceCooked_");
  rules.pans.whiteSauceBurnt = Levels(art, "whiteSauceBurnt_");

  PastaStations stations;
  stations.redSaucePan = Levels(art, "redSaucePan_");
  stations.whiteSaucePan = Levels(art, "whiteSaucePan_");
  stations.coffeeMachine = Levels(art, "coffeeMachine_");
  Node& hob = Child(root, "Hob", At(kHobX, kHobY, -0.8f));
  Picture(hob, art("hob"), 5).node().SetLocalScale({1.5f, 1.25f, 1});
  Node& pans = Child(root, "Pans");
  for (int id = 0; id < PastaRows::kPans; ++id) {
    auto pan = BuildPan(pans, id, rules, art);
    (id < PastaRows::kFirstWhitePan ? stations.redPans : stations.whitePans).push_back(pan);
  }
  stations.coffee = BuildCoffee(root, rules, art);
  stations.cheesecake = BuildCheesecake(root, art);
  stations.bruschetta = BuildBruschetta(root, art);
  root.SetActive(true);
  ApplyPastaLevels(stations);
  return stations;
}

namespace {
NodeList NodesOf(const auto& components) {
  NodeList nodes;
  for (const auto& c : components) nodes.emplace_back(&c->node());
  return nodes;
}
}  // namespace

StationList PastaStations::RedPanList() const {
  return {.nodes = NodesOf(redPans), .row = ApplianceRow(PastaRows::kRedSaucePan)};
}
StationList PastaStations::WhitePanList() const {
  return {.nodes = NodesOf(whitePans),
          .row = ApplianceRow(PastaRows::kWhiteSaucePan),
          .first = PastaRows::kFirstWhitePan,
          .capacity = StationList::Capacity::endIndex};
}
StationList PastaStations::CoffeeSpoutList() const {
  return {.nodes = NodesOf(coffee->colaDispencer), .row = ApplianceRow(PastaRows::kCoffeeMachine)};
}

void ApplyPastaLevels(PastaStations& stations) {
  const ApplianceUpgrade* skillets = rows::Appliance(PastaRows::kRedSaucePan);
  const ApplianceUpgrade* pots = rows::Appliance(PastaRows::kWhiteSaucePan);
  const ApplianceUpgrade* machine = rows::Appliance(PastaRows::kCoffeeMachine);
  // Skillets count from pan 0; the pots' capacity is the end index of their run from pan 4.
  int redEnd = skillets ? rows::At(skillets->capacity, rows::Shown(skillets)) : 0;
  int whiteEnd = pots ? rows::At(pots->capacity, rows::Shown(pots)) : 0;
  auto fit = [](FryingPanDetails& pan, const std::shared_ptr<platform::Sprite>& sprite, bool unlocked) {
    pan.isUnlocked = unlocked;
    pan.node().SetActive(unlocked);
    pan.fryingPanRenderer->sprite = sprite;
  };
  for (auto& pan : stations.redPans)
    fit(*pan, stations.redSaucePan[static_cast<size_t>(rows::Shown(skillets))], pan->ID < redEnd);
  for (auto& pan : stations.whitePans)
    fit(*pan, stations.whiteSaucePan[static_cast<size_t>(rows::Shown(pots))], pan->ID < whiteEnd);

  BeverageManager& coffee = *stations.coffee;
  if (auto* body = coffee.node().GetComponent<platform::SpriteRenderer>()) {
    body->sprite = stations.coffeeMachine[static_cast<size_t>(rows::Shown(machine))];
  }
  int spouts = machine ? rows::At(machine->capacity, rows::Shown(machine)) : 1;
  for (int i = 0; i < coffee.SpoutCount(); ++i) {
    coffee.colaDispencer[static_cast<size_t>(i)]->node().Parent()->SetActive(i < spouts);
    if (i < spouts) coffee.SetMainBeverageDispenser(i);
  }
}

}  // namespace kalvette
