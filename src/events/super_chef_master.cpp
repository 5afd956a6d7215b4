/*
 * Takes the chef challenge from its opening check through a timed run to its payout and reset.
 * CheckForSuperChefEvent asks the gate, then either closes the run or goes on to obtain two
 * documents; once both are read, StartSuperChefEvent shows the icon and starts the countdown,
 * which closes the run through the same end popup. The download needs localCheck and serverCheck,
 * the start needs both file flags, and these four belong to the scene's controller. Likes,
 * tickets, dates and versions are kept in Global and carry over to the next scene.
 */
#include "events/super_chef_master.h"

#include <filesystem>

#include "analytics/analytics_manager.h"
#include "events/chef_event_countdown.h"
#include "events/chef_event_view.h"
#include "events/chef_event_wiring.h"
#include "events/event_popups.h"
#include "level/play_mode.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "save/ciphers.h"
#include "save/cloud_data_manager.h"
#include "services/download_manager.h"
#include "shell/back_key_overlays.h"
#include "shell/menu_system.h"
#include "startup/config_response.h"
#include "startup/session_handler.h"
#include "state/city_arrays.h"
#include "state/date_text.h"
#include "state/remote_switches.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_desserts.h"
#include "state/stored_events.h"
#include "state/stored_guides.h"
#include "state/vx_data.h"
#include "tutorial/on_boarding.h"

namespace kalvette {

namespace {

// The ninth level of the first street: the event opens to players who have cleared it.
constexpr std::size_t kOpeningLevel = 8;

bool OpeningLevelCleared() { return Global::starsAchievedPerLevel[kOpeningLevel] > 0; }

std::filesystem::path LocalPath(std::string_view file) { return VX_Data::GetMyPath() / file; }

// A kept document's text, or nothing when it is missing or does not decipher.
std::optional<std::string> ReadKept(std::string_view file) {
  auto bytes = platform::ReadFile(LocalPath(file));
  if (!bytes) return std::nullopt;
  std::string text = RijndaleEnc().Decrypt(*bytes, ConfigResponse::JsonEncryptionKey());
  if (text.empty()) return std::nullopt;
  return text;
}

// MinValue counts as no date, so callers can tell an unknown time from one that is long past.
bool Known(platform::DateTime when) { return when != platform::DateTime::MinValue(); }

}  // namespace

ChefChallengeState ChefChallengeStateNow() {
  ChefChallengeState s;
  s.now = SessionHandler::CurrentTimeFromServer();
  s.start = Global::ConvertDate(Global::superChefEventStartDateFromServer.Get());
  s.end = Global::ConvertDate(Global::superChefEventEndDateFromServer.Get());
  // ownEnd stays unset when no end is stored or the stored text gives no date.
  // CheckForSuperChefEvent takes an unset end as the sign that a run being opened needs a new one.
  if (auto own = Global::superChefEventEndDateForUser.Get(); own && !own->empty()) {
    const platform::DateTime date = Global::ConvertDate(*own);
    if (Known(date)) s.ownEnd = date;
  }
  s.running = Global::SuperChefEventRunningVersion.Get();
  s.announced = Global::superChefVersionFromServer.Get();
  s.ended = Global::SuperChefEventEndedVersion.Get();
  s.lastMilestoneCollected = Global::SuperChefMilestone3Collected.Get();
  return s;
}

// --- the controller ---

SuperChefMaster* SuperChefMaster::Instance() { return platform::Instance<SuperChefMaster>::Get(); }

void SuperChefMaster::Awake() {
  // The first controller keeps the slot; a second one does not replace it, and OnDestroy empties
  // the slot only for the controller that holds it.
  if (!platform::Instance<SuperChefMaster>::Get()) platform::Instance<SuperChefMaster>::Set(this);
  back_key::AddOverlay(*this, chef_view::kChefEventLayer, [this] { return superChefUIHandler.OnBackSuperChef(); });
}

void SuperChefMaster::OnDestroy() {
  if (platform::Instance<SuperChefMaster>::Get() == this) platform::Instance<SuperChefMaster>::Set(nullptr);
}

void SuperChefMaster::Start() {
  superChefUIHandler.master = this;
  WireBoosters(*this, superChefUIHandler, ChefChallengeBoosters(), superchefparticlehandler,
               &SuperChefUIHandler::superChefTicketBuyingPopUp);
  if (!Global::isSuperChefEnabledFromSwrve) superChefUIHandler.ShowIcon(false);
  // A level scene takes the variant's numbers from the kept document.
  if (SuperChefMaster* first = Instance()) first->ReadVarientData();
}

// The event level's HUD follows the likes and tickets as they change.
void SuperChefMaster::Update() {
  FollowEventHud(superChefUIHandler, PlayModeKind::kChefChallenge, Global::SuperChefLikesCollectedInLevel,
                 Global::SuperChefEventTicketsCollected.Get(), iLivesAvalaibleForSuperChefLevel);
}

// The ladder is built anew at each call from the milestones held now. Where the variant's
// thresholds matter, ReadVarientData has to run first; until then the defaults count.
ChefEventLadder SuperChefMaster::Ladder() const {
  return ChefEventLadder(ChefChallengeConfig(), {values.milestones.begin(), values.milestones.end()});
}

std::string SuperChefMaster::CountdownText(platform::TimeSpan left) { return ChefEventCountdown(left); }

void SuperChefMaster::Save() const {
  if (CloudDataManager* save = CloudDataManager::Instance()) save->SaveAllDataToCloud();
}

bool SuperChefMaster::IsSuperChefEventActive() {
  return Global::isSuperChefEnabledFromSwrve && OpeningLevelCleared() && ChefChallengeActive(ChefChallengeStateNow());
}

void SuperChefMaster::CheckForSuperChefEvent() {
  if (!Global::isSuperChefEnabledFromSwrve) {
    superChefUIHandler.ShowIcon(false);
    return;
  }
  if (OpeningLevelCleared()) localCheck = true;
  // Without a connection the gate is not asked, and DownloadFilesForSuperChef returns at its own
  // connection check, so a run is neither closed nor opened.
  if (MenuSystem::CheckInternetConnection()) {
    const ChefChallengeState state = ChefChallengeStateNow();
    switch (DecideChefChallenge(state)) {
      case ChefChallengeGate::kWait:
      case ChefChallengeGate::kAlreadyEnded:
        break;
      case ChefChallengeGate::kCloseReplaced:
      case ChefChallengeGate::kCloseWindowOver:
      case ChefChallengeGate::kCloseOwnEnd:
        ShowSuperChefEventEndPopUp();
        return;
      case ChefChallengeGate::kCloseCompleted:
        // The end popup builds its ladder from values, so the kept variant is read into them
        // first.
        ReadVarientData();
        ShowSuperChefEventEndPopUp();
        return;
      case ChefChallengeGate::kOpen:
        serverCheck = true;
        // The player's end is set once per run. Later checks find it stored and leave it alone, so
        // coming back to the map does not lengthen the run; ResetAllSuperChefVariables deletes it
        // for the next one.
        if (!state.ownEnd) Global::superChefEventEndDateForUser.Set(Global::DateText(ChefChallengeOwnEnd(state.now)));
        break;
    }
    // serverCheck may still be up from an earlier check, so an unknown server time or an announced
    // version that has already ended stops here, before the download.
    if (!Known(state.now) || state.announced == state.ended) return;
  }
  DownloadFilesForSuperChef();
}

void SuperChefMaster::DownloadFilesForSuperChef() {
  if (!MenuSystem::CheckInternetConnection() || !localCheck || !serverCheck) return;
  DownloadManager* downloads = DownloadManager::Instance();
  auto queue = [&](const std::string& path, std::string_view file, void (SuperChefMaster::*then)()) {
    if (!downloads) return;
    // The download can outlast the scene, so the callback holds a reference instead of the bare
    // pointer and does nothing once the controller is gone.
    platform::Ref<SuperChefMaster> self(this);
    downloads->DownloadDataWithURL(storageHost + path, LocalPath(file).string(), E_Download_FileType::Text,
                                   [self, then] {
                                     if (SuperChefMaster* master = self.Get()) (master->*then)();
                                   });
  };
  // Kept documents serve only the version already running, and a missing one is fetched by itself.
  // With version 7 announced and 7 running they are read from disk; with 6 running both are
  // fetched, even if files of the same names exist.
  if (Global::superChefVersionFromServer.Get() == Global::SuperChefEventRunningVersion.Get()) {
    if (std::filesystem::exists(LocalPath(kLevelFile)))
      ReadMileStoneData();
    else
      queue(filepath, kLevelFile, &SuperChefMaster::ReadMileStoneData);
    if (std::filesystem::exists(LocalPath(kVariantFile)))
      ReadVarientData();
    else
      queue(filepath2, kVariantFile, &SuperChefMaster::ReadVarientData);
    return;
  }
  queue(filepath, kLevelFile, &SuperChefMaster::ReadMileStoneData);
  queue(filepath2, kVariantFile, &SuperChefMaster::ReadVarientData);
}

void SuperChefMaster::ReadMileStoneData() {
  file1Downloaded = true;
  Global::levelDataForSuperChef = ReadKept(kLevelFile).value_or("");
  // Only this reader starts the wait, and the wait covers both flags, so the documents may arrive
  // in either order. Stopping the earlier wait keeps a repeated read from starting the event
  // twice.
  StopRoutine(waitForFiles_);
  waitForFiles_ = StartRoutine(CheckForFilesDownloaded());
}

platform::Routine SuperChefMaster::CheckForFilesDownloaded() {
  while (!file1Downloaded) co_await platform::NextFrame();
  while (!file2Downloaded) co_await platform::NextFrame();
  StartSuperChefEvent();
}

void SuperChefMaster::ReadVarientData() {
  // When this returns early file2Downloaded is not raised, so a waiting CheckForFilesDownloaded
  // goes on waiting.
  if (!MenuSystem::instance() || !std::filesystem::exists(LocalPath(kVariantFile))) return;
  // The flag tells that the document was there, not that it could be read: with unreadable text
  // the event still starts, on the values held before.
  file2Downloaded = true;
  Global::superChefEventVarientData = ReadKept(kVariantFile).value_or("");
  if (Global::superChefEventVarientData->empty()) return;  // the values read before stay
  ReadChefChallengeVariant(*Global::superChefEventVarientData, enum_PlayerSuperchefVarient, values);
  ticketsCostForPlaying = values.ticketCost;
  iTotalLivesForSuperChef = values.maxStrike;
  // values goes away with this scene's controller, so numbers needed beyond it are copied to
  // Global.
  Global::likesGivenByCustomerInSuperChefMode = values.likesPerCustomer;
  Global::noBurnCostSuperChefMode = values.noBurnCost;
  Global::ticketsEarnedPlayingNormalLevels = values.ticketsPerNormalLevel;
  Global::superChefCityIDFromServer.Set(values.city);
  superChefTicketsBuying.TakeValues(values);
}

void SuperChefMaster::StartSuperChefEvent() {
  // A call that comes before both documents are read goes back to the gate, whose download path
  // leads here again.
  if (!file1Downloaded || !file2Downloaded) {
    CheckForSuperChefEvent();
    return;
  }
  ChefEventLadder ladder = Ladder();
  // Reaching the total exactly is enough: with a total of 600, 600 likes close the run instead of
  // opening it again.
  if (Global::SuperChefEventLikesCollected.Get() >= ladder.Total()) {
    ShowSuperChefEventEndPopUp();
    return;
  }
  if (Global::SuperChefBoardingDone.Get()) {
    superChefUIHandler.ShowIcon(true);
    // The main popup opens by itself once a run of the game, over the city map, while a milestone is still to win.
    MenuSystem* menu = MenuSystem::instance();
    if (!SuperChefEventAutoPopup && !Global::SuperChefEventEndedForCheck.Get() && menu &&
        menu->CurrentStateID() == StateID::CitySelectionState && !ladder.Collected(3) &&
        Global::isSuperChefEnabledFromSwrve) {
      // Raised before the popup opens, so a second start during the wait does not queue another;
      // OpenMainPopupWhenMapClear lowers it if the map is left first.
      SuperChefEventAutoPopup = true;
      StopRoutine(autoPopup_);
      if (CityMapFreeForPopup()) {
        superChefUIHandler.TapOnGetStart();
      } else {
        autoPopup_ = StartRoutine(OpenMainPopupWhenMapClear());
      }
    }
  } else {
    StartSuperChefOnBoarding();
  }
  // From here the announced version counts as the running one, so the next check reads the kept
  // documents instead of fetching them.
  Global::SuperChefEventRunningVersion.Set(Global::superChefVersionFromServer.Get());
  Global::SuperChefEventEndedForCheck.Set(false);
  const int running = ladder.Running();
  // Running() counts from 1 and the enum from 0, so milestone 2 becomes Milestone_2 with the value
  // 1. A result above 3 leaves the enum as it was.
  if (running <= 3) e_superChef_MilestoneRunning = static_cast<superChef_MilestoneRunning>(running - 1);
  StartTimer();
  Save();
}

// The files may come in while another popup stands on the map: the main popup waits for it to close.
platform::Routine SuperChefMaster::OpenMainPopupWhenMapClear() {
  co_await platform::Until([] {
    MenuSystem* menu = MenuSystem::instance();
    return CityMapFreeForPopup() || !menu || menu->CurrentStateID() != StateID::CitySelectionState;
  });
  // The wait is over, so the handle is emptied and a later StopRoutine does not aim at a finished
  // routine.
  autoPopup_ = {};
  // The wait also ends when the menu is gone or shows another screen, so the map is checked again
  // to tell which case it was.
  if (CityMapFreeForPopup()) {
    superChefUIHandler.TapOnGetStart();
  } else {
    SuperChefEventAutoPopup = false;  // the map was left first: its next visit opens it
  }
}

void SuperChefMaster::StartSuperChefOnBoarding() {
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::superchef_ftue_start);
  superChefUIHandler.ShowIcon(true);
  // The guide points at the event's icon; its tap ends the lesson and opens the event's info.
  // Another lesson under way is not cut short: the event comes round again at its next check.
  OnBoarding* guide = OnBoarding::Instance();
  if (guide && guide->currentBoardingID == defaultID) guide->DisplayInGameOnBoarding(superChefIntro);
}

void SuperChefMaster::StartTimer() {
  // StartSuperChefEvent can run more than once in a scene; stopping the old routine leaves one
  // countdown.
  StopRoutine(timer_);
  timer_ = StartRoutine(SuperChefTimer());
}

platform::Routine SuperChefMaster::SuperChefTimer() {
  // The connection is checked once, at the start: without it there is no countdown until
  // StartTimer is called again.
  if (!MenuSystem::CheckInternetConnection()) co_return;
  for (;;) {
    // Read afresh each second, so the countdown follows the server's clock and the stored end.
    // While one of the dates is unknown, the turn is skipped and tried again a second later.
    const ChefChallengeState state = ChefChallengeStateNow();
    if (Known(state.now) && Known(state.end) && state.ownEnd) {
      eventRunning = true;
      remaingTime = *state.ownEnd - state.now;
      timeRemainingSmall = CountdownText(remaingTime);
      superChefUIHandler.ShowTimer(timeRemainingSmall);
      // Less than a whole second closes the run: an end at 12:00:00.0 read at 11:59:59.5 leaves
      // 0.5. A negative rest, from an end already past, closes it too.
      if (remaingTime.TotalSeconds() < 1) {
        eventRunning = false;
        // This call stops timer_, which is the routine running now, so nothing but the return may
        // follow it.
        ShowSuperChefEventEndPopUp();
        co_return;
      }
    }
    co_await platform::RealSeconds(1);
  }
}

void SuperChefMaster::ShowSuperChefEventEndPopUp() {
  eventRunning = false;
  StopRoutine(timer_);
  // A run that ends early still pays what its likes reached, before the end is shown.
  ChefEventLadder ladder = Ladder();
  ladder.SettleReached([this](int) { superChefUIHandler.ShowMilestoneGems(); });
  // The run's likes and gems are taken here because ResetAllSuperChefVariables, called last, sets
  // the stored likes to 0; the popup gets them as plain numbers.
  const ChefEventLadder::Ended ended = ladder.EndRun();
  superChefUIHandler.ShowIcon(false);
  superChefUIHandler.ShowEndPopUp(ended.likes, ended.gems);
  ResetAllSuperChefVariables();
}

void SuperChefMaster::ResetAllSuperChefVariables() {
  for (const Stored<Flag>* flag : ChefChallengeConfig().collected) flag->Set(false);
  // With the key gone ownEnd is unset, so the next opening gives the player a full run instead of
  // the old end date.
  DeleteStoredKey(Global::superChefEventEndDateForUser.Key());
  Global::SuperChefEventLikesCollected.Set(0);
  // A new run begins with 100 tickets and 3 pastries whatever was left, so unspent or bought
  // tickets do not carry over.
  Global::SuperChefEventTicketsCollected.Set(100);
  Global::SuperChefTastyPastryCount.Set(3);
  e_superChef_MilestoneRunning = superChef_MilestoneRunning::Milestone_1;
  Save();
}

void SuperChefMaster::CheckForReward() {
  ChefEventLadder ladder = Ladder();
  // Saves only when a milestone was paid, so a call that finds nothing due causes no cloud save.
  if (ladder.SettleReached([this](int) { superChefUIHandler.ShowMilestoneGems(); }) > 0) Save();
  const int running = ladder.Running();
  if (running <= 3) e_superChef_MilestoneRunning = static_cast<superChef_MilestoneRunning>(running - 1);
}

void SuperChefMaster::GuardPause() {
  shoudShowPause = false;
  StartRoutine(ResetVariableToShowPause());
}

platform::Routine SuperChefMaster::ResetVariableToShowPause() {
  // The pause flag stays down for 0.2 seconds and is then raised here, with no further call needed
  // from whoever closed the popup.
  co_await platform::RealSeconds(0.2);
  shoudShowPause = true;
}

void SuperChefMaster::IncreaseLikeForFoodItemsServed(int count) {
  // The sum stops at the integer's limit instead of wrapping to a negative count. These are the
  // level's own likes, held apart from the run's stored SuperChefEventLikesCollected.
  Global::SuperChefLikesCollectedInLevel = SaturatingAdd(Global::SuperChefLikesCollectedInLevel, count);
}

void SuperChefMaster::DecreaseLikeForFoodItemsThrown(int count) {
  // The count does not go below zero: with 2 likes and a loss of 5, max(0, -3) leaves 0.
  if (Global::SuperChefLikesCollectedInLevel > 0)
    Global::SuperChefLikesCollectedInLevel = std::max(0, Global::SuperChefLikesCollectedInLevel - count);
}

void SuperChefMaster::IncreaseTicketsForLevelsCleared(int count) {
  Global::SuperChefEventTicketsCollected.Set(SaturatingAdd(Global::SuperChefEventTicketsCollected.Get(), count));
}

void SuperChefMaster::TicketsForClearedLevel() {
  if (!IsSuperChefEventActive()) return;
  // The amount is the variant's ticketsPerNormalLevel as ReadVarientData last copied it to Global,
  // so it does not depend on this controller having read the document itself.
  IncreaseTicketsForLevelsCleared(Global::ticketsEarnedPlayingNormalLevels);
  superChefUIHandler.ShowNormalLevelTicketPopUp();
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::superchef_tickets_earned);
}

void SuperChefMaster::ResetStrikeSystem() {
  // The full number of lives is iTotalLivesForSuperChef, which ReadVarientData takes from the
  // variant's maxStrike; before a read it is 10.
  RefillLives(superChefUIHandler, iLivesAvalaibleForSuperChefLevel, m_bIsExtraLifePopUpSeen, iTotalLivesForSuperChef);
}

void SuperChefMaster::RefillStrikeSystemAfterPurchase(int lives) {
  AddLives(superChefUIHandler, iLivesAvalaibleForSuperChefLevel, lives);
}

void SuperChefMaster::onCustomerMovedWithoutGivingLikes() {
  LoseLife(superChefUIHandler, iLivesAvalaibleForSuperChefLevel, m_bIsExtraLifePopUpSeen);
}

}  // namespace kalvette
