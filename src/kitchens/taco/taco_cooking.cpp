/*
 * Runs a shell cooker as a small state machine driven by the beats of
 * GamePlayTimer::scaledTimerEvent. A manual maker goes from empty to raw_ready in Fill, to cooking
 * in cooking(), then to cooked and, if left too long, burnt. The automatic cooker skips the raw
 * step, slides its finished shell out in Update and starts again from ResetAppliance.
 * cookingSubscribed_ and burnSubscribed_ record which handlers are on the timer event, so they
 * must change together with every Add and Remove.
 */
#include "kitchens/taco/taco_cooking.h"

#include <algorithm>

#include "appliances/pan_cooking_rows.h"
#include "kitchen/kitchen.h"
#include "kitchens/taco/taco_lessons.h"
#include "kitchens/taco/taco_rows.h"
#include "kitchens/taco/taco_sounds.h"
#include "level/game_play_timer.h"
#include "level/play_mode.h"
#include "platform/collider.h"
#include "platform/node.h"
#include "platform/world.h"
#include "shell/sound_manager.h"
#include "shell/sound_state.h"
#include "state/global_tables.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_cookers.h"
#include "tutorial/on_boarding.h"

namespace kalvette {

namespace {

void Show(const platform::Ref<platform::Node>& node, bool on) {
  if (platform::Node* n = node.Get()) n->SetActive(on);
}

// An index outside the list, or an empty reference in it, is passed over, so a cooker with fewer
// lamps than levels is harmless.
void ShowAt(const NodeList& list, int index, bool on) {
  if (index >= 0 && index < static_cast<int>(list.size()))
    if (platform::Node* n = list[static_cast<std::size_t>(index)].Get()) n->SetActive(on);
}

void Touches(platform::Node* node, bool on) {
  if (auto* box = node ? node->GetComponent<platform::Collider>() : nullptr) box->SetEnabled(on);
}

// The automatic shell cooker makes one shell in this many beats.
constexpr int kAutoCookingBeats = 3;

}  // namespace

bool TacoCooking::AutoCookerInUse() {
  return Global::IsAutoCookerEnabledForTacoStreet.Get() && !PlayMode::Current().ChefKitchen();
}

int TacoCooking::Level() const {
  // The automatic cooker has no upgrade level here. Zero makes Light use the first lamp of each
  // list.
  if (IsAuto()) return 0;
  const int row = IsHardShell() ? taco::kHardShellMakers : taco::kBowlMakers;
  return rows::Shown(rows::Appliance(row, taco::kCity));
}

void TacoCooking::SetUp() {
  // Set first, so that Start and StartCooking do not set the cooker up a second time and reset a
  // shell already under way.
  setUp_ = true;
  cookerState = e_cookerState::empty;
  if (automaticInScene) {
    typeOfCooker = e_TacoCookerState::autoCooker;
    if (tacoCookerID == 0 || tacoCookerID == 1) {
      cookingItem = tacoCookerID == 0 ? e_cooking::hardShellTaco : e_cooking::bowltaco;
      cookingTime = kAutoCookingBeats;
    }
    return;
  }
  typeOfCooker = e_TacoCookerState::notAutoCooker;
  if (tacoCookerID < 0 || tacoCookerID > 7) return;
  // Must come before the row lookup, because IsHardShell reads cookingItem. Maker 3 is the last
  // hard-shell one and maker 4 the first bowl one.
  cookingItem = tacoCookerID <= 3 ? e_cooking::hardShellTaco : e_cooking::bowltaco;
  const ApplianceUpgrade* row =
      rows::Appliance(IsHardShell() ? taco::kHardShellMakers : taco::kBowlMakers, taco::kCity);
  // Without an upgrade row the time is 0. The first beat then takes cTime to -1 and finishes the
  // shell.
  cookingTime = PlayMode::Current().ChefKitchen() ? Global::superChefModeCookingTime
                                                  : (row ? rows::At(row->preprationTime, row->upgradeLevel) : 0);
  for (int i = 0; i < static_cast<int>(greenLight.size()); ++i) ShowAt(greenLight, i, i == Level());
  for (int i = 0; i < static_cast<int>(redLight.size()); ++i) ShowAt(redLight, i, false);
  if (!IsHardShell()) Show(defaultObjRef, true);
}

bool TacoCooking::Fill() {
  if (IsAuto() || cookerState != e_cookerState::empty) return false;
  cookerState = e_cookerState::raw_ready;
  if (!IsHardShell()) Show(defaultObjRef, false);
  Show(rawObjectRef, true);
  Kitchen::Play(TacoSound::SFX_PLAINTORILLA_TACO_DROP);
  return true;
}

void TacoCooking::Light(bool busy) {
  const int level = Level();
  ShowAt(redLight, level, busy);
  ShowAt(greenLight, level, !busy);
}

// Does nothing in any state but the two starting ones, so a repeated call cannot restart a shell
// that is cooking or done.
void TacoCooking::cooking() {
  if (!IsAuto() && cookerState == e_cookerState::raw_ready) {
    cookerState = e_cookerState::cooking;
    cTime = cookingTime;
    Light(true);
    Show(rawObjectRef, false);
    if (!cookingSubscribed_) GamePlayTimer::scaledTimerEvent.Add(*this, &TacoCooking::cookingTimer);
    cookingSubscribed_ = true;
    Show(cookingObjectRef, true);
    // The maker's own collider stays off through cooking and after it, until ResetAppliance turns
    // it on again.
    Touches(&node(), false);
    Kitchen::Play(IsHardShell() ? TacoSound::SFX_HARD_SHELL_TACOMAKER_COOKING : SoundState::SFX_WAFFLE_COOK);
    return;
  }
  if (IsAuto() && cookerState == e_cookerState::empty) {
    cookerState = e_cookerState::cooking;
    cTime = cookingTime;
    Light(true);
    if (!cookingSubscribed_) GamePlayTimer::scaledTimerEvent.Add(*this, &TacoCooking::cookingTimer);
    cookingSubscribed_ = true;
    // The shell cannot be touched until its slide ends in Update.
    Touches(cookedObjectRef.Get(), false);
  }
}

void TacoCooking::cookingTimer() {
  if (!cookingSubscribed_) return;
  --cTime;
  // With three beats, the first takes cTime from 3 to 2, the second to 1, which shows the working
  // parts, and the third to 0, which brings out the shell.
  if (cTime == 1 && IsAuto()) {
    Show(autoAnimator, true);
    Kitchen::Play(TacoSound::SFX_AUTOCOOKER_TACO_START);
  }
  if (cTime > 0) return;
  GamePlayTimer::scaledTimerEvent.Remove(*this, &TacoCooking::cookingTimer);
  cookingSubscribed_ = false;
  if (!IsAuto()) {
    Show(cookingObjectRef, false);
    Show(cookedObjectRef, true);
    Light(false);
    // With the booster on, StartBurning is skipped and cookerState stays at cooking with cTime at
    // 0 or below. ReadyShell has a case for exactly this.
    if (!Global::isNoBurnBoosterOn) StartBurning();
    Kitchen::Play(SoundState::SFX_ITEM_PREPARED);
    if (IsHardShell()) taco_lessons::ShellReady();
    return;
  }
  if (PlayMode::Current().ChefKitchen()) return;
  Light(false);
  if (platform::Node* shell = cookedObjectRef.Get()) {
    shell->SetLocalPosition(autoCookerStartPos);
    shell->SetActive(true);
  }
  // Set directly and not through StartBurning, so an automatic shell starts no burn count.
  cookerState = e_cookerState::cooked;
  sliding_ = true;
}

// The automatic cooker's new shell slides to where it is picked up.
void TacoCooking::Update() {
  if (!sliding_) return;
  platform::Node* shell = cookedObjectRef.Get();
  if (!shell) {
    sliding_ = false;
    return;
  }
  const glm::vec3 at = shell->LocalPosition();
  const glm::vec3 to = autoCookerEndPos;
  const float step = autoCookerMoveSpeed * platform::Time::deltaTime();
  const glm::vec3 gap = to - at;
  const float left = glm::length(gap);
  // The last step lands on the end position itself, which the exact comparison below relies on.
  // With a step of 0.3 and 1.0 left the shell moves 0.3 along the gap; with 0.2 left it goes
  // straight to the end.
  shell->SetLocalPosition(left <= step || left == 0 ? to : at + gap * (step / left));
  if (shell->LocalPosition() == to) {
    sliding_ = false;
    Touches(shell, true);
  }
}

void TacoCooking::StartBurning() {
  cookerState = e_cookerState::cooked;
  bTime = Global::dishBurnTime;
  if (!burnSubscribed_) GamePlayTimer::scaledTimerEvent.Add(*this, &TacoCooking::burnTimer);
  burnSubscribed_ = true;
}

void TacoCooking::burnTimer() {
  // Holding the shell or a running tutorial step only pauses the count. The handler stays
  // subscribed and bTime goes on from where it was.
  if (!burnSubscribed_ || isInHand || TutorialStepRunning()) return;
  --bTime;
  if (bTime > 0) return;
  GamePlayTimer::scaledTimerEvent.Remove(*this, &TacoCooking::burnTimer);
  burnSubscribed_ = false;
  cookerState = e_cookerState::burnt;
  Show(cookedObjectRef, false);
  Show(burnedObjectRef, true);
  Kitchen::Play(SoundState::SFX_BURNT);
}

void TacoCooking::ResetAppliance() {
  isInHand = false;
  if (!IsAuto()) {
    // A burn count left running would later turn the emptied maker burnt.
    if (burnSubscribed_) GamePlayTimer::scaledTimerEvent.Remove(*this, &TacoCooking::burnTimer);
    burnSubscribed_ = false;
    cookerState = e_cookerState::empty;
    Show(cookedObjectRef, false);
    Show(burnedObjectRef, false);
    if (!IsHardShell()) Show(defaultObjRef, true);
    Touches(&node(), true);
    return;
  }
  cookerState = e_cookerState::empty;
  sliding_ = false;
  if (platform::Node* shell = cookedObjectRef.Get()) {
    shell->SetActive(false);
    shell->SetLocalPosition(autoCookerStartPos);
  }
  Show(autoAnimator, false);
  // Starts the next shell. It works only because cookerState was set to empty above.
  cooking();
}

// Can be called at any time, since the flags skip handlers that are not subscribed. On destruction
// it keeps the timer event from calling a component that is gone. cookerState is left as it was.
void TacoCooking::StopTimers() {
  if (cookingSubscribed_) GamePlayTimer::scaledTimerEvent.Remove(*this, &TacoCooking::cookingTimer);
  if (burnSubscribed_) GamePlayTimer::scaledTimerEvent.Remove(*this, &TacoCooking::burnTimer);
  cookingSubscribed_ = burnSubscribed_ = false;
  sliding_ = false;
}

void TacoCooking::FinishTacoCookingForOnBoarding() {
  StopTimers();
  // The shell is done at once: its cooking sound stops with it.
  if (SoundManager* sound = SoundManager::Instance()) sound->RemoveAllSFXFromList();
  // Sets cooked without StartBurning, so the lesson's shell waits without a burn count.
  cookerState = e_cookerState::cooked;
  Show(cookedObjectRef, true);
  Show(burnedObjectRef, false);
  Show(cookingObjectRef, false);
  Show(rawObjectRef, false);
  ShowAt(redLight, 0, false);
  ShowAt(greenLight, 0, true);
}

platform::Node* TacoCooking::ReadyShell() const {
  if (cookerState == e_cookerState::burnt) return burnedObjectRef.Get();
  // The second case is a manual shell finished under the no-burn booster, whose state never moved
  // on from cooking.
  if (cookerState == e_cookerState::cooked || (cookerState == e_cookerState::cooking && cTime <= 0))
    return cookedObjectRef.Get();
  return nullptr;
}

}  // namespace kalvette
