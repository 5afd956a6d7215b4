// A pan-and-plate kitchen built from the shared scene pieces is one the
// shared controller plays: its trays answer by the roles' names, a raw tray
// sets a free pan of its main cooking, the stack lays a plate, and the
// warmer's slots carry the numbers a street reads.

#include <gtest/gtest.h>

#include "appliances/frying_pan_details.h"
#include "kitchen/kitchen_levels.h"
#include "kitchen/pan_plate_kitchen.h"
#include "kitchen/pan_plate_scene.h"
#include "kitchen/product_manager.h"
#include "kitchen/street.h"
#include "kitchen/street_list_scope.h"
#include "platform/engine_fixture.h"
#include "startup/config_response.h"
#include "state/level_counters.h"
#include "state/run_context.h"
#include "state/state_fixture.h"

namespace kalvette::testing {
namespace {

namespace kit = pan_plate_scene;

constexpr int kCity = 2;  // the first pan-and-plate street lends its roles and rows

class PanPlateSceneKit : public EngineTest {
 protected:
  // A fresh device: the unlocks the level start stores stay with this test.
  void SetUp() override {
    platform::Services::SetDataFolder(folder.Path());
    platform::Services::SetPrefs(std::make_unique<platform::Preferences>(folder / "prefs.db"));
    VX_Data::UseAnonymousAccount();
    EngineTest::SetUp();
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
    Global::cityID = kCity;
    Global::levelNumber = 30;
    Global::isSuperChefGameMode = false;
    LoadScene("Kit", [this](platform::Scene& scene) {
      platform::Node& node = scene.CreateNode("Kitchen");
      kitchen = dynamic_cast<PanPlateKitchen*>(&Street::At(kCity).AddKitchen(node));
      const kit::Art art;  // no pictures: the structure is what is read
      kit::FillPictures(*kitchen, art, {});
      kit::Pans pans;
      for (int i = 0; i < kit::kPans; ++i)
        pans.at[static_cast<std::size_t>(i)] = {100.f + 20 * (i % 4), 400.f + 30 * (i / 4)};
      kit::BuildPans(*kitchen, node, art, pans);
      kit::Plates plates;
      plates.at = {{500, 480}, {600, 480}, {700, 480}, {800, 480}, {900, 480}};
      for (int role = 0; role < 6; ++role) plates.layers[static_cast<std::size_t>(role)].role = role;
      kit::BuildPlates(*kitchen, node, art, plates);
      kit::Trays trays;
      trays.stack = {200, 650};
      trays.sides = {{{300, 650}, {400, 650}, {500, 650}}};
      trays.raws = {{{600, 650}, {700, 650}, {800, 650}}};
      kit::BuildTrays(*kitchen, node, art, trays);
      kit::BuildWarmer(*kitchen, node, art, {.at = {980, 650}});
      kit::BuildBin(*kitchen, node, art, {.at = {1200, 660}});
      kit::BuildAppetizer(*kitchen, node, art,
                          {.at = {1146, 422},
                           .rawAt = {1146, 444},
                           .places = {{1234, 444}, {1146, 518}, {1234, 518}, {1146, 586}, {1234, 586}}});
    });
    ASSERT_NE(kitchen, nullptr);
    InFrame([this] {
      kitchen->CheckForItemUnlocking(Global::levelNumber);
      kitchen->PrepareStations();
    });
  }
  platform::Node* Named(const std::string& name) { return kitchen->node().FindDeep(name); }

  void TearDown() override {
    EngineTest::TearDown();
    VX_Data::UseAnonymousAccount();
    platform::Services::Reset();
  }

  platform::testing::TempFolder folder;
  const StreetListScope streets;
  PanPlateKitchen* kitchen = nullptr;
};

TEST_F(PanPlateSceneKit, TheControllerPlaysTheKitchenTheKitBuilds) {
  const PanPlateRoles& roles = kitchen->roles();
  // The trays of the current levels are the ones shown, under the names the touch rules look for.
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    platform::Node* side = Named(kitchen->SideTray(k));
    ASSERT_NE(side, nullptr);
    EXPECT_TRUE(side->ActiveSelf());
  }
  platform::Node* raw = Named(kitchen->RawTray(0));
  ASSERT_NE(raw, nullptr);
  EXPECT_TRUE(raw->ActiveSelf());
  platform::Node* stack = Named(kitchen->PlateStack());
  ASSERT_NE(stack, nullptr);
  EXPECT_TRUE(stack->ActiveSelf());

  InFrame([this] { kitchen->StartMainPan(0); });
  auto& pan = *kitchen->fryingPan[0]->GetComponent<FryingPanDetails>();
  EXPECT_FALSE(pan.isEmpty);
  EXPECT_EQ(pan.Item().name, roles.mains[0].CookingName());

  InFrame([&] { EXPECT_TRUE(kitchen->LayPlate(*stack)); });
  auto& dish = *kitchen->slab[0]->Child(0)->GetComponent<ProductManager>();
  EXPECT_TRUE(dish.canPutIngredients);
  for (int role = 0; role < 6; ++role) {
    const std::string& layer = role < 3 ? roles.mains[static_cast<std::size_t>(role)].layer
                                        : roles.sides[static_cast<std::size_t>(role - 3)].layer;
    EXPECT_NE(dish.node().FindDeep(layer), nullptr) << layer;
  }

  // The appetizer's tray shows, and its places open up to its row's capacity, the rest covered.
  ASSERT_EQ(kitchen->appetizerRaw.size(), 4u);
  int trays = 0;
  for (const auto& tray : kitchen->appetizerRaw) trays += tray->ActiveSelf() ? 1 : 0;
  EXPECT_EQ(trays, 1);
  const int open = kitchen->Capacity(ApplianceRow(roles.appetizerRow));
  ASSERT_EQ(kitchen->appetizerPlates.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    platform::Node& place = *kitchen->appetizerPlates[static_cast<std::size_t>(i)];
    EXPECT_TRUE(place.ActiveSelf());
    EXPECT_EQ(place.Child(0)->ActiveSelf(), i >= open) << "the cover";
  }

  ASSERT_EQ(kitchen->storage.size(), 4u);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(kitchen->storage[static_cast<std::size_t>(i)]->name, "Storage" + std::to_string(i + 1));
}

}  // namespace
}  // namespace kalvette::testing
