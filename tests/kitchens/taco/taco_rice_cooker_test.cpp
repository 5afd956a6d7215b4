// The rice cooker played by touches: a tap shuts its lid over the raw rice
// and it cooks; a tap on the shut cooker does nothing; when it opens, fresh
// raw rice waits inside and the shelf holds the cooker's capacity of cooked
// portions, which the player drags onto a plate. A portion that finds no
// plate comes back to its place; one laid on a plate leaves it empty, and
// the next batch fills only the empty places.

#include <gtest/gtest.h>

#include <string>

#include "kitchens/heard_sounds.h"
#include "kitchens/taco/taco_play_fixture.h"
#include "kitchens/taco/taco_rice_cooker.h"
#include "kitchens/taco/taco_sounds.h"
#include "platform/sprite_renderer.h"
#include "shell/sound_state.h"
#include "startup/upgrade_manager.h"
#include "state/stored_unlocks.h"

namespace kalvette::testing {
namespace {

class TacoRiceCookerTest : public TacoPlayTest {
 protected:
  void SetUp() override {
    TacoPlayTest::SetUp();
    Global::TacoMexicanRiceUnlocked.Set(1);
    Global::TacoMexicanaRiceMakerUnlocked.Set(1);
    PlayLevel(20, "708");  // a hard-shell taco with rice
    ASSERT_TRUE(Kitchen().mexicanRiceManager) << "the kitchen has no rice cooker";
  }
  MexicanRiceCooker& Cooker() { return *Kitchen().mexicanRiceManager; }
  platform::Node& Body() { return *Cooker().appliance_MexicanaRiceMaker[0]; }
  platform::Node& Portion(int place) { return *Cooker().potatoWedges[static_cast<std::size_t>(place)]->Child(0); }
  bool Shows(const NodeList& lights) { return lights[0]->ActiveSelf(); }
  // What the cooker looks like: "open" or "shut", with its raw rice and its lamp.
  std::string Look() {
    const auto& picture = *Body().GetComponent<platform::SpriteRenderer>();
    std::string look = picture.sprite == Cooker().openSprites[0]    ? "open"
                       : picture.sprite == Cooker().closeSprites[0] ? "shut"
                                                                    : "?";
    if (Cooker().rawAppetizer[0]->ActiveSelf()) look += ", raw rice";
    if (Shows(Cooker().greenLightForMexicanRiceOpen)) look += ", ready";
    if (Shows(Cooker().redLightForMexicanRiceClose)) look += ", busy";
    if (Shows(Cooker().redLightForMexicanRiceOpen) || Shows(Cooker().greenLightForMexicanRiceClose)) look += ", ?";
    return look;
  }
  int Filled() {
    int n = 0;
    for (const auto& place : Cooker().potatoWedges) n += place->Child(0)->ActiveSelf() ? 1 : 0;
    return n;
  }
};

TEST_F(TacoRiceCookerTest, ATapCooksABatchThatFillsTheShelfAndLeavesTheCookerOpenForTheNext) {
  const ApplianceUpgrade& row = UpgradeManager::applianceUpgradePerCity[kCity].applianceUpgrade[taco::kRiceMaker];
  ASSERT_EQ(row.upgradeLevel, 0);
  const int capacity = row.capacity[0];
  ASSERT_GE(capacity, 2);
  ASSERT_TRUE(Body().ActiveInHierarchy()) << "the cooker is not out";
  EXPECT_EQ(Look(), "open, raw rice, ready");
  EXPECT_EQ(Filled(), 0);

  HeardSounds sounds;
  Tap("MexicanRiceMaker");
  EXPECT_TRUE(Cooker().Busy());
  EXPECT_EQ(Look(), "shut, busy");
  Tap("MexicanRiceMaker");
  EXPECT_EQ(sounds.Count(SoundState::SFX_OVEN_LID_CLOSE), 1) << "the shut cooker started another batch";
  EXPECT_TRUE(sounds.Heard(TacoSound::SFX_MEXICAN_RICEMAKER_TACO_COOKING));

  // Nothing before the cooker's time, then the first `capacity` places.
  driver.Wait(row.preprationTime[0] - 1.0);
  EXPECT_EQ(Filled(), 0) << "the rice was ready before its time";
  ASSERT_TRUE(FramesUntil([&] { return !Cooker().Busy(); }, 60 * 2));
  EXPECT_EQ(Look(), "open, raw rice, ready");
  EXPECT_TRUE(sounds.Heard(TacoSound::SFX_MEXICAN_RICEMAKER_TACO_COOKING_COMPLETE));
  EXPECT_EQ(Filled(), capacity);
  for (int i = 0; i < capacity; ++i) EXPECT_EQ(Portion(i).name, Kitchen().Source("MexicanRice_", taco::kMexicanRice));
  for (int i = capacity; i < static_cast<int>(Cooker().potatoWedges.size()); ++i)
    EXPECT_FALSE(Cooker().potatoWedges[static_cast<std::size_t>(i)]->ActiveSelf()) << "place " << i << " is out";
}

TEST_F(TacoRiceCookerTest, APortionLeavesItsPlaceOnAPlateAndComesBackFromNowhere) {
  Tap("MexicanRiceMaker");
  ASSERT_TRUE(FramesUntil([&] { return !Cooker().Busy(); }));
  const int full = Filled();
  const std::string rice = Kitchen().Source("MexicanRice_", taco::kMexicanRice);

  // Let go over the bare wall: the portion comes home. While it is in the
  // hand its place shows nothing.
  std::string error;
  const auto from = driver.Centre(Portion(0).Path(), &error);
  ASSERT_TRUE(from) << error;
  bool hidden = false;
  DragPoints(*from, {640, 660}, [&] {
    if (Kitchen().selectedObject) hidden = !Portion(0).GetComponent<platform::SpriteRenderer>()->Enabled();
  });
  driver.Wait(1);
  EXPECT_TRUE(hidden) << "the place still showed its portion while it was in the hand";
  EXPECT_EQ(Filled(), full);
  EXPECT_TRUE(Portion(0).GetComponent<platform::SpriteRenderer>()->Enabled()) << "the portion did not come back";

  Tap("TacoPlatesChunk");
  Drag(Portion(0).Path(), "Taco Plate 0");
  EXPECT_EQ(Dish(0).ingredientIDs.size(), 1u) << "the rice did not land on the plate";
  EXPECT_FALSE(Portion(0).ActiveSelf()) << "the laid portion stayed on the shelf";
  EXPECT_TRUE(Portion(1).ActiveSelf()) << "another portion went with it";
  EXPECT_EQ(Filled(), full - 1);

  // The next batch fills the one empty place.
  Tap("MexicanRiceMaker");
  ASSERT_TRUE(FramesUntil([&] { return !Cooker().Busy(); }));
  EXPECT_EQ(Filled(), full);
}

}  // namespace
}  // namespace kalvette::testing
