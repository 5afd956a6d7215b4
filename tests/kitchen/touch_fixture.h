/*
 * Builds a kitchen scene and plays it by feeding pointer input, so a test takes the player's path
 * from a screen point through the colliders to the kitchen manager. SetUp first swaps in its own
 * data folder, preferences and upgrade tables, then registers the street and loads the scene,
 * which needs them in place. Press, MoveTo and Release turn world points into screen points and
 * run a frame each. Tests then read the kitchen pointer or look nodes up by path, and TearDown
 * puts the shared state back.
 */
#pragma once
// A small pasta kitchen reached through real touches: a camera, a backdrop
// that catches missed drops, a cheese tray, a cup under a machine, two sauce
// pans' worth of cooked sauce, two warmer slots and a plate. Every touchable
// object carries the touch forwarding, as in the street's scene.

#include <glm/glm.hpp>

#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen.h"
#include "kitchen/kitchen_records.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_manager.h"
#include "kitchen/product_mover.h"
#include "kitchen/street.h"
#include "kitchens/pasta/kitchen_manager.h"
#include "kitchens/pasta/pasta_street.h"
#include "platform/camera.h"
#include "platform/collider.h"
#include "platform/engine_fixture.h"
#include "platform/input.h"
#include "platform/services.h"
#include "platform/sprite_renderer.h"
#include "platform/temp_folder.h"
#include "startup/upgrade_manager.h"
#include "state/run_context.h"

namespace kalvette::testing {

// Ingredient row r is worth 10 r + level + 1 coins.
inline int SaucePrice(int row, int level) { return 10 * row + level + 1; }

class TouchKitchenTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A device of its own: the unlocks and counters a test stores stay with it.
    folder = std::make_unique<platform::testing::TempFolder>();
    platform::Services::SetDataFolder(folder->Path());
    platform::Services::SetPrefs(std::make_unique<platform::Preferences>(folder->Path() / "prefs.db"));
    platform::Input::Reset();
    platform::Camera::SetScreenSize({1280, 720});
    Global::cityID = 0;
    Global::isSuperChefGameMode = false;
    // The tables are static, so whole copies are kept for TearDown. The values must follow the
    // member order of Saved: ingredients, appliances, products.
    saved = {UpgradeManager::ingredientUpgardePerCity, UpgradeManager::applianceUpgradePerCity,
             UpgradeManager::productUpgradePerCity};
    IngredientUpgardePerCity ingredients;
    ApplianceUpgradePerCity appliances;
    // Seven rows with four levels each; row 1 at level 0, the sauce in the pan, is worth 11 coins.
    for (int row = 0; row < 7; ++row) {
      IngredientUpgrade i;
      i.ingredientID = row;
      ApplianceUpgrade a;
      a.applianceID = row;
      for (int level = 0; level < 4; ++level) {
        i.price.push_back(SaucePrice(row, level));
        a.capacity.push_back(2);
      }
      ingredients.ingredientUpgrade.push_back(i);
      appliances.applianceUpgrade.push_back(a);
    }
    UpgradeManager::ingredientUpgardePerCity = {ingredients};
    UpgradeManager::applianceUpgradePerCity = {appliances};
    // Six default rows, because the unlocking test sets levels on product rows 1 and 5.
    UpgradeManager::productUpgradePerCity = {ProductUpgradePerCity{std::vector<ProductUpgrade>(6)}};
    // Has to come before the scene is loaded, since Build asks the current street for its kitchen.
    Street::Add(std::make_unique<PastaStreet>());
    LoadScene("Kitchen", [this](platform::Scene& scene) { Build(scene); });
  }

  // Some tests call TearDown and SetUp in their body to get a fresh kitchen, so this must leave
  // everything ready for another SetUp.
  void TearDown() override {
    UpgradeManager::ingredientUpgardePerCity = saved.ingredients;
    UpgradeManager::applianceUpgradePerCity = saved.appliances;
    UpgradeManager::productUpgradePerCity = saved.products;
    Street::RemoveAll();
    // A static flag, which would otherwise carry over from this test's drops into the next
    // kitchen.
    ProductManager::added = false;
    EngineTest::TearDown();
    platform::Input::Reset();
    platform::Services::Reset();
    // The folder goes last, after the services that point into it have been reset, because
    // prefs.db lies inside it.
    folder.reset();
  }

  // A touchable object: a picture, a box and the touch forwarding.
  static platform::Node& Touchable(platform::Scene& s, const std::string& name, glm::vec3 at,
                                   platform::Node* parent = nullptr, glm::vec2 size = {1, 1}) {
    platform::Node& n = s.CreateNode(name, parent);
    // A world position even for a child, so the coordinates given are the ones a test presses.
    n.SetPosition(at);
    n.AddComponent<platform::SpriteRenderer>();
    n.AddComponent<platform::BoxCollider>().size = size;
    n.AddComponent<ProductMover>();
    return n;
  }

  // A warmer slot: its kept sauce (hidden until used) and the markers where a sauce sits.
  platform::Node& Slot(platform::Scene& s, const std::string& name, glm::vec3 at) {
    platform::Node& slot = Touchable(s, name, at);
    slot.AddComponent<StorageDetails>();
    // Made first so that it is the slot's child 0. This name and ID -1 mark an empty slot: keeping
    // a sauce renames the node, for instance to Ingredient1_Cooked0, and moving the sauce away
    // restores both.
    platform::Node& kept = Touchable(s, "Cooked Ingredients", at, &slot);
    kept.AddComponent<IngredientDetails>().ID = -1;
    s.CreateNode("Sauce", &kept).AddComponent<platform::SpriteRenderer>();
    kept.SetActive(false);
    platform::Node& marker = s.CreateNode("RedSauce", &slot);
    s.CreateNode("Layer", &marker);
    return slot;
  }

  void Build(platform::Scene& s) {
    platform::Node& camera = s.CreateNode("Main Camera");
    camera.SetPosition({0, 0, -30});
    camera.AddComponent<platform::Camera>();

    // The camera stands at z -30, so the items at z -2 are nearer to it than the backdrop and get
    // the touch first. The box reaches 6 units sideways and 4 up and down, which leaves a point
    // such as (8.5, 4.8) over nothing.
    Touchable(s, "Backdrop", {0, 0, -0.1f}, nullptr, {12, 8});
    platform::Node& kitchenNode = s.CreateNode("Kitchen");
    // The cast holds because SetUp registers the pasta street and no other.
    kitchen = &static_cast<KitchenManager&>(Street::Current()->AddKitchen(kitchenNode));
    kitchen->offsetY = 0;  // the held item rides under the finger, so a drop lands where the finger lifts

    platform::Node& tray = Touchable(s, "Ingredient2_0", {-4, -2, -2});
    tray.AddComponent<IngredientDetails>().ID = 2;
    // Shares the tray's name and place but has no collider, so a press there reaches the tray.
    platform::Node& piece = s.CreateNode("Ingredient2_0");
    piece.SetPosition({-4, -2, -2});
    piece.AddComponent<platform::SpriteRenderer>();
    piece.AddComponent<IngredientDetails>().ID = 2;
    kitchen->sandwichCheese = {platform::Ref<platform::Node>(&piece)};

    platform::Node& machine = s.CreateNode("CoffeeMachine");
    Touchable(s, "Main Beverage", {4, -2, -2}, &machine);

    platform::Node& pan = s.CreateNode("Pan0");
    pan.SetPosition({-2, 2, -2});
    // The pan's sauce gets no IngredientDetails here; a drop on a warmer slot fills in the slot's
    // own, with ID 1 and the row 1 price.
    platform::Node& sauce = Touchable(s, "Ingredient1_Cooked0", {-2, 2, -2}, &pan);
    s.CreateNode("RedSauce", &sauce).AddComponent<platform::SpriteRenderer>();
    kitchen->fryingPan = {platform::Ref<platform::Node>(&pan)};

    platform::Node& first = Slot(s, "Storage1", {2, 2, -2});
    platform::Node& second = Slot(s, "Storage2", {4, 2, -2});
    kitchen->storage = {platform::Ref<platform::Node>(&first), platform::Ref<platform::Node>(&second)};

    platform::Node& plate = Touchable(s, "Plate1", {0, -2, -2});
    // The name counts from one but the ID from zero, matching the plate's index in slab.
    plate.AddComponent<PlateDetails>().ID = 0;
    platform::Node& dish = s.CreateNode("Item", &plate);
    dish.AddComponent<platform::SpriteRenderer>();
    dish.AddComponent<ProductManager>();
    kitchen->slab = {platform::Ref<platform::Node>(&plate)};
  }

  // --- the player's door ---
  static glm::vec2 Screen(glm::vec2 world) { return platform::Camera::Main()->WorldToScreenPoint({world, 0}); }
  void Press(glm::vec2 world) {
    platform::Input::FeedPointerButton(true, Screen(world));
    // The frame lets the kitchen handle the touch before the call returns, so a test can check the
    // result at once.
    Frames(1);
  }
  void MoveTo(glm::vec2 world) {
    platform::Input::FeedPointerMove(Screen(world));
    Frames(1);
  }
  void Release(glm::vec2 world) {
    platform::Input::FeedPointerButton(false, Screen(world));
    Frames(1);
  }
  // Presses at from, moves there in a few frames, and lets go.
  void Drag(glm::vec2 from, glm::vec2 to) {
    Press(from);
    // Moves in quarters: from x -2 to 2 the finger passes -1, 0, 1 and 2. The last step already
    // stands on the target, so the release adds no movement.
    for (int i = 1; i <= 4; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / 4));
    Release(to);
  }

  platform::Node& Find(const std::string& path) {
    platform::Node* n = nullptr;
    platform::ForEachNode(
        [&](platform::Node& node) {
          // Returns false once a node matches, which asks the walk to stop there.
          if (node.Path() == path) n = &node;
          return n == nullptr;
        },
        true);
    // Throws instead of returning null, so a mistyped path fails with its name and callers may use
    // the reference unchecked.
    if (!n) throw std::runtime_error("no node " + path);
    return *n;
  }
  // A warmer slot that holds a sauce has its collider off, so this also tells whether the slot is
  // free.
  bool ColliderOn(const std::string& path) { return Find(path).GetComponent<platform::BoxCollider>()->Enabled(); }

  struct Saved {
    std::vector<IngredientUpgardePerCity> ingredients;
    std::vector<ApplianceUpgradePerCity> appliances;
    std::vector<ProductUpgradePerCity> products;
  } saved;
  // Belongs to the scene and is set by Build, so after another SetUp it points to the new kitchen,
  // while node references taken earlier are stale.
  KitchenManager* kitchen = nullptr;
  std::unique_ptr<platform::testing::TempFolder> folder;
};

}  // namespace kalvette::testing
