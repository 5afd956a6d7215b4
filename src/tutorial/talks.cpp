#include "tutorial/talks.h"

#include "platform/input.h"
#include "platform/world.h"
#include "startup/level_data.h"
#include "state/player_prefs_x.h"
#include "tutorial/level_reselection.h"
#include "tutorial/on_boarding.h"

namespace kalvette::lessons {

namespace {

constexpr const char* kPatienceSeen = "OpenDemoBoot";
constexpr const char* kExperienceSeen = "experience";

}  // namespace

void FirstDisappointedCustomer(float barHeight, bool leaving) {
  LevelReselection* talks = LevelReselection::instance();
  if (!talks || leaving || barHeight < 0.25f || barHeight >= 0.5f || PlayerPrefsX::GetBool(kPatienceSeen, false)) {
    return;
  }
  // One lesson at a time: while the guide's step or another talk is on screen the talk waits, and a
  // customer still low on patience once it has gone opens it then.
  if (TutorialStepRunning() || talks->IsOpen()) return;
  // Nor does it cut into a drag: a dish in the hand is dropped where the player meant first.
  if (platform::Input::PointerHeld()) return;
  PlayerPrefsX::SetBool(kPatienceSeen, true);
  platform::Time::SetTimeScale(0);
  talks->GuideTheOptimization(0);
}

void ResultBelowThreeStars(int coins) {
  LevelReselection* talks = LevelReselection::instance();
  if (talks && coins < LevelData::levelTarget[2]) talks->DuvazezTarget(0);
}

void UpgradeGaveExperience() {
  LevelReselection* talks = LevelReselection::instance();
  if (!talks || PlayerPrefsX::GetBool(kExperienceSeen, false)) return;
  PlayerPrefsX::SetBool(kExperienceSeen, true);
  talks->ExperienceToGuide(0);
}

bool TalkOpen() {
  const LevelReselection* talks = LevelReselection::instance();
  return talks && talks->IsOpen();
}

}  // namespace kalvette::lessons
