// The lidded appetizer pots played by touches: the Asian street's dumpling
// steamer and the sandwich street's soup pot clap their lid shut as a batch
// goes in; the steamer is off and open as it dings and fills its baskets a
// moment later, while the soup pot boils on through its pause.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "appliances/potato_wedges_manager.h"
#include "kitchen/product_details.h"
#include "kitchens/asian/asian_kitchen_manager.h"
#include "kitchens/asian/asian_sounds.h"
#include "kitchens/heard_sounds.h"
#include "kitchens/pan_plate_play_fixture.h"
#include "kitchens/sandwich/sandwich_kitchen_manager.h"
#include "kitchens/sandwich/sandwich_play_fixture.h"
#include "kitchens/sandwich/sandwich_sounds.h"
#include "platform/sprite_renderer.h"
#include "playtest/driver.h"
#include "shell/sound_state.h"
#include "startup/upgrade_manager.h"

namespace kalvette::testing {
namespace {

// The tray a tap starts the pot's batch from: the one of the shown level.
platform::Node* ShownTray(const PotatoWedgesManager& pot) {
  for (const auto& tray : pot.raw)
    if (tray && tray->node().ActiveInHierarchy()) return &tray->node();
  return nullptr;
}

// How long a batch of the pot's appliance row takes at its level.
double BatchSeconds(int city, int applianceRow) {
  const ApplianceUpgrade& row = UpgradeManager::applianceUpgradePerCity[static_cast<std::size_t>(city)]
                                    .applianceUpgrade[static_cast<std::size_t>(applianceRow)];
  return row.preprationTime[static_cast<std::size_t>(row.upgradeLevel)];
}

// Frame by frame, by game time, until the batch's ready ding.
void UntilDing(playtest::Driver& driver, const HeardSounds& sounds, double seconds) {
  for (int frame = 0; frame < static_cast<int>((seconds + 2) * 60) && !sounds.Heard(SoundState::SFX_ITEM_READY);
       ++frame)
    driver.Frames(1);
}

bool Boiling(const PotatoWedgesManager& pot) { return pot.fryerParticle->node().ActiveSelf(); }
bool LooksIdle(const PotatoWedgesManager& pot) {
  return std::ranges::any_of(pot.fryerSprite,
                             [&](const FryerImages& look) { return pot.fryer->sprite == look.fryerIdle; });
}
bool FirstFilled(const PotatoWedgesManager& pot) { return pot.potatoWedges[0]->ActiveSelf(); }

class SteamerTest : public PanPlatePlayTest<AsianKitchenManager, 5> {};

TEST_F(SteamerTest, TheSteamerClapsShutThenStopsAtItsDingAndFillsAFifthOfASecondLater) {
  HeardSounds sounds;
  PlayIn("City6", 20, {"214"});
  PotatoWedgesManager* steamer = Kitchen().appetizerStand->GetComponent<PotatoWedgesManager>();
  ASSERT_TRUE(steamer);
  platform::Node* tray = ShownTray(*steamer);
  ASSERT_TRUE(tray) << "the steamer's tray is not out";
  sounds.Forget();
  Tap(tray->Path());
  EXPECT_TRUE(sounds.Heard(AsianSound::SFX_WAFFLE_CLOSE)) << "the lid did not clap shut";
  EXPECT_TRUE(Boiling(*steamer));
  EXPECT_FALSE(LooksIdle(*steamer));

  UntilDing(driver, sounds, BatchSeconds(5, AsianKitchenManager::dumplingSteamer));
  EXPECT_FALSE(Boiling(*steamer)) << "still steaming at its ding";
  EXPECT_TRUE(LooksIdle(*steamer)) << "still closed at its ding";
  EXPECT_FALSE(FirstFilled(*steamer)) << "filled without its pause";
  driver.Wait(0.25);
  EXPECT_TRUE(FirstFilled(*steamer)) << "the baskets wait longer than the steamer's pause";
}

class SoupPotTest : public SandwichPlayTest {};

TEST_F(SoupPotTest, TheSoupPotClapsShutAndBoilsOnThroughItsPause) {
  HeardSounds sounds;
  PlayLevel(20, "187");
  PotatoWedgesManager* pot = Kitchen().soupManager.Get();
  ASSERT_TRUE(pot);
  platform::Node* tray = ShownTray(*pot);
  ASSERT_TRUE(tray) << "the soup pot's ladle is not out";
  sounds.Forget();
  Tap(tray->Path());
  EXPECT_TRUE(sounds.Heard(SandwichSound::SFX_WAFFLE_CLOSE)) << "the lid did not clap shut";

  UntilDing(driver, sounds, BatchSeconds(sandwich::kCity, sandwich::kSoupPot));
  EXPECT_TRUE(Boiling(*pot)) << "the soup stopped boiling at its ding";
  driver.Wait(0.2);
  EXPECT_FALSE(FirstFilled(*pot)) << "the bowls filled before the pot's pause was over";
  driver.Wait(0.25);
  EXPECT_TRUE(FirstFilled(*pot));
  EXPECT_TRUE(LooksIdle(*pot));
}

}  // namespace
}  // namespace kalvette::testing
