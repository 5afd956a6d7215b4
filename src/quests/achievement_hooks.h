#pragma once
// The moments of play that can complete an achievement, as the rest of the
// game reports them. Each tests only what that moment can change.

namespace kalvette::AchievementHooks {

// A level was won with these coins against its target (a weekly challenge level is not "normal").
void LevelWon(int coinsCollected, int target, bool normalLevel);
// A dish was handed over: the hour of play is looked at.
void DishDelivered();
// A customer walked out.
void CustomerLost();
// The player's experience was settled (outside the title screen and the city map).
void ExperienceSettled();
// The result screen has counted the level; the level map or a level has opened:
// every locked achievement is tested and stored, and the goals badges follow.
void ScreenEntered();
// The city map has opened: its badge counts achievements and quests.
void CityMapEntered();
// Coins or gems were spent on an upgrade, a dessert or a cooker: the spending goals are tested.
void UpgradeSpent();
// A street or a cook-off's buy-in was paid for: the gem spending goals of the platform are tested.
void CityBought();
// An exterior item was bought: the spending goals and the fully upgraded trucks are tested.
void ExteriorBought();

}  // namespace kalvette::AchievementHooks
