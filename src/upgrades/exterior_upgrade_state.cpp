/*
 * Runs the street's exterior shop as one state of the menu system: entering it starts the install
 * timers and draws the items, and the click handlers select, buy, finish or leave. They share the
 * selected index, -1 for none, which spending and the info popup act on. Drawing is left to
 * callbacks, each skipped when unset. During a guide step, selecting and spending must pass the
 * lessons' own checks, and a tour of the street blocks selecting, buying and leaving until it
 * ends. Both ways of spending finish in Answer, which plays the sound, reports a shortage and
 * redraws.
 */
#include "upgrades/exterior_upgrade_state.h"

#include <utility>

#include "analytics/analytics_manager.h"
#include "events/star_collect_event_system.h"
#include "map/city_selection_state.h"
#include "offers/dated_offers.h"
#include "offers/persistent_starter_pack_system.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "platform/tween_presets.h"
#include "platform/world.h"
#include "shell/localization.h"
#include "shell/menu_system.h"
#include "shell/menu_system_link_sound.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_state.h"
#include "shell/widgets/nodes.h"
#include "state/analytics_context.h"
#include "state/global_tables.h"
#include "state/run_context.h"
#include "state/stored_counters.h"
#include "state/stored_guides.h"
#include "state/stored_progress.h"
#include "state/stored_session.h"
#include "title/main_menu_state.h"
#include "title/owed_level_up.h"
#include "tutorial/first_screen_lessons.h"
#include "tutorial/on_boarding.h"

namespace kalvette {

namespace {

// A level-up holds the screen's buttons only while its popup is in view.
bool LevelUpPending() { return Global::isPlayerLevelUp.Get() && LevelUpOnShow(); }

// A city outside the table has 0 items, so the callers' range checks then reject every index and
// the timer loop does nothing.
int ItemCount(int city) {
  if (city < 0 || city >= static_cast<int>(UpgradeManager::exteriorUpgradePerCity.size())) return 0;
  return static_cast<int>(
      UpgradeManager::exteriorUpgradePerCity[static_cast<std::size_t>(city)].interiorUpgrade.size());
}

}  // namespace

ExteriorUpgradeState* ExteriorUpgradeState::instance() { return platform::Instance<ExteriorUpgradeState>::Get(); }

void ExteriorUpgradeState::Open() {
  if (MenuSystem* menu = MenuSystem::instance()) menu->changeState(StateID::ExteriorUpgradeState, true);
}

// Counts afresh from the upgrade tables instead of adding to the stored total, so it can run after
// any install without counting twice. An item at level 3 still adds one.
void ExteriorUpgradeState::CheckForSpeakersUnlocked() {
  int owned = 0;
  // An empty table makes this -1, and the loop below never starts.
  const int last =
      std::min(Global::totalCitiesImplemented, static_cast<int>(UpgradeManager::exteriorUpgradePerCity.size()) - 1);
  for (int city = 0; city <= last; ++city) {
    for (const InteriorUpgrade& row :
         UpgradeManager::exteriorUpgradePerCity[static_cast<std::size_t>(city)].interiorUpgrade) {
      const bool speaker = row.name == "speakers" || row.name == "beatBox" || row.name == "boomBox";
      if (speaker && row.upgradeLevel >= 1) ++owned;
    }
  }
  Global::totalNooFSpeakersOwned.Set(owned);
}

void ExteriorUpgradeState::Awake() {
  stateID = StateID::ExteriorUpgradeState;
  platform::Instance<ExteriorUpgradeState>::Set(this);  // the scene being loaded is the one that counts
  SetEnabled(false);
  CheckForSpeakersUnlocked();
  // Items are numbered within their city, so the city is compared first: item 2 of another street
  // must not be drawn as item 2 of this one.
  UpgradeManager::installTicked.Add(*this, [this](int city, int item, const InstallState& state) {
    if (city == Global::cityID && ticked) ticked(item, state);
  });
  UpgradeManager::installDone.Add(*this, [this](int city, int item, bool) {
    if (city != Global::cityID) return;
    lessons::ExteriorFinishedNow();  // an item that arrives by itself needs no finishing
    CheckForSpeakersUnlocked();
    if (installed) installed(item);
    if (redraw) redraw();
    if (InfoShown()) UpdateItemInfo();
  });
}

// The selection outlives a visit and is checked again here, since the city may have changed. The
// timers are started before the first redraw, and the lesson hears of the opening only once the
// screen is shown and drawn.
void ExteriorUpgradeState::OnEnter() {
  SetEnabled(true);
  SoundLink::PlayBGSound(SoundState::BG_MUSIC_MAIN);
  Global::LatestPlayedCityID.Set(Global::cityID);
  static constexpr std::pair<StateID, const char*> kOrigins[] = {{StateID::UpgradeMenuState, "KitchenUpgradeScreen"},
                                                                 {StateID::LevelSelectionState, "LevelSelectionScreen"},
                                                                 {StateID::CitySelectionState, "CitySelectionScreen"}};
  // Entering from any other state leaves the earlier origin as it was.
  for (auto [id, origin] : kOrigins) {
    if (backID == id) Global::invokedFromState = origin;
  }
  // Installs that ran on while the game was closed are watched again (and finish if their time is up).
  UpgradeManager* watcher = UpgradeManager::instance();
  // A manager that only watches is not enough here, so the screen adds a full one to its own node.
  // It is kept in loader_, so that later visits reuse it instead of adding another.
  if (!watcher || watcher->watchOnly) {
    if (!loader_) loader_ = &node().AddComponent<UpgradeManager>();
    watcher = loader_.Get();
  }
  for (int i = 0; i < ItemCount(Global::cityID); ++i) watcher->StartTimer(Global::cityID, i);
  // Item 5 kept from a longer street is dropped in a street of four, while item 2 stays selected.
  if (itemSelected >= ItemCount(Global::cityID)) itemSelected = -1;
  if (exteriorUpgradeScreen) kit::ShowWithParent(*exteriorUpgradeScreen, true);
  // Prices mean nothing without the wallet: its bar shows here whatever road led in (a level's
  // screens hide it).
  if (CitySelectionState* map = CitySelectionState::instance(); map && map->menuHUD) {
    kit::ShowWithParent(*map->menuHUD, true);
  }
  if (MainMenuState* title = MainMenuState::instance()) title->UpdateTreasury();
  if (CitySelectionState::TakeUpgradeScreenFromMap(backID)) {
    Global::nextAction = "GoToExteriorUpgrades";
    AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::location_stat_screen_shown);
  }
  // The exchange marks the event as sent while testing it, so further entries stay silent as long
  // as the flag is true.
  if (!std::exchange(isExteriorScreenShownFired, true)) {
    AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::exterior_upgrade_screen_shown);
  }
  if (redraw) redraw();
  lessons::ExteriorScreenOpened();
  // Past its lesson the screen may arm the starter pack and open the star haul's run.
  if (!Global::isExteriorUpgradeOnBoardingDone.Get()) return;
  if (PersistentStarterPackSystem* pack = PersistentStarterPackSystem::instance()) pack->CheckPersistentOfferTrigger(1);
  if (StarCollectEventSystem* stars = StarCollectEventSystem::Instance()) stars->CheckTriggerCondition();
}

void ExteriorUpgradeState::OnExit() {
  // Stopping the routine skips the end of ScreenTour, so EndTour is called by hand; otherwise the
  // back key would stay disabled on other screens too.
  if (touring_) {
    StopAllRoutines();
    EndTour();
  }
  SetEnabled(false);
  SetShownWithParent(itemInfoPopUp, false);
  if (exteriorUpgradeScreen) kit::ShowWithParent(*exteriorUpgradeScreen, false);
}

// Each press undoes one layer: the lesson, an offer popup, the title's popup, the item info, the
// selection, and last the screen itself. The lesson is asked before isBackDisabled, so it gets the
// press even while back is disabled.
void ExteriorUpgradeState::OnBack() {
  if (TutorialStepRunning()) return lessons::BackDuringLesson();
  if (MenuSystem::isBackDisabled) return;
  // A holiday sale or dated offer opened over the screen closes first, as on the maps.
  if (dated_offers::CloseTopPopup()) return;
  MainMenuState* title = MainMenuState::instance();
  if (title && title->CloseTopPopup()) return;
  if (InfoShown()) return OnClickItemInfoClose();
  SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
  if (itemSelected != -1) {
    OnClickBackground();
    return;
  }
  if (MenuSystem* menu = MenuSystem::instance()) menu->changeState(StateID::LevelSelectionState, false);
}

void ExteriorUpgradeState::Update() {
  // The lesson's request is picked up here, a frame step later, rather than by a direct call from
  // the guide.
  if (lessons::TakeExteriorTour()) StartRoutine(ScreenTour());
  if (MenuSystem::BackPressed()) OnBack();
}

// Reports the view's place along the street as 0 to 1 on the way out and 1 to 0 on the way back,
// half of tourTime each. With a tourTime of 4, half a second into a leg gives 0.25 going out and
// 0.75 coming back. A tourTime of 0 skips both loops, so nothing is divided by zero.
platform::Routine ExteriorUpgradeState::ScreenTour() {
  touring_ = true;
  MenuSystem::isBackDisabled = true;
  const double leg = tourTime * 0.5;
  for (int way = 0; way < 2; ++way) {
    double t = 0;
    while (t < leg) {
      const auto along = static_cast<float>(t / leg);
      if (toured) toured(way == 0 ? along : 1 - along);
      co_await platform::NextFrame();
      t += platform::Time::deltaTime();
    }
  }
  EndTour();
  lessons::ExteriorTourEnded();
}

// Shared by a tour that ran to its end and one cut short by OnExit; only the first goes on to tell
// the lesson.
void ExteriorUpgradeState::EndTour() {
  touring_ = false;
  MenuSystem::isBackDisabled = false;
  // -1 lies outside the 0 to 1 range and so marks that no tour is running.
  if (toured) toured(-1);
}

// During a lesson only the item it allows can be chosen. The lesson is told last, when the
// selection is already set and drawn.
void ExteriorUpgradeState::OnClickItemSelect(int item) {
  if (touring_) return;
  if (LevelUpPending()) {
    SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP_DISABLE);
    return;
  }
  if ((TutorialStepRunning() && !lessons::ExteriorItemAllowed(item)) || item < 0 || item >= ItemCount(Global::cityID))
    return;
  itemSelected = item;
  if (redraw) redraw();
  lessons::ExteriorItemChosen(item);
}

// Closes the info popup along with the selection, because the popup describes the selected item.
void ExteriorUpgradeState::OnClickBackground() {
  itemSelected = -1;
  SetShownWithParent(itemInfoPopUp, false);
  if (redraw) redraw();
}

bool ExteriorUpgradeState::InfoShown() const { return itemInfoPopUp && itemInfoPopUp->ActiveInHierarchy(); }

void ExteriorUpgradeState::OnClickInfoButton() {
  if (LevelUpPending()) return SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP_DISABLE);
  if (TutorialStepRunning() || touring_ || itemSelected < 0) return;
  SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
  SetShownWithParent(itemInfoPopUp, true);
  if (platform::Node* panel = itemInfoPanel.Get()) {
    // A pop still running from an earlier opening would fight the new one over the scale, so it is
    // stopped before the panel shrinks to nothing. The new pop ignores the time scale and plays
    // even while the game is paused.
    platform::KillTweens(*panel);
    panel->SetLocalScale(glm::vec3(0, 0, 1));
    platform::ScaleTo(*panel, glm::vec3(1), kInfoPopInSeconds).SetEase(platform::Ease::kOutBack).SetUnscaled();
  }
  UpdateItemInfo();
}

// The progress and next-level values are worked out before fillItemInfo is called to show them.
// Also called after installs and purchases, so an open popup keeps up with the item.
void ExteriorUpgradeState::UpdateItemInfo() {
  if (itemSelected < 0 || itemSelected >= ItemCount(Global::cityID)) return;
  UpgradeManager::CalculateProgressForAll();
  UpgradeManager::CalculateNextUpgradeValue(itemSelected);
  if (fillItemInfo) fillItemInfo();
}

void ExteriorUpgradeState::OnClickItemInfoClose() {
  if (LevelUpPending()) return SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP_DISABLE);
  SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
  SetShownWithParent(itemInfoPopUp, false);
}

// Covers buying and finishing alike: just after a purchase, a second tap on the same item is
// ignored, even if it lands on the other button. Another item can be bought at once. A negative
// lastPurchaseAt_ means nothing has been bought yet.
bool ExteriorUpgradeState::Guarded() const {
  return itemSelected == lastPurchased_ && lastPurchaseAt_ >= 0 &&
         platform::Time::unscaledTime() - lastPurchaseAt_ < kPurchaseGuardSeconds;
}

// Only a completed spend starts the guard time, so a refused tap can be repeated straight away. A
// shortage adds its message and then falls through to share the refusal's sound. Every outcome
// ends in a redraw.
void ExteriorUpgradeState::Answer(Spend spend, SoundState done) {
  switch (spend) {
    case Spend::kDone:
      lastPurchaseAt_ = platform::Time::unscaledTime();
      lastPurchased_ = itemSelected;
      SoundLink::PlaySFX(done);
      if (MainMenuState* title = MainMenuState::instance()) {
        title->UpdateTreasury();
        // The stored flag is tested alone, not LevelUpPending, which would also want the popup to
        // be in view already.
        if (Global::isPlayerLevelUp.Get()) StartRoutine(title->ShowPlayerLevelUp());
      }
      break;
    case Spend::kNoCoins:
    case Spend::kNoGems:
      if (MainMenuState* title = MainMenuState::instance()) {
        title->xForLooping = 0;
        title->DisplayTextPopUp(true, Localization::Get(spend == Spend::kNoCoins ? "notEnoughCoins" : "notEnoughGems"),
                                true, 0);
        ShortOf(spend);
      }
      [[fallthrough]];
    case Spend::kRefused:
      SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP_DISABLE);
      break;
  }
  if (redraw) redraw();
  if (InfoShown()) UpdateItemInfo();
}

void ExteriorUpgradeState::OnClickBuyItem() {
  if (itemSelected < 0) {
    SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP_DISABLE);
    return;
  }
  if ((TutorialStepRunning() && !lessons::ExteriorBuyAllowed()) || touring_ || Guarded()) return;
  const Spend spend = BuyExteriorLevel(Global::cityID, itemSelected);
  // The lesson hears of a refused purchase too, unlike in OnClickInstantInstall, where only a paid
  // finish is reported.
  lessons::ExteriorItemBought(spend == Spend::kDone);
  Answer(spend, SoundState::SFX_EU_PUR_SUC);
}

void ExteriorUpgradeState::OnClickInstantInstall() {
  if (itemSelected < 0) {
    SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP_DISABLE);
    return;
  }
  if ((TutorialStepRunning() && !lessons::ExteriorFinishAllowed()) || Guarded()) return;
  const Spend spend = FinishExteriorNow(Global::cityID, itemSelected);
  if (spend == Spend::kDone) lessons::ExteriorFinishedNow();
  // The install ends at once: a plain tap, not the purchase's fanfare.
  Answer(spend, SoundState::SFX_BUTTON_TAP);
}

void ExteriorUpgradeState::OnClickNextButton() {
  if (TutorialStepRunning() || touring_) return;
  if (LevelUpPending()) {
    SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP_DISABLE);
    return;
  }
  itemSelected = -1;
  SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
  if (MenuSystem* menu = MenuSystem::instance()) menu->changeState(StateID::LevelSelectionState, false);
}

// Unlike OnClickNextButton, this leaves the selection in place, so coming back can find the same
// item chosen.
void ExteriorUpgradeState::OnClickKitchenButton() {
  if (TutorialStepRunning() || touring_) return;
  SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
  if (MenuSystem* menu = MenuSystem::instance()) menu->changeState(StateID::UpgradeMenuState, true);
}

// Remembers which currency ran out, 0 for coins and 1 for gems, until OnStoreClick opens the store
// with that number.
void ExteriorUpgradeState::ShortOf(Spend spend) {
  SetShown(storeOkButton, true);
  if (CitySelectionState* map = CitySelectionState::instance()) map->storeID = spend == Spend::kNoCoins ? 0 : 1;
}

// An owed level-up blocks the store even before its popup is in view. Without a map to hold the
// number, the store opens at 0, the coins.
void ExteriorUpgradeState::OnStoreClick() {
  if (Global::isPlayerLevelUp.Get()) return SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP_DISABLE);
  SetShown(storeOkButton, false);
  if (MainMenuState* title = MainMenuState::instance()) {
    title->isNotEnoughCurrencyPitch = true;
    title->DisplayTextPopUp(false, "", false, 0);
  }
  const CitySelectionState* map = CitySelectionState::instance();
  TitleLinks::OpenStore(map ? map->storeID : 0);
}

}  // namespace kalvette
