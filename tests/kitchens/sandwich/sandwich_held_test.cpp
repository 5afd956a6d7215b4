// What the sandwich kitchen's hand holds: each kind of piece at its own size
// and lean, and the sound (or none) each makes when it is sent back home.

#include <string>

#include "kitchens/heard_sounds.h"
#include "kitchens/sandwich/sandwich_play_fixture.h"
#include "shell/sound_state.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"

namespace kalvette::testing {
namespace {

using namespace sandwich;

class SandwichHeldTest : public SandwichPlayTest {
 protected:
  void SetUp() override {
    SandwichPlayTest::SetUp();
    for (auto* flag : {&Global::SandwichTomatoUnlocked, &Global::SandwichLettuceUnlocked, &Global::CookiesUnlocked,
                       &Global::SoupUnlocked})
      flag->Set(1);
    PlayLevel(5, "133");
  }
};

// The cheese, avocado and tomato come off a size smaller than the lettuce and
// ham; the soup and the cookie lean as they are carried.
TEST_F(SandwichHeldTest, EachPieceIsHeldAtItsSizeAndLean) {
  Tap("Appetizer_Raw");
  for (int second = 0; second < 30 && !driver.Find("Appetizer0"); ++second) driver.Wait(1);
  struct Case {
    std::string node;
    float shrink;  // taken off the source's size before the hand's enlargement
    float enlarge;
    float lean;
  };
  const Case cases[] = {
      {Tray("Ingredient_Cheese_", kCheese), 0.4f, 1.75f, 0},
      {Tray("Ingredient_Tomato_", kTomato), 0.4f, 1.75f, 0},
      {Tray("Ingredient_Lettuce_", kLettuce), 0, 1.75f, 0},
      {"Appetizer0", 0, 1.15f, -23.23f},
      {"SpecialItem Parent", 0, 1.15f, -23.23f},
  };
  std::string error;
  for (const Case& c : cases) {
    const platform::Node* source = driver.Find(c.node);
    ASSERT_TRUE(source) << c.node;
    // The soup bowl and the cookie are carried at the size of a whole one, whatever their place's size.
    const float size = c.lean != 0 ? 1.f : source->LocalScale().x;
    ASSERT_TRUE(driver.Press(c.node, &error)) << error;
    driver.Frames(2);
    const platform::Node* held = Kitchen().selectedObject.Get();
    ASSERT_TRUE(held) << c.node;
    EXPECT_NEAR(held->LocalScale().x, (size - c.shrink) * c.enlarge, 1e-4) << c.node;
    EXPECT_NEAR(held->LocalScale().y, (size - c.shrink) * c.enlarge, 1e-4) << c.node;
    EXPECT_NEAR(held->LocalEulerZ(), c.lean, 1e-3) << c.node;
    ASSERT_TRUE(driver.Release(&error)) << error;
    driver.Wait(1.5);
    EXPECT_FALSE(Kitchen().Holding()) << c.node;
  }
}

// Only a toasted sandwich lifted off a plate is lifted and set back with the
// plate's sounds: a raw one is bread and toppings, and one going back to its
// grill lands on the grill.
TEST_F(SandwichHeldTest, ASandwichSentBackSoundsAsWhatItLiesOn) {
  using S = SoundState;
  HeardSounds sounds;
  struct Heard {
    int pickUp, putDown;
  };
  auto sendBack = [&](const std::string& from) {
    sounds.Forget();
    LetGoOverNothing(from, [] {});
    EXPECT_FALSE(Kitchen().Holding()) << from;
    return Heard{sounds.Count(S::SFX_PLATE_PICK_UP), sounds.Count(S::SFX_PLATE_PUT_DOWN)};
  };
  Build({{"Ingredient_Cheese_", kCheese}});
  const Heard raw = sendBack("Plate 0");
  EXPECT_EQ(raw.pickUp, 0);
  EXPECT_EQ(raw.putDown, 0) << "a raw sandwich has no plate of its own to rattle";
  Drag("Plate 0", "Pan_0");
  ASSERT_TRUE(ToastedOn(0));
  EXPECT_EQ(sendBack("Pan_0/Item").putDown, 0) << "a toasted sandwich goes back onto its grill";
  Drag("Pan_0/Item", "Plate 1");
  ASSERT_TRUE(Plate(1).isItemPrepared);
  const Heard toasted = sendBack("Plate 1");
  EXPECT_EQ(toasted.pickUp, 1);
  EXPECT_EQ(toasted.putDown, 1);
}

}  // namespace
}  // namespace kalvette::testing
