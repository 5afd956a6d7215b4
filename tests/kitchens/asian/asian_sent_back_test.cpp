// What the noodle house's held items sound like as they settle back home
// after being let go where nothing takes them.

#include <algorithm>
#include <string>
#include <vector>

#include "kitchens/asian/asian_kitchen_manager.h"
#include "kitchens/asian/asian_product_ids.h"
#include "kitchens/asian/asian_sounds.h"
#include "kitchens/heard_sounds.h"
#include "kitchens/pan_plate_play_fixture.h"
#include "shell/sound_state.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"

namespace kalvette::testing {
namespace {

using K = AsianKitchenManager;
using Ids = AsianProductIds;
using S = SoundState;

class AsianSentBackTest : public PanPlatePlayTest<K, 5> {};

TEST_F(AsianSentBackTest, EachKindSettlesWithItsOwnSound) {
  Global::AsianPuddingUnlocked.Set(1);
  Global::DumplingUnlocked.Set(1);
  PlayIn("City6", 30, {std::to_string(Ids::T)});
  Tap("Appetizer_Raw");
  Tap(Kitchen().PlateStack());
  Cook(0);
  Drag("Tofu", "Plate0");
  driver.Wait(6);
  struct Case {
    std::string from;
    std::vector<S> heard;  // from the moment it is lifted
  };
  const Case cases[] = {
      {"Plate0", {AsianSound::SFX_ASIAN_PLATE_DROP}},
      {"Main Beverage", {S::SFX_MAIN_BEVERAGE_DELIVERY, S::SFX_GLASS_RETURN}},
      {"Appetizer0", {AsianSound::SFX_ASIAN_DUMPLING_VESSEL_DROP}},
      // The pudding carried back settles onto its stand with the light pick first.
      {"SpecialItem Parent", {S::SFX_PICK1, S::SFX_SELECT_APPETIZER}},
  };
  HeardSounds sounds;
  for (const Case& c : cases) {
    ASSERT_TRUE(driver.Find(c.from)) << c.from;
    LetGoOverNothing(c.from, [&] { sounds.Forget(); });
    EXPECT_FALSE(Kitchen().Holding()) << c.from;
    for (S sound : {S::SFX_PICK1, S::SFX_SELECT_APPETIZER, S::SFX_MAIN_BEVERAGE_DELIVERY, S::SFX_GLASS_RETURN,
                    AsianSound::SFX_ASIAN_PLATE_DROP, AsianSound::SFX_ASIAN_DUMPLING_VESSEL_DROP}) {
      EXPECT_EQ(sounds.Count(sound), static_cast<int>(std::count(c.heard.begin(), c.heard.end(), sound)))
          << c.from << " " << static_cast<int>(sound);
    }
  }
  // Only tapped, the pudding is put back at the release, without the pick.
  std::string error;
  ASSERT_TRUE(driver.Press("SpecialItem Parent", &error)) << error;
  sounds.Forget();
  ASSERT_TRUE(driver.Release(&error)) << error;
  driver.Wait(1);
  EXPECT_EQ(sounds.Count(S::SFX_PICK1), 0);
  EXPECT_EQ(sounds.Count(S::SFX_SELECT_APPETIZER), 1);
}

}  // namespace
}  // namespace kalvette::testing
