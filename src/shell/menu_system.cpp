/*
 * Switches the screens of a scene and does the chores around them. Start puts the first listed
 * screen in place and lets ChooseFirstScreen decide from there; after that changeState makes the
 * switches, and Update polls the back key and raises the per-frame event. ShellHooks are optional
 * callbacks through which other code joins these moments, each tested before it is called. The
 * machine is reached through one static reference, claimed in Awake and released in OnDestroy. The
 * rest lays out the next-reward row, the starter pack's countdown and the canvas scale.
 */
#include "shell/menu_system.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/camera.h"
#include "platform/dates.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/ui_rect.h"
#include "platform/world.h"
#include "shell/menu_system_link_sound.h"
#include "shell/menu_system_nodes.h"
#include "shell/shell_hooks.h"
#include "shell/visual_helpers/ratio_key.h"
#include "state/analytics_context.h"
#include "state/run_context.h"
#include "state/save_list.h"
#include "state/stored_offers.h"
#include "state/stored_progress.h"
#include "state/stored_settings.h"

namespace kalvette {

namespace {

platform::Ref<MenuSystem>& InstanceRef() {
  static platform::Ref<MenuSystem> ref;
  return ref;
}

// The analytics name of the screen being entered; other ids keep the last one.
const char* ScreenNameFor(StateID id) {
  switch (id) {
    case StateID::CitySelectionState:
      return "CitySelectionScreen";
    case StateID::LevelSelectionState:
      return "LevelSelectionScreen";
    case StateID::InGameState:
      return "GamePlayScreen";
    case StateID::PauseMenuState:
      return "PauseMenuScreen";
    case StateID::LevelResultState:
      return "GameOverScreen";
    case StateID::UpgradeMenuState:
      return "KitchenUpgradeScreen";
    case StateID::AchievementState:
      return "AchievementScreen";
    case StateID::ExteriorUpgradeState:
      return "ExteriorUpgradeScreen";
    case StateID::SlotMachineState:
      return "SlotMachineScreen";
    case StateID::CareerState:
      return "CareerScreen";
    default:
      return nullptr;
  }
}

// Adds the block only if it is not listed yet, so going back and forth between screens does not
// grow the list.
void MarkForCloudSave(int block) {
  auto& list = Global::listOfKeysToBePushedtoCloud;
  if (std::find(list.begin(), list.end(), block) == list.end()) list.push_back(block);
}

// The menu HUD's next-reward row: x in the normal layout and in Arabic, y.
struct RowPlace {
  // A pointer to the field rather than to a node, so one constant table serves any machine.
  platform::Ref<platform::Node> MenuSystem::* object;
  float x, xArabic, y;
};
// Arabic reverses the row from left to right: text, coin, coin amount, gem, gem amount (-11.4,
// 32.2, 51, 69, 81.7) becomes gem amount, gem, coin amount, coin, text (-14.4, -6.2, 13, 32.2,
// 45.7). The coin picture keeps its place.
constexpr RowPlace kNextRewardRow[] = {
    {&MenuSystem::nextRewardTextPosition, -11.4f, 45.7f, -17.2f},
    {&MenuSystem::nextRewardCoinTextPosition, 51, 13, -17.2f},
    {&MenuSystem::nextRewardGemTextPosition, 81.7f, -14.4f, -17.2f},
    {&MenuSystem::nextRewardGemPosition, 69, -6.2f, -16.5f},
    {&MenuSystem::nextRewardCoinPosition, 32.2f, 32.2f, -16.5f},
};

// Interface nodes are placed by their rect; others by their local position.
void PlaceAt(platform::Node& n, glm::vec2 p) {
  n.SetLocalPosition({p, 0});
  if (auto* rect = n.GetComponent<platform::UiRect>()) rect->anchoredPosition = p;
}

}  // namespace

MenuSystem* MenuSystem::instance() {
  auto& ref = InstanceRef();
  // Covers calls made before Awake and after the last machine went. The result can still be null,
  // and then the next call searches again.
  if (!ref) ref = platform::FindObjectOfType<MenuSystem>(true);
  return ref.Get();
}

// The values repeat the header's initializers, so a changed default has to be changed in both
// places.
void MenuSystem::ResetRunStatics() {
  isBackDisabled = false;
  OnUpdate.Clear();
  isLevelClicked = false;
  firstRun = true;
  isAppLaunchCalled = false;
  isRandomNoSetForQuest = false;
  isOnlinePlayer = true;
  InstanceRef().Reset();
}

void MenuSystem::Awake() {
  // The first machine keeps the reference while it lives; a later one does not take it over.
  if (!InstanceRef()) InstanceRef() = this;
  for (auto& scaler : canvasScalerArray) {
    if (scaler) ChangeCanvasScale(*scaler);
  }
  if (ShellHooks::machineAwake) ShellHooks::machineAwake(*this);
}

void MenuSystem::Start() {
  Global::canShowPitchingSystem.Set(true);
  if (ShellHooks::machineStarting) ShellHooks::machineStarting();
  platform::Input::multiTouchEnabled = true;
  platform::Time::SetTimeScale(1);
  currentStateID_ = StateID::NullStateID;
  if (states.empty()) {
    platform::LogWarning("The screen machine of {} has no screens", node().Path());
  } else {
    // The screen is set but its id stays NullStateID and its OnEnter is not called. The first
    // changeState therefore calls OnExit on a screen that was not entered here.
    currentState_ = states.front();
  }
  ChooseFirstScreen();
  SoundCheck();
  if (ShellHooks::machineStarted) ShellHooks::machineStarted();
}

void MenuSystem::OnDestroy() {
  // Another machine may hold the reference by now, and it must keep it.
  if (InstanceRef().Get() == this) InstanceRef().Reset();
}

void MenuSystem::Update() {
  // The panels over the screens hear the back key even when the current screen does not poll it.
  (void)BackPressed();
  if (!OnUpdate.Empty()) OnUpdate.Raise();
  if (ShellHooks::machineFrame) ShellHooks::machineFrame(*this);
  // Looked up by name on each such frame, so a popup that appears later is still raised; when
  // there is none, the reference is cleared.
  if (currentStateID_ == StateID::PauseMenuState && Global::isPlayerLevelUp.Get()) {
    levelUpPopUp = platform::FindNode("Canvas_LevelUp");
    if (levelUpPopUp) {
      if (auto* canvas = levelUpPopUp->GetComponent<platform::UiCanvas>()) canvas->sortOrder = 76;
    }
  }
}

void MenuSystem::changeState(StateID id, bool fromBack) {
  // Set before the search, so the name changes even if this machine has no such screen.
  if (const char* name = ScreenNameFor(id)) Global::invokedFromState = name;
  // With an unknown id the current screen stays as it is, yet the screenChanged hook and the row
  // placement below still run.
  auto found = std::find_if(states.begin(), states.end(), [id](auto& s) { return s && s->stateID == id; });
  if (found != states.end()) {
    MenuState& target = **found;
    MenuState* current = currentState_.Get();
    // One back key moves one screen: the screen entered now does not hear the press that led here.
    if (&target != current) platform::Input::UseUpBack();
    if (current) {
      // The old screen is still the current one during its OnExit and the screenLeaving hook.
      current->OnExit();
      if (Shown(starterPack)) DisableStarterPack();
      if (ShellHooks::screenLeaving) ShellHooks::screenLeaving(id);
      if (!Global::skipSaveWhenReset) {
        MarkForCloudSave(-1);
        MarkForCloudSave(Global::cityID);
      }
      // Without fromBack the target keeps the way back it had from an earlier visit.
      if (fromBack) target.backID = current->stateID;
    }
    leftStateID_ = current ? current->stateID : StateID::NullStateID;
    // Recorded before OnEnter, so the new screen finds itself current there and may even call
    // changeState again.
    currentState_ = &target;
    currentStateID_ = target.stateID;
    if (ShellHooks::screenEntering) ShellHooks::screenEntering();
    target.OnEnter();
  }
  if (ShellHooks::screenChanged) ShellHooks::screenChanged();
  PlaceNextRewardRow();
}

void MenuSystem::PlaceNextRewardRow() {
  const bool arabic = Global::oldLanguageSelected.Get() == "Arabic";
  for (const RowPlace& place : kNextRewardRow) {
    if (platform::Node* n = (this->*place.object).Get()) PlaceAt(*n, {arabic ? place.xArabic : place.x, place.y});
  }
}

void MenuSystem::onBackClicked() {
  if (MenuState* current = currentState_.Get()) current->OnBack();
}

void MenuSystem::AddState(MenuState& state) {
  // The first screen added becomes current without its OnEnter being called.
  if (states.empty()) {
    states.emplace_back(&state);
    currentState_ = &state;
    currentStateID_ = state.stateID;
    return;
  }
  for (auto& s : states) {
    if (s && s->stateID == state.stateID) {
      platform::LogError("FSM ERROR: Impossible to add state {} because state has already been added",
                         StateIDName(state.stateID));
      return;
    }
  }
  states.emplace_back(&state);
}

void MenuSystem::DeleteState(StateID id) {
  if (id == StateID::NullStateID) return;
  auto found = std::find_if(states.begin(), states.end(), [id](auto& s) { return s && s->stateID == id; });
  if (found == states.end()) {
    platform::LogError("FSM ERROR: Impossible to delete state {}. It was not on the list of states", StateIDName(id));
    return;
  }
  // Only the list changes: a deleted screen that is current stays current until the next change.
  states.erase(found);
}

namespace {

void PlaceAcross(const platform::Ref<platform::UiLabel>& label, float x) {
  if (!label) return;
  platform::Node& node = label->node();
  glm::vec3 at = node.LocalPosition();
  at.x = x;
  node.SetLocalPosition(at);
}

}  // namespace

void MenuSystem::EnableStarterPack() {
  const StateID screen = CurrentStateID();
  const bool guide = ShellHooks::guideStepPlaying && ShellHooks::guideStepPlaying();
  if (screen != StateID::CitySelectionState && !(screen == StateID::LevelSelectionState && !guide)) return;
  // Right-to-left, the countdown and its label swap sides.
  const bool arabic = ShellHooks::chosenLanguage && ShellHooks::chosenLanguage() == Languages::kArabic;
  PlaceAcross(starterPackTimer, arabic ? starterPackTimerPosArabic : starterPackTimerPos);
  PlaceAcross(starterPackTimerText, arabic ? starterPackTimerTextPosArabic : starterPackTimerTextPos);
  // The earlier countdown is stopped first, so repeated calls do not leave several running.
  StopRoutineIn(starterPackTimerCoroutine);
  starterPackTimerCoroutine = StartRoutine(RunStarterPackTimer());
}

// Once a second of game time, until the panel goes; past the three days it counts below zero.
platform::Routine MenuSystem::RunStarterPackTimer() {
  for (;;) {
    if (starterPackTimer && ShellHooks::starterPackSecondsLeft) {
      const platform::TimeSpan left = platform::TimeSpan::FromSeconds(ShellHooks::starterPackSecondsLeft());
      // Seconds are dropped: 183900 s left shows as "2d:3h:5m".
      starterPackTimer->text = fmt::format("{}d:{}h:{}m", left.Days(), left.Hours(), left.Minutes());
    }
    co_await platform::Seconds(1);
  }
}

void MenuSystem::DisableStarterPack() {
  // The countdown loop has no end of its own, so it has to be stopped here.
  StopRoutineIn(starterPackTimerCoroutine);
  SetShownWithParent(starterPack, false);
  if (ShellHooks::starterPackClosed) ShellHooks::starterPackClosed();
}

void MenuSystem::SoundCheck() {
  const bool music = Global::isBGMusicOn.Get();
  const bool effects = Global::isSfxOn.Get();
  // The pause covers all sound, so it is lifted if either kind is on, and the mutes below then
  // silence the other. With both off the pause is left as it is.
  if (music || effects) platform::Services::Audio().PauseAll(false);
  SoundLink::SetMusicMuted(!music);
  SoundLink::SetSfxMuted(!effects);
  if (ShellHooks::soundMarks) ShellHooks::soundMarks(node(), music, effects);
}

float MenuSystem::DeviceDiagonalSizeInInches() {
  // The engine does not report the screen's density; desktops are taken at the common 96 dots per inch.
  constexpr float kAssumedDpi = 96;
  glm::vec2 pixels = platform::Camera::ScreenSize();
  // At 1920 x 1080 this gives 20 by 11.25 inches, a diagonal of about 22.9.
  return std::sqrt(std::pow(pixels.x / kAssumedDpi, 2.f) + std::pow(pixels.y / kAssumedDpi, 2.f));
}

void MenuSystem::ChangeCanvasScale(platform::UiCanvas& scaler) {
  glm::vec2 screen = platform::Camera::ScreenSize();
  if (screen.y <= 0) return;
  // The text is searched, not the number: 1.25 qualifies through its "2", while 1.77 does not and
  // keeps the match set in the scene.
  const std::string ratio = RatioKey(screen.x / screen.y);
  // "2.16" (19.5:9) holds a "2" as well, so any ratio whose text starts with a 2 somewhere in it qualifies.
  if (ratio.find(RatioKey(2.f)) != std::string::npos || ratio.find(RatioKey(2.1666667f)) != std::string::npos) {
    scaler.matchWidthOrHeight = std::max(0.35f, MatchKeepingHeight(screen, scaler.referenceResolution));
  }
}

float MenuSystem::MatchKeepingHeight(glm::vec2 screen, glm::vec2 reference) {
  // Matching more by width enlarges the windows on a wide screen, which leaves fewer units of height;
  // the tallest (the goals window, 570 units dropped 60 below the middle) needs 690 of them.
  constexpr float kLeastHeight = 700;
  if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 0;
  const float byWidth = std::log2(screen.x / reference.x), byHeight = std::log2(screen.y / reference.y);
  const float largest = std::log2(screen.y / kLeastHeight);  // the largest scale that keeps the height
  // Either matching by width already leaves 700 units, or matching by height would not make the
  // scale smaller. The second test also keeps the divisor below above zero.
  if (byWidth <= largest || byWidth <= byHeight) return 0;
  // The match blends the two logarithms, so this is the share of height at which the scale equals
  // the largest allowed. For a 2560 x 1080 screen and a 1280 x 720 reference they are 1 and 0.585,
  // the limit is 0.626, and the result is about 0.90. With a reference lower than 700 units the
  // share would pass 1, hence the clamp.
  return std::clamp((byWidth - largest) / (byWidth - byHeight), 0.f, 1.f);
}

void MenuSystem::StopRoutineIn(platform::RoutineId& id) {
  if (id) StopRoutine(id);
  // Clears the caller's own field, so a second stop does nothing.
  id = {};
}

}  // namespace kalvette
