/*
 * Builds the parts of a street's kitchen out of nodes, pictures and components, and hands them to
 * the controller or machine that runs them. Pictures are fetched through the street's own finder,
 * so the same builders serve different art. Parts that wait for a level, an ingredient or an event
 * are created switched off, and other code has to show them. Several builders append to lists on
 * the objects they are given, so the order of the calls decides the order of the entries.
 */
#include "kitchen/group_scene_kit.h"

#include <algorithm>

#include "appliances/dessert_stand.h"
#include "appliances/drink_dispenser.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen_scene_kit.h"
#include "kitchen/plate_details.h"
#include "kitchen/plate_group_kitchen.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchen/street.h"

namespace kalvette::group_scene {

using platform::Node;

std::string Level(std::string_view stem, int level) { return std::string(stem) + std::to_string(level); }

void Touchable(Node& node, glm::vec2 pixels) {
  scene_kit::Touchable(node, {scene_kit::Px(pixels.x), scene_kit::Px(pixels.y)});
}

platform::SpriteRenderer& Art::Picture(Node& node, std::string_view sprite, int order) const {
  // An empty name never reaches the finder; the renderer is still added, with no sprite, so a
  // picture can be set on it later.
  return scene_kit::Picture(node, sprite.empty() ? nullptr : Sprite(sprite), order);
}

SpriteList Art::Levels(std::string_view stem, int count) const {
  SpriteList list;
  for (int level = 0; level < count; ++level) list.push_back(Sprite(Level(stem, level)));
  return list;
}

void Art::Layer(Node& dish, const LayerSpot& spot) const {
  // The depth follows the sorting order: order 7 lies at -0.007 and order 8 at -0.008, so no two
  // orders share a depth.
  Node& part = scene_kit::Child(
      dish, spot.name, {scene_kit::Px(spot.at.x), -scene_kit::Px(spot.at.y), -0.001f * static_cast<float>(spot.order)});
  Picture(part, spot.sprite, spot.order);
  part.AddComponent<IngredientDetails>().ID = spot.id;
  part.SetActive(false);
}

platform::SpriteRenderer& Art::LevelPicture(PlateGroupKitchen& manager, Node& node, std::string_view stem, int order,
                                            Row row) const {
  platform::SpriteRenderer& picture = Picture(node, Level(stem, 0), order);
  // The manager gets the renderer, the row to follow and all four looks, so a change of level
  // needs no new lookup by name.
  manager.levelLooks.push_back({platform::Ref(&picture), row, Levels(stem)});
  return picture;
}

Node& Art::Place(PlateGroupKitchen& manager, Node& parent, const std::string& name, glm::vec3 at, int id,
                 std::string_view picture, int order, std::optional<Row> byLevel) const {
  Node& place = scene_kit::Child(parent, name, at);
  // An empty stem would become the picture name "0", so a place without a picture takes the plain
  // branch even when byLevel is set.
  if (byLevel && !picture.empty())
    LevelPicture(manager, place, picture, order, *byLevel);
  else
    Picture(place, picture, order);
  auto& details = place.AddComponent<PlateDetails>();
  details.ID = id;
  details.isEmpty = true;
  details.isUnlocked = true;
  manager.slab.emplace_back(&place);
  return place;
}

void Art::Tubs(Node& kitchen, NodeList& tubs, std::string_view name, int id, std::string_view stem, glm::vec3 at,
               glm::vec2 touch, int order) const {
  // The four tubs share one spot, one id and one touch box and differ only in name and picture. In
  // a list that starts empty, the index of a tub is its level, so the list must not be reordered.
  for (int level = 0; level < 4; ++level) {
    Node& tub = scene_kit::Child(kitchen, Level(name, level), at);
    Picture(tub, Level(stem, level), order);
    Touchable(tub, touch);
    tub.AddComponent<IngredientDetails>().ID = id;
    tub.SetActive(false);
    tubs.emplace_back(&tub);
  }
}

SpecialItem2& Art::DessertStand(Node& kitchen, float x, float y, const DessertRules& rules,
                                const DessertStandLook& look, int standOrder, int foodOrder) const {
  using scene_kit::Child;
  using scene_kit::Px;
  // The marks hang from the kitchen and not from the stand, so hiding or scaling the stand leaves
  // them as they are. Both nodes share x and y, which lets a mark reuse its piece's local position
  // below.
  Node& marks = Child(kitchen, std::string(look.name) + " Marks", At(x, y, -0.9f));
  Node& stand = Child(kitchen, "SpecialItem Parent", At(x, y));
  Picture(stand, look.stand, standOrder);
  Touchable(stand, look.touch);
  auto& desserts = stand.AddComponent<SpecialItem2>();
  desserts.rules = &rules;
  // Each level holds eight copies of one look, one for each place. The pictures end at 2, so level
  // 3 shows the look of level 2.
  for (int level = 0; level < 4; ++level)
    desserts.specialItem2UpgradeSprites.push_back({std::vector(8, Sprite(Level(look.dessert, std::min(level, 2))))});
  for (int place = 0; place < 8; ++place) {
    // Places 0 to 3 form the top row and 4 to 7 the bottom one. With left -90 and step 60, place 6
    // is third in the bottom row, at x = -90 + 2 * 60 = 30.
    const glm::vec3 local{Px(look.left + look.step * static_cast<float>(place % 4)),
                          Px(place < 4 ? look.top : look.bottom), -0.02f};
    Node& piece = Child(stand, std::string(look.piece) + " " + std::to_string(place), local);
    // The bottom row sorts one above the top row, so its pieces draw over those behind: with
    // foodOrder 6 the rows get 6 and 7.
    desserts.specialItem2SpriteRenderer.emplace_back(&Picture(piece, "", foodOrder + place / 4));
    piece.AddComponent<ProductDetails>();
    piece.SetLocalScale(glm::vec3(0.6f));
    piece.SetActive(false);
    // The piece is complete by now; without shadows only the mark is left out, and both the marks
    // node and shadowObj stay empty.
    if (rules.shadows == DessertShadows::kNone) continue;
    Node& mark =
        Child(marks, std::string(look.name) + " Mark " + std::to_string(place), local + glm::vec3{0, -Px(8), 0});
    // One order below the top row keeps the mark under the pieces of both rows.
    Picture(mark, look.mark, foodOrder - 1).node().SetLocalScale(glm::vec3(0.5f));
    mark.SetActive(false);
    desserts.shadowObj.emplace_back(&mark);
  }
  return desserts;
}

void Art::Spout(BeverageManager& machine, Node& stand, int id, const SpoutLook& look, int order) const {
  Node& cup = scene_kit::Child(stand, look.cup, {0, 0, -0.01f});
  auto& picture = Picture(cup, look.empty, order);
  cup.AddComponent<BeverageDispenser>().ID = id;
  auto& record = cup.AddComponent<ProductDetails>();
  if (look.ingredient) cup.AddComponent<IngredientDetails>().ID = *look.ingredient;
  Touchable(cup, look.touch);
  Node& drop = scene_kit::Child(stand, "Pour", {0, scene_kit::Px(look.pour), -0.02f});
  auto& stream = drop.AddComponent<platform::ParticleSystem>();
  // The drops sort one above the cup, so the pour is drawn over it.
  stream.sortingOrder = order + 1;
  stream.rateOverTime = look.rate;
  stream.startLifetime = {0.2f, 0.3f};
  stream.startSpeed = {0.5f, 0.8f};
  stream.startSize = {0.04f, 0.06f};
  stream.spread = 5;
  stream.startColor = look.colour;
  // The pour is switched off by itself as well as through the stand, so showing the stand brings
  // up the cup without a running stream.
  drop.SetActive(false);
  // The five lists run in parallel: each call adds one entry to each, so an index means the same
  // spout in all of them. An entry added to only one would shift the rest.
  machine.colaDispencer.emplace_back(cup.GetComponent<BeverageDispenser>());
  machine.productDetails.emplace_back(&record);
  machine.spriteRanderer.emplace_back(&picture);
  machine.colaDrop.emplace_back(&stream);
  // The cup's position is read now, so the stand must be in its final place before this call.
  machine.pos.push_back(cup.Position());
  stand.SetActive(false);
}

void Art::Counter(Node& kitchen, Kitchen& manager, std::string_view coinPile, int coinOrder, int firstProduct,
                  const std::vector<std::vector<int>>& recipes, const DressProduct& dress) const {
  CounterPlan plan;
  plan.coinPile = Sprite(coinPile);
  plan.coinOrder = coinOrder;
  // The kitchen and the recipes are held by reference, while dress and the first id are copied;
  // the two references must still be valid whenever this is called.
  auto dishes = [&kitchen, firstProduct, &recipes, dress] {
    return BuildProductTemplates(kitchen, firstProduct, recipes, dress);
  };
  BuildKitchenCounter(kitchen, manager, plan, dishes, find);
}

Node& Art::Bin(Node& kitchen, glm::vec3 at, glm::vec2 touch, std::string_view shut, std::string_view open,
               int order) const {
  Node& bin = scene_kit::Child(kitchen, "DustBin", at);
  Touchable(bin, touch);
  // Both looks share one spot and one sorting order, so only one of them should be shown at a
  // time.
  Picture(scene_kit::Child(bin, "close"), shut, order);
  Node& lid = scene_kit::Child(bin, "open");
  Picture(lid, open, order);
  lid.SetActive(false);
  return bin;
}

ProductManager& Dish(const Kitchen& manager, Node& dish) {
  auto& product = dish.AddComponent<ProductManager>();
  product.item = platform::Ref(&dish);
  // The rules are read from the manager's street here, so the street must be in place before a
  // dish is made.
  product.rules = manager.street().Plates();
  return product;
}

}  // namespace kalvette::group_scene
