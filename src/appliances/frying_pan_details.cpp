/*
 * Runs one pan's timeline from the menu system's update event: raw, then cooked, then burnt.
 * startNow arms the clock, and each update sees to the burnt-meal minute and the paused effects
 * before the timeline may count a step. One counter serves both waits: init tells which is
 * running, updateNow whether the timeline runs at all. At each stage the street's rules must first
 * turn the item before the shared steps follow. Emptying the pan disables it, so a new start has
 * to enable it again.
 */
#include "appliances/frying_pan_details.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

#include "appliances/appliance_steps.h"
#include "appliances/pan_cooking.h"
#include "appliances/pan_timer.h"
#include "level/game_manager.h"
#include "level/play_mode.h"
#include "platform/world.h"
#include "quests/custom_achievements_manager.h"
#include "quests/gp_achievement_manager.h"
#include "shell/menu_system.h"
#include "shell/sound_manager.h"
#include "shell/sound_state.h"
#include "state/global_tables.h"
#include "state/level_counters.h"
#include "state/run_context.h"
#include "state/stored_counters.h"
#include "tutorial/on_boarding.h"

namespace kalvette {
namespace {

using appliance_steps::LevelScreenShowing;
using appliance_steps::Now;
using appliance_steps::ShowAndPlay;
using appliance_steps::StopAndHide;
using appliance_steps::TimersHeld;

void PlaySound(SoundState id) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(id);
}

void Show(const platform::Ref<platform::ParticleSystem>& effect, bool shown) {
  if (effect) effect->node().SetActive(shown);
}

bool ShownAndPlaying(const platform::Ref<platform::ParticleSystem>& effect) {
  return effect && effect->node().ActiveSelf() && effect->IsPlaying();
}

void Animate(const platform::Ref<platform::Animator>& animator, bool on) {
  if (animator) animator->SetEnabled(on);
}

// Quotes become blanks and are trimmed off, so 12 and "12" both give 12. The used length catches
// what stoi lets through: 12.5 stops after two of its four characters and throws. Text with no
// leading number throws from stoi itself.
int WholeNumber(const nlohmann::json& value) {
  std::string text = value.is_string() ? value.get<std::string>() : value.dump();
  std::ranges::replace(text, '"', ' ');
  size_t first = text.find_first_not_of(" \t\r\n");
  size_t last = text.find_last_not_of(" \t\r\n");
  if (first == std::string::npos) throw std::invalid_argument("the burn time is empty");
  text = text.substr(first, last - first + 1);
  size_t used = 0;
  int number = std::stoi(text, &used);
  if (used != text.size()) throw std::invalid_argument("the burn time is not a whole number: " + text);
  return number;
}

}  // namespace

void FryingPanDetails::ParseDishBurnTime(const std::string& jsonString) {
  auto document = nlohmann::json::parse(jsonString);
  Global::dishBurnTime = WholeNumber(document.at("BurnTime").at(0).at("ingredient_burntime"));
}

int FryingPanDetails::LevelBurnTime() { return PlayMode::Current().BurnTime(); }

platform::Node& FryingPanDetails::Item() const { return *node().Child(0); }

platform::Node& FryingPanDetails::CookingSign() {
  platform::Node* dial = node().Find("Timer");
  return dial && dial->GetComponent<PanTimer>() ? *dial : Item();
}

void FryingPanDetails::OnEnable() { MenuSystem::OnUpdate.Add(*this, &FryingPanDetails::FryingPanDetailsUpdate); }
void FryingPanDetails::OnDisable() { MenuSystem::OnUpdate.Remove(*this, &FryingPanDetails::FryingPanDetailsUpdate); }

void FryingPanDetails::StartPan(const std::string& rawName) {
  isEmpty = false;
  SetEnabled(true);
  startNow();
  platform::Node& item = Item();
  item.SetActive(true);
  item.name = rawName;
}

void FryingPanDetails::startNow() {
  init = true;
  updateNow = true;
  startTime = Now();
  counter = 0;
  ShowAndPlay(flameParticle);
  Show(fryingParticle, true);
  Animate(fryingAnimation, false);
  Show(friedParticle, false);
  Show(burntParticle, false);
  // A pause flag left by the last item would otherwise bring its steam or smoke back over the new
  // raw one.
  resumeFriedParticle = false;
  resumeBurntParticle = false;
  if (LevelScreenShowing()) {
    const std::optional<SoundState> sound = cooking ? cooking->StartSound() : SoundState::SFX_BOILING;
    if (sound) PlaySound(*sound);
  }
  if (fryingParticle) fryingParticle->Play();
}

void FryingPanDetails::FryingPanDetailsUpdate() {
  CountBurntMinute();
  if (!cooking) return;
  if (cooking->HidesPanWhileHeld() && fryingPanRenderer) fryingPanRenderer->SetEnabled(!isIngredientInHand);
  StopFromPlaying();
  RestartParticlePlaying();
  if (updateNow) StepTimeline();
}

// A burnt dish left a whole minute earns an achievement, once a run. Only the
// level's own play counts: once it has ended, the pan stays burnt behind the
// result and the screens after it, which run on the same clock.
void FryingPanDetails::CountBurntMinute() {
  if (PlayMode::Current().IsChefEvent() || Global::leaveBurntMealMoreThanAMinute) return;
  if (!GameManager::canGoInside || !LevelScreenShowing()) return;
  if (!isItemBurnt || isIngredientInHand || burntTime == 0 || TutorialStepRunning()) return;
  if (Now() < burntTime + 1) return;
  // From here burntTime holds the last counted second, not the moment of burning. Time in the hand
  // adds at most one step: burnt at 10 and held from 10.5 to 40, the dish counts once at 40 and
  // next at 41.
  burntTime = Now();
  if (++burntTimeCounterInSec < kBurntMealSeconds) return;
  Global::leaveBurntMealMoreThanAMinute = true;
  CustomAchievementsManager::CheckAchievements(CustomAchievementsIDs::leaveBurntMeal);
}

// Each step is timed from the frame that took the last one, so missed seconds are not made up:
// started at 10.0, a frame at 13.4 counts one step and the next is due at 14.4.
bool FryingPanDetails::StepDue() const { return Now() >= startTime + 1; }

void FryingPanDetails::StepTimeline() {
  if (init) {
    if (!StepDue()) return;
    startTime = Now();
    ++counter;
    // Cook is asked only once the time is up. A refusal leaves init set, so it is asked again at
    // the next step. A preparation time of 0 still takes one step, as the counter is already 1
    // here.
    if (counter >= cooking->PreparationSeconds(*this) && cooking->Cook(*this)) {
      MarkCooked();
      cooking->AfterCooked(*this);
    }
    return;
  }
  // Waiting: nothing moves towards burning while the item is in the hand.
  if (isIngredientInHand || TimersHeld() || !LevelScreenShowing() || !cooking->WaitingMayStep(*this)) return;
  if (!StepDue()) return;
  // The clock moves on before the rules say whether the second counts, so uncounted seconds are
  // dropped, not saved up. A held item leaves startTime alone, so after a longer pause a step is
  // due at once.
  startTime = Now();
  if (!cooking->WaitingCounts()) return;
  ++counter;
  // MarkCooked put the counter back to 0, so with a burn time of 5 the fifth counted second burns
  // the item. If Burn refuses, each later counted step asks again.
  if (counter >= Global::dishBurnTime && cooking->Burn(*this)) {
    MarkBurnt();
    cooking->AfterBurnt(*this);
  }
}

void FryingPanDetails::MarkCooked() {
  counter = 0;
  init = false;
  StopAndHide(fryingParticle);
  if (LevelScreenShowing()) PlaySound(cooking ? cooking->CookedSound() : SoundState::SFX_ITEM_PREPARED);
  Animate(fryingAnimation, true);
  ShowAndPlay(friedParticle);
}

void FryingPanDetails::MarkBurnt() {
  // Ends the timeline, so the same item cannot burn and be counted twice.
  updateNow = false;
  Animate(fryingAnimation, false);
  StopAndHide(friedParticle);
  Show(burntParticle, true);
  // A street whose burnt food does not count for the burnt-meal minute leaves its clock alone.
  if (!cooking || cooking->CountsBurntMinute()) {
    isItemBurnt = true;
    burntTime = Now();
    burntTimeCounterInSec = 0;
  }
  if (GameManager::canGoInside) {
    Global::totalNoOfDishesBurned.Add();
    Global::isDishBurned = true;
    Global::noOfLevelClearedWithoutBurningDishInARow.Set(0);
  }
  GPAchievementManager::CheckGPAchievement(GPAchievementID::burn100Dishes);
  PlaySound(cooking ? cooking->BurntSound() : SoundState::SFX_BURNT);
  if (burntParticle) burntParticle->Play();
}

void FryingPanDetails::StopFromPlaying() {
  if (!isIngredientInHand) return;
  if (ShownAndPlaying(friedParticle)) {
    Animate(fryingAnimation, false);
    StopAndHide(friedParticle);
    resumeFriedParticle = true;
  }
  if (ShownAndPlaying(burntParticle)) {
    StopAndHide(burntParticle);
    resumeBurntParticle = true;
  }
}

void FryingPanDetails::RestartParticlePlaying() {
  if (isIngredientInHand) return;
  if (resumeFriedParticle && friedParticle && !friedParticle->IsPlaying()) {
    resumeFriedParticle = false;
    Animate(fryingAnimation, true);
    ShowAndPlay(friedParticle);
  }
  if (resumeBurntParticle && burntParticle && !burntParticle->IsPlaying()) {
    resumeBurntParticle = false;
    ShowAndPlay(burntParticle);
  }
}

void FryingPanDetails::ResetAfterPuttingInRightPlace() {
  isEmpty = true;
  isIngredientInHand = false;
  SetEnabled(false);
  updateNow = false;
  // The rules may have hidden the pan while its item was held, and a disabled pan gets no update
  // to show it again.
  if (fryingPanRenderer) fryingPanRenderer->SetEnabled(true);
  platform::Node& item = Item();
  if (auto* picture = item.GetComponent<platform::SpriteRenderer>()) picture->sprite.reset();
  if (cooking) cooking->ClearItem(*this);
  item.SetActive(false);
  item.name = "Cooking Ingredient";
  if (isItemBurnt) {
    isItemBurnt = false;
    burntTime = 0;
    burntTimeCounterInSec = 0;
  }
  ResetParticles();
}

// The resume flags outlive ResetParticles, so the next update starts the paused steam or smoke
// again. The counter stays too: a dish lifted after 3 counted seconds comes back with 3.
void FryingPanDetails::ResetAfterPuttingInWrongPlace() {
  isIngredientInHand = false;
  ResetParticles();
}

void FryingPanDetails::ResetParticles() {
  Animate(fryingAnimation, false);
  StopAndHide(friedParticle);
  StopAndHide(burntParticle);
  StopAndHide(flameParticle);
}

}  // namespace kalvette
