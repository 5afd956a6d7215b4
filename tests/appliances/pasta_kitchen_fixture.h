/*
 * Lets a test open the pasta kitchen, tap and drag its nodes by name and inspect what changed.
 * OpenKitchen installs the catalogue and registers a builder for City1; when that scene is built,
 * Build creates the stations, trays, plates and cookers and keeps them in kitchen and stations.
 * The other helpers read those two or the live singletons, so they work only after OpenKitchen.
 * withRefill and prepare must be set before it, because the builder reads them.
 */
#pragma once
// The pasta kitchen's appliances played through touches: the street's
// controller over the hob's pans and their sauce trays, a red and a white
// plate, the bin, the garlic bread oven and the automatic cooker, all built
// as the street's scene builds them, on the level screen.

#include <memory>
#include <string>
#include "level/in_game_state.h"
#include "level/in_game_state_view.h"

#include "appliances/auto_cooker_manager.h"
#include "appliances/pasta_stations_fixture.h"
#include "appliances/potato_wedges_manager.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_manager.h"
#include "kitchen/product_mover.h"
#include "kitchen/street.h"
#include "kitchens/pasta/kitchen_manager.h"
#include "kitchens/pasta/pasta_plate_rules.h"
#include "kitchens/pasta/pasta_scene.h"
#include "kitchens/pasta/pasta_street.h"
#include "platform/camera.h"
#include "platform/collider.h"
#include "state/stored_unlocks.h"

namespace kalvette::testing {

class PastaKitchenTest : public PastaStationsTest {
 protected:
  void TearDown() override {
    // The base tear-down runs while the street is still registered; the street goes last.
    PastaStationsTest::TearDown();
    Street::RemoveAll();
  }

  bool withRefill = false;  // the level screen's dessert refill button and offer

  void OpenKitchen(PastaLevels levels = {}) {
    InstallPastaCatalogue(levels);
    registerExtra = [this] {
      platform::SceneManager::Register("City1", [this](platform::Scene& s) {
        BuildTestScene(s, ShellSceneKind::kStreet);
        Global::WhiteSaucePastaUnlocked.Set(1);
        Global::isAppetizerUnlocked.Set(true);
        // Runs after the two unlocks, so a test can override them, and before Build, so the
        // appliances are built with the stored values it chose.
        if (prepare) prepare();
        Build(s);
        if (withRefill) BuildDessertRefill(s, *platform::FindObjectOfType<InGameState>(true));
      });
    };
    // Build gets its KitchenManager from Street::Current(), so the street must be in place before
    // Start. Dropping leftovers first makes PastaStreet the one registered street.
    Street::RemoveAll();
    Street::Add(std::make_unique<PastaStreet>());
    Global::isGamePlayState = true;
    Start("City1");
    ASSERT_EQ(Current(), StateID::InGameState);
  }

  static platform::Node& Touchable(platform::Scene& s, const std::string& name, glm::vec3 at, glm::vec2 size,
                                   platform::Node* parent = nullptr) {
    platform::Node& n = s.CreateNode(name, parent);
    n.SetPosition(at);
    n.AddComponent<platform::SpriteRenderer>();
    n.AddComponent<platform::BoxCollider>().size = size;
    n.AddComponent<ProductMover>();
    return n;
  }

  void Build(platform::Scene& s) {
    auto art = PastaArt();
    ASSERT_TRUE(art);
    auto find = [art](std::string_view name) { return art->Find(name); };
    Touchable(s, "Backdrop", {0, 0, 1}, {40, 20});
    platform::Node& node = s.CreateNode("KitchenManager");
    node.SetActive(false);  // wakes once its references are in place, as the street's scene does
    kitchen = &static_cast<KitchenManager&>(Street::Current()->AddKitchen(node));
    stations = BuildPastaStations(node, find);
    // Red pans go in before white ones, the same order in which Pan(id) counts them.
    for (const auto& list : {stations.redPans, stations.whitePans}) {
      for (const auto& pan : list) {
        kitchen->fryingPan.emplace_back(&pan->node());
        pan->Item().AddComponent<ProductMover>();  // the scene forwards the touches of all it builds
      }
    }
    kitchen->fryingPanParentObj = platform::Ref<platform::Node>(stations.redPans[0]->node().Parent());
    for (const auto& cup : stations.coffee->colaDispencer) cup->node().AddComponent<ProductMover>();
    // Each dessert stand is touched through a box named for its dessert, its first child.
    platform::Node& stand = stations.cheesecake->node();
    // With the stand's own box off, a touch there is left to the named child made next.
    stand.GetComponent<platform::BoxCollider>()->SetEnabled(false);
    platform::Node& touch = Touchable(s, "SpecialItem2", stand.Position() + glm::vec3(0, 0, -0.3f), {2, 1}, &stand);
    touch.SetSiblingIndex(0);
    platform::Node& board = stations.bruschetta->node();
    Touchable(s, "SpecialItem1", board.Position() + glm::vec3(0, 0, -0.3f), {1.2f, 0.7f}, &board).SetSiblingIndex(0);
    // A stem such as redSaucePan_ yields redSaucePan_0 to redSaucePan_3, so the list index is the
    // upgrade level.
    auto levels = [&](const std::string& stem) {
      SpriteList list;
      for (int level = 0; level < 4; ++level) list.push_back(art->Find(stem + std::to_string(level)));
      return list;
    };
    kitchen->redSaucePan = levels("redSaucePan_");
    kitchen->whiteSaucePan = levels("whiteSaucePan_");
    kitchen->redSauceRaw = levels("redSauceRaw_");
    kitchen->redSauceCooked = levels("redSauceCooked_");
    kitchen->redSauceBurnt = levels("redSauceBurnt_");
    kitchen->whiteSauceRaw = levels("whiteSauceRaw_");
    kitchen->whiteSauceCooked = levels("whiteSauceCooked_");
    kitchen->whiteSauceBurnt = levels("whiteSauceBurnt_");
    for (int level = 0; level < 4; ++level) {
      for (auto [stem, list] : {std::pair{"Ingredient1_Raw", &kitchen->ingredients1_Raw},
                                std::pair{"Ingredient5_Raw", &kitchen->ingredients5_Raw}}) {
        // stem[10] is the digit after the word Ingredient, so the trays of 1 stand at x -5 and
        // those of 5 at x -3. The four levels of a kind share one spot and start hidden.
        platform::Node& tray =
            Touchable(s, stem + std::to_string(level), {stem[10] == '1' ? -5.f : -3.f, -3, 0}, {1.5f, 1.2f}, &node);
        tray.SetActive(false);
        list->emplace_back(&tray);
        // The shared list alternates the two kinds level by level: Ingredient1 of level L is entry
        // 2L and Ingredient5 is entry 2L + 1, so Ingredient5_Raw2 is entry 5.
        kitchen->ingredientSauce.emplace_back(&tray);
      }
    }
    Plate(s, node, 0, {-1, -3, 0});
    // This plate has ID 3 but is second in slab, so a test reaches it with Dish(1).
    Plate(s, node, 3, {1, -3, 0});
    Touchable(s, "DustBin", {6, -3, 0}, {1.5f, 1.5f}, &node);

    PastaSceneParts parts{s, node, *kitchen, art};
    BuildPastaGarlicOven(parts, {-6, 2.5f, 0});
    BuildPastaAutoCooker(parts, {4, 0.5f, -0.5f});
    node.SetActive(true);
  }

  // A plate with its dish and one layer per ingredient, as the street's plates are.
  void Plate(platform::Scene& s, platform::Node& parent, int id, glm::vec3 at) {
    platform::Node& plate = Touchable(s, "Plate" + std::to_string(id), at, {1.6f, 1.2f}, &parent);
    auto& details = plate.AddComponent<PlateDetails>();
    details.ID = id;
    details.isUnlocked = true;
    details.isEmpty = true;
    platform::Node& dish = s.CreateNode("Item", &plate);
    dish.SetPosition(at);
    dish.AddComponent<platform::SpriteRenderer>();
    auto& manager = dish.AddComponent<ProductManager>();
    manager.item = dish;
    manager.rules = std::make_shared<PastaPlateRules>();
    // A layer's ID equals its index, 0 to 6. All start hidden, in keeping with isEmpty above.
    for (int layer = 0; layer < 7; ++layer) {
      platform::Node& part = s.CreateNode("Layer" + std::to_string(layer), &dish);
      part.AddComponent<platform::SpriteRenderer>();
      part.AddComponent<IngredientDetails>().ID = layer;
      part.SetActive(false);
    }
    kitchen->slab.emplace_back(&plate);
  }
  ProductManager& Dish(int index) {
    // The index is a position in slab, not a plate ID. Child(0) is the Item node, which Plate adds
    // as the plate's first child; a child placed before it would break this lookup.
    return *kitchen->slab[static_cast<size_t>(index)]->Child(0)->GetComponent<ProductManager>();
  }

  void TapNode(const std::string& path) {
    std::string error;
    ASSERT_TRUE(driver.Tap(path, &error)) << error << "\n" << driver.Tree();
  }
  void DragNode(const std::string& from, const std::string& to) {
    std::string error;
    ASSERT_TRUE(driver.Drag(from, to, &error)) << error << "\n" << driver.Tree();
    driver.Wait(0.5);  // a glide home, if any, ends
  }

  // A tap on the raw bread tray's picture.
  void TapTray() {
    // Projects the tray's position to the screen and presses and releases there, so no lookup by
    // node name is involved.
    const glm::vec3 at = Oven().raw[0]->node().Position();
    const glm::vec2 screen = platform::Camera::Main()->WorldToScreenPoint(at);
    driver.TouchAt(screen, true);
    driver.TouchAt(screen, false);
  }
  // These accessors dereference the singletons directly, so they need the built scene.
  PotatoWedgesManager& Oven() { return *PotatoWedgesManager::instance(); }
  platform::Node& Bread(int place) { return *Oven().potatoWedges[static_cast<size_t>(place)]; }
  AutoCookerManager& Cooker() { return *AutoCookerManager::instance(); }

  // Not owned: it points into the scene made by Build and is good only as long as that scene
  // lives.
  KitchenManager* kitchen = nullptr;
};

}  // namespace kalvette::testing
