/*
 * Works out which mode a level is in from global flags and answers mode-dependent questions from
 * that single value. Current reads the flags into a small PlayMode object, and its methods then
 * switch on the stored kind, so a PlayMode kept across a flag change goes on answering for the old
 * mode. Calls that concern both chef events go through WithChefEvent, which picks the controller
 * and passes its popup handler along. Methods that need differently named members of the two
 * controllers branch by hand. Progress, likes and the result-shown flags live in shared globals,
 * and StartEventLevel has to reset the per-level ones before play.
 */
#include "level/play_mode.h"

#include "events/quillo_event_master.h"
#include "events/seasonal_event_manager.h"
#include "events/super_chef_master.h"
#include "level/game_manager.h"
#include "level/level_result_state.h"
#include "startup/level_data.h"
#include "startup/server_data_handler.h"
#include "state/global_tables.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_events.h"

namespace kalvette {

namespace {

bool InCity(int city) { return city >= 0 && city < Global::totalNumberOfCities; }

// The series' levels, chosen through its badge; its last level's result stays in the mode after the
// win has paid and closed the series, until the reward's popup is collected.
bool SeasonalChosen() {
  // The badge flag must be exactly 1. It is not enough alone: the series must also be running, or
  // be completed with its last result still held.
  if (SeasonalEventManager::IsSeasonalEventClicked != 1) return false;
  return SeasonalEventManager::isSeasonalEventRunning || Global::isSeasonalEventCompleted.Get();
}

// An out-of-range cityID yields 0 instead of indexing past the table. Callers multiply by this
// value, so the city offset then vanishes and the plain level number is left.
int CityEntry(const Global::PerCity& table) { return InCity(Global::cityID) ? table[Global::cityID] : 0; }

// Both chef events run the same popups; each mode reaches its own controller.
template <typename Act>
bool WithChefEvent(PlayModeKind kind, Act act) {
  // The return value tells whether the kind is a chef event, not whether act ran. With no
  // controller instance act is skipped and the result is still true, so callers that need an
  // answer preset a local that act may overwrite. The two controllers are unrelated types here,
  // hence the generic lambdas: act must compile against both.
  if (kind == PlayModeKind::kChefChallenge) {
    if (SuperChefMaster* chef = SuperChefMaster::Instance()) act(chef->superChefUIHandler, *chef);
    return true;
  }
  if (kind == PlayModeKind::kCelebrityChef) {
    if (QuilloEventMaster* quillo = QuilloEventMaster::Instance()) act(quillo->quilloEventUIHandler, *quillo);
    return true;
  }
  return false;
}

}  // namespace

// The order decides when several flags are set at once. A chef event wins over a seasonal badge
// that is still marked as clicked, and the seasonal series wins over the weekly challenge. The
// street is what remains.
PlayMode PlayMode::Current() {
  if (Global::isSuperChefGameMode) return PlayMode(PlayModeKind::kChefChallenge);
  if (Global::isQuilloEventGameMode) return PlayMode(PlayModeKind::kCelebrityChef);
  if (SeasonalChosen()) return PlayMode(PlayModeKind::kSeasonal);
  if (GameManager::WeeklyChallenge()) return PlayMode(PlayModeKind::kChallenge);
  return PlayMode(PlayModeKind::kCity);
}

void PlayMode::Enter(PlayModeKind kind) {
  // Both flags are written on every call, so at most one is true afterwards and entering one chef
  // event ends the other.
  Global::isSuperChefGameMode = kind == PlayModeKind::kChefChallenge;
  Global::isQuilloEventGameMode = kind == PlayModeKind::kCelebrityChef;
}

int PlayMode::BurnTime() const {
  switch (kind_) {
    case PlayModeKind::kChefChallenge:
      return Global::superChefModeBurnTime;
    case PlayModeKind::kCelebrityChef:
      return Global::quilloEventModeBurnTime;
    default:
      return Global::normalModeBurnTime;
  }
}

int PlayMode::EventCookingTime() const {
  switch (kind_) {
    case PlayModeKind::kChefChallenge:
      return Global::superChefModeCookingTime;
    case PlayModeKind::kCelebrityChef:
      return Global::quilloEventModeCookingTime;
    default:
      return 0;
  }
}

// The chef test comes first, then tickets. The seasonal series, for example, is no chef event but
// has tickets, so it gives kTicket, while a plain street level falls through to kStars. Exit
// follows the same order.
CoinsGo PlayMode::Coins() const {
  if (IsChefEvent()) return CoinsGo::kLikes;
  return Tickets() ? CoinsGo::kTicket : CoinsGo::kStars;
}

ResultExit PlayMode::Exit() const {
  if (IsChefEvent()) return ResultExit::kEventScreen;
  return Tickets() ? ResultExit::kSeries : ResultExit::kStreet;
}

std::string_view PlayMode::LevelFile() const {
  switch (kind_) {
    case PlayModeKind::kChefChallenge:
      return level_files::kChefChallenge;
    case PlayModeKind::kCelebrityChef:
      return level_files::kRecipeBook;
    case PlayModeKind::kSeasonal:
      return level_files::kSeasonal;
    case PlayModeKind::kChallenge:
      return level_files::kChallenge;
    // The street case leaves the switch for the shared return below. Without a default label,
    // compilers can warn when a new kind is not handled.
    case PlayModeKind::kCity:
      break;
  }
  return CityLevelFileName();
}

int PlayMode::LevelRecord() const {
  switch (kind_) {
    case PlayModeKind::kChefChallenge:
      return Global::superChefLevelNo.Get();
    case PlayModeKind::kCelebrityChef:
      return Global::QuilloEventLevelNo.Get();
    case PlayModeKind::kSeasonal:
      return Global::seasonalEventLevelNo;
    case PlayModeKind::kChallenge:
      // Records of all cities lie in one run, offset by city. With 10 challenge levels per city,
      // level 3 of city 2 reads record 3 + 2 * 10 = 23. The formula relies on each city having the
      // same count, since the current city's own entry is the multiplier.
      return Global::challangeLevelNumber + Global::cityID * CityEntry(Global::totalChallengeLevelsPerCity);
    case PlayModeKind::kCity:
      break;
  }
  // Only street levels reach this check. An open demo level reads record 0 whatever the level
  // number and city are.
  if (ServerDataHandler::OpenDemoLevel()) return 0;
  return Global::levelNumber + Global::cityID * CityEntry(Global::totalLevelsPerCity);
}

int PlayMode::LevelShown() const {
  switch (kind_) {
    case PlayModeKind::kChefChallenge:
    case PlayModeKind::kCelebrityChef:
    case PlayModeKind::kSeasonal:
      // These modes have no city offset, so the record number doubles as the shown number.
      return LevelRecord();
    case PlayModeKind::kChallenge:
      // Shown without the city offset: the level at record 23 in the example above appears as 3.
      return Global::challangeLevelNumber;
    case PlayModeKind::kCity:
      break;
  }
  return Global::levelNumber;
}

bool PlayMode::AskBeforeRestart() const {
  return WithChefEvent(kind_, [](auto& popups, auto&) { popups.SetLevelRestartPopUp(); });
}

bool PlayMode::AskBeforeLeaving() const {
  return WithChefEvent(kind_, [](auto& popups, auto&) { popups.SetGotoMainMenuPopUp(); });
}

bool PlayMode::CloseRestartOrQuitPopUp() const {
  // Stays false outside the chef events and when the controller is absent.
  bool closed = false;
  WithChefEvent(kind_, [&closed](auto& popups, auto&) { closed = popups.CloseRestartOrQuitPopUp(); });
  return closed;
}

bool PlayMode::PastryButtonWorks() const {
  bool works = false;
  WithChefEvent(kind_, [&works](auto& popups, auto&) { works = popups.boosters.tastryPartyClickable; });
  return works;
}

void PlayMode::CustomerLeftWithoutLike() const {
  WithChefEvent(kind_, [](auto&, auto& master) { master.onCustomerMovedWithoutGivingLikes(); });
}

bool PlayMode::AllowsResume() const {
  // Starts as true, unlike the other queries, so a street level or an absent controller never
  // holds the pause screen back.
  bool allows = true;
  WithChefEvent(kind_, [&allows](auto&, auto& master) { allows = master.shoudShowPause; });
  return allows;
}

bool PlayMode::ExtraLifeOfferShown() const {
  bool shown = false;
  WithChefEvent(kind_, [&shown](auto& popups, auto&) {
    // The popup's node may be gone, so it is checked before being asked whether it is active.
    const platform::Node* offer = popups.ExtraLifePopUp().Get();
    shown = offer && offer->ActiveInHierarchy();
  });
  return shown;
}

void PlayMode::ReleaseLauncherTap() const {
  WithChefEvent(kind_, [](auto& popups, auto&) { popups.tapped = false; });
}

void PlayMode::StartEventLevel() const {
  // The event's result shows once a level: a new level may show it again, however the last one was left.
  LevelResultState::allowSuperChefResultScreen = LevelResultState::allowQuilloEventResultScreen = false;
  // The two result flags above are cleared in any mode. The rest runs only for the chef event
  // being played, and its like count is zeroed even when no controller exists.
  if (Is(PlayModeKind::kChefChallenge)) {
    Global::SuperChefLikesCollectedInLevel = 0;
    if (SuperChefMaster* chef = SuperChefMaster::Instance()) {
      chef->ResetStrikeSystem();
      chef->superChefUIHandler.isSuperChefFailed = false;
      // The boosters take the controller's values first, then LevelStarted runs on them.
      chef->superChefUIHandler.boosters.TakeValues(chef->values);
      chef->superChefUIHandler.boosters.LevelStarted();
    }
  } else if (Is(PlayModeKind::kCelebrityChef)) {
    Global::quilloEventLikesCollectedInLevel = 0;
    if (QuilloEventMaster* quillo = QuilloEventMaster::Instance()) {
      quillo->ResetStrikeSystem();
      quillo->quilloEventUIHandler.isquilloEventFailed = false;
      quillo->quilloEventUIHandler.boosters.TakeValues(quillo->values);
      quillo->quilloEventUIHandler.boosters.LevelStarted();
    }
  }
}

void PlayMode::EventClock(const std::string& text) const {
  WithChefEvent(kind_, [&text](auto& popups, auto&) { popups.boosters.UpdateTimeInHUD(text); });
}

void PlayMode::PastryButtonsWork() {
  // Goes to both controllers directly, without looking at the current mode.
  if (SuperChefMaster* chef = SuperChefMaster::Instance())
    chef->superChefUIHandler.boosters.tastryPartyClickable = true;
  if (QuilloEventMaster* quillo = QuilloEventMaster::Instance())
    quillo->quilloEventUIHandler.boosters.tastryPartyClickable = true;
}

int PlayMode::EventLives(PlayMode mode) {
  // Any mode other than the chef challenge reads the celebrity-chef controller, so ask only for a
  // chef event. An absent controller gives 0.
  if (mode.Is(PlayModeKind::kChefChallenge)) {
    SuperChefMaster* chef = SuperChefMaster::Instance();
    return chef ? chef->iTotalLivesForSuperChef : 0;
  }
  QuilloEventMaster* quillo = QuilloEventMaster::Instance();
  return quillo ? quillo->iTotalLivesForQuilloEvent : 0;
}

void PlayMode::KitchenTouched() const {
  WithChefEvent(kind_, [](auto& popups, auto&) { popups.boosters.DisableTastryPartyBuyPopUp(); });
}

void PlayMode::PatienceLow() const {
  WithChefEvent(kind_, [](auto& popups, auto&) { popups.boosters.PlayTastryPastryAnimation(true); });
}

void PlayMode::ShowEventResult() const {
  // Despite its name, the flag being true means the result was already shown, and further calls do
  // nothing until it is cleared.
  if (Is(PlayModeKind::kChefChallenge) && !LevelResultState::allowSuperChefResultScreen) {
    if (SuperChefMaster* chef = SuperChefMaster::Instance()) {
      // Set before the screen opens, so a call made from within it cannot open it twice. It is set
      // only when a controller exists; otherwise a later call can still show the result.
      LevelResultState::allowSuperChefResultScreen = true;
      chef->superChefUIHandler.ShowLevelResultScreen(false);
    }
  } else if (Is(PlayModeKind::kCelebrityChef) && !LevelResultState::allowQuilloEventResultScreen) {
    if (QuilloEventMaster* quillo = QuilloEventMaster::Instance()) {
      LevelResultState::allowQuilloEventResultScreen = true;
      quillo->quilloEventUIHandler.ShowLevelResultScreen(false);
    }
  }
}

void PlayMode::CustomerGaveLikes() const {
  if (Is(PlayModeKind::kChefChallenge)) {
    if (SuperChefMaster* chef = SuperChefMaster::Instance())
      chef->IncreaseLikeForFoodItemsServed(Global::likesGivenByCustomerInSuperChefMode);
  } else if (Is(PlayModeKind::kCelebrityChef)) {
    if (QuilloEventMaster* quillo = QuilloEventMaster::Instance())
      quillo->IncreaseLikeForFoodItemsServedQuillo(Global::likesGivenByCustomerInQuilloEvent);
  }
}

void PlayMode::DishThrown() const {
  if (Is(PlayModeKind::kChefChallenge)) {
    if (SuperChefMaster* chef = SuperChefMaster::Instance()) {
      chef->DecreaseLikeForFoodItemsThrown(1);
      // The likes are reduced whether or not the animator is still there; only the trigger is
      // skipped.
      if (platform::Animator* minus = chef->superChefUIHandler.inGame_minusLikesAnim.Get())
        minus->SetTrigger("MinusLikes");
    }
  } else if (Is(PlayModeKind::kCelebrityChef)) {
    if (QuilloEventMaster* quillo = QuilloEventMaster::Instance()) quillo->DecreaseLikeForFoodItemsThrownQuillo(1);
  }
}

void PlayMode::StreetLevelCleared() {
  // Each controller is told independently of the other, and one that does not exist is passed
  // over.
  if (SuperChefMaster* chef = SuperChefMaster::Instance()) chef->TicketsForClearedLevel();
  if (QuilloEventMaster* quillo = QuilloEventMaster::Instance()) quillo->TicketsForClearedLevel();
}

}  // namespace kalvette
