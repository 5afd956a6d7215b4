/*
 * Runs the star collection for one player, from the downloaded files through the countdown and
 * three gem milestones to the closing panel. A trigger check waits for a free screen, then
 * StartTimer starts or resumes a run and EventTimer ticks it once a second until time or
 * milestones run out. Stars enter through SetEventStarsCollected, which redraws the jars; the menu
 * jar's routine then looks for a reward to offer. Progress lives in stored values, while rewards,
 * targets and sprites are shared statics, so a run survives a restart but needs its files read
 * again.
 */
#include "events/star_collect_event_system.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "analytics/analytics_manager.h"
#include "analytics/swrve_manager.h"
#include "events/event_popups.h"
#include "events/quillo_event_master.h"
#include "events/seasonal_event_manager.h"
#include "events/star_collect_stored.h"
#include "events/star_collect_view.h"
#include "events/star_event_anim.h"
#include "events/super_chef_master.h"
#include "level/game_manager.h"
#include "level/generate_collectable_coins.h"
#include "level/player_experience.h"
#include "map/city_progress.h"
#include "map/city_selection_state.h"
#include "map/map_tables.h"
#include "offers/daily_reward_system.h"
#include "offers/persistent_starter_pack_system.h"
#include "offers/pitch_system.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/world.h"
#include "quests/daily_quest_ui_handler.h"
#include "save/cloud_data_manager.h"
#include "save/pending_feature_values.h"
#include "shell/localization.h"
#include "shell/main_menu_links.h"
#include "shell/menu_system.h"
#include "shell/sound_manager.h"
#include "shell/sound_state.h"
#include "shell/widgets/kit.h"
#include "startup/bundle_cache.h"
#include "startup/game_bundles.h"
#include "startup/session_handler.h"
#include "state/analytics_context.h"
#include "state/city_arrays.h"
#include "state/date_text.h"
#include "state/global_tables.h"
#include "state/remote_switches.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_events.h"
#include "state/stored_progress.h"
#include "state/stored_session.h"
#include "state/vx_data.h"
#include "title/main_menu_state.h"
#include "tutorial/on_boarding.h"

namespace kalvette {

namespace pending = save::pending;

// The instance the static methods reach for texts, ticks and art. It may be null, so they test it
// and still update the shared and stored values without it.
StarCollectEventSystem* StarCollectEventSystem::live_ = nullptr;

namespace {

constexpr double kSecondsPerDay = 86400;

bool Shown(const platform::Ref<platform::Node>& n) {
  const platform::Node* node = n.Get();
  return node && node->ActiveInHierarchy();
}
void Show(const platform::Ref<platform::Node>& n, bool show) {
  if (platform::Node* node = n.Get()) node->SetActive(show);
}
void ShowParent(const platform::Ref<platform::Node>& n, bool show) {
  if (platform::Node* node = n.Get()) kit::ShowWithParent(*node, show);
}
void SetText(const platform::Ref<platform::UiLabel>& l, const std::string& text) {
  if (platform::UiLabel* label = l.Get()) TitleLinks::Present(*label, text);
}
void SetFill(const platform::Ref<platform::UiImage>& i, float fill) {
  if (platform::UiImage* image = i.Get()) image->fillAmount = std::clamp(fill, 0.f, 1.f);
}
float FillOf(const platform::Ref<platform::UiImage>& i) {
  const platform::UiImage* image = i.Get();
  return image ? image->fillAmount : 0.f;
}
void Tap() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP);
}

StateID Screen() {
  MenuSystem* menu = MenuSystem::instance();
  return menu ? menu->CurrentStateID() : StateID::NullStateID;
}
bool SwitchOn() {
  const SwrveManager* live = SwrveManager::Existing();
  return live && live->IsStarCollectEventOn();
}
bool Online() { return MenuSystem::isOnlinePlayer && MenuSystem::CheckInternetConnection(); }
// Without a menu system the curtain counts as not hidden, so routines waiting on this keep
// waiting; a menu without a cloud object counts as hidden.
bool CurtainHidden() {
  MenuSystem* menu = MenuSystem::instance();
  if (!menu) return false;
  const platform::Node* cloud = menu->cloudObject.Get();
  return !cloud || !cloud->ActiveInHierarchy();
}

// Indexed from 0, like Target and the gem rewards, while ShowMileStoneReward and the analytics
// number count milestones from 1.
const std::array<const Stored<Flag>*, 3> kCollected = {
    &pending::Milestone1RewardCollected, &pending::Milestone2RewardCollected, &pending::Milestone3RewardCollected};
bool Claimed(int k) { return kCollected[static_cast<std::size_t>(k)]->Get(); }

int Target(int k) { return static_cast<int>(StarCollectEventSystem::starsRequired[static_cast<std::size_t>(k)]); }

// Two decimals, then trailing zeros and a bare point are cut: 2.5 becomes "2.50" and then "2.5",
// and 100 becomes "100.00" and then "100". The point stops the first loop, so the zeros of 100
// itself survive.
std::string Shortest(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  std::string text = buffer;
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

// The days, hours and minutes left of a time span, each part toward zero.
struct TimeLeft {
  long long days, hours, minutes, seconds;
};
// Each remainder feeds the next smaller unit: 93784 seconds come apart as 1 day, 2 hours, 3
// minutes and 4 seconds.
TimeLeft Apart(double seconds) {
  const auto whole = static_cast<long long>(seconds);
  return {whole / 86400, whole % 86400 / 3600, whole % 3600 / 60, whole % 60};
}

platform::DateTime Now() { return SessionHandler::CurrentTimeFromServer(); }

std::filesystem::path BundleFile() { return VX_Data::GetMyPath() / "eventAssetBundle"; }

// Interpolates an image's fill to `to` over one second of scaled time.
platform::Routine Lerp(platform::Ref<platform::UiImage> image, float to) {
  // The starting fill is read once, so a change made to the image by other code during the second
  // is overwritten on the next frame.
  const float from = FillOf(image);
  for (double t = 0; t < 1.0; t += platform::Time::deltaTime()) {
    SetFill(image, from + (to - from) * static_cast<float>(t));
    co_await platform::NextFrame();
  }
  // The loop stops before t reaches 1, so the exact target has to be set here.
  SetFill(image, to);
}

}  // namespace

StarCollectEventSystem* StarCollectEventSystem::Instance() { return live_; }

// Puts the shared statics back to their starting values and touches nothing in storage. With
// gemRewards empty the jars stay still and no milestone can be claimed until a document is read
// again.
void StarCollectEventSystem::ResetRunStatics() {
  gemRewards.reset();
  starsRequired = {3, 6, 9};
  eventFileDownloaded = false;
  eventAssetDownloaded = false;
  eventSpriteDict.clear();
  isAutoPopupShownForLess1Day = false;
  gemForStarCollect = false;
}

// The instance is registered before the files are read, because StartProcess reaches the texts,
// ticks and art through Instance(). A second instance does not replace the first.
void StarCollectEventSystem::Awake() {
  if (!live_) live_ = this;
  StartProcess();
}

void StarCollectEventSystem::OnDestroy() {
  // Only the registered instance clears the pointer, so destroying a second one leaves the first
  // reachable.
  if (live_ == this) live_ = nullptr;
}

// ---------------------------------------------------------------------------
// Configuration and files.

void StarCollectEventSystem::SetConfiguration(int fileVersion, int assetVersion, int eventVersion,
                                              std::string_view startDate, std::string_view endDate, int durationDays) {
  // Only the announced values are written here. The saved file and asset versions stay as they
  // were, and it is their difference from these that makes StartProcess treat the files on the
  // device as out of date.
  Global::starCollectEventFileVersion.Set(fileVersion);
  Global::starCollectEventAssetVersion.Set(assetVersion);
  Global::starCollectEventVersion.Set(eventVersion);
  Global::starCollectEventStartDateFromServer.Set(startDate);
  Global::starCollectEventEndDateFromServer.Set(endDate);
  Global::starCollectEventDurationDay.Set(durationDays);
}

bool StarCollectEventSystem::WriteFilesToLocal(std::string_view text) {
  // The document is read before it is kept: a version counts only with a file that reads.
  if (!StoreStarCollectData(text)) return false;
  Global::starCollectEventData = std::string(text);
  eventFileDownloaded = true;
  AssignValuesAsPerDataDownloaded();
  return true;
}

bool StarCollectEventSystem::WriteAssetBundleToLocal(std::string_view bytes) {
  // The bundle is opened from the very file that is kept; one that does not open is not kept.
  std::error_code made;
  std::filesystem::create_directories(BundleFile().parent_path(), made);
  auto sheet = CacheBundle(BundleFile(), bytes, std::nullopt);
  if (!sheet || (*sheet)->All().empty()) {
    platform::LogWarning("Exception in storing eventAssetBundle  : {}", sheet ? "no sprites" : sheet.Error());
    std::error_code ec;
    std::filesystem::remove(BundleFile(), ec);
    return false;
  }
  // Recorded only once the bundle has opened and holds sprites. Set earlier, a bundle that failed
  // would pass the version check in StartProcess.
  Global::starCollectEventAssetVersion_Saved.Set(Global::starCollectEventAssetVersion.Get());
  // Emplace keeps an entry that already exists, so without this the sprites of the earlier bundle
  // would stay under every name both bundles use.
  eventSpriteDict.clear();
  for (const auto& [name, sprite] : (*sheet)->All()) eventSpriteDict.emplace(name, sprite);
  eventAssetDownloaded = true;
  Global::starCollectEventVersion_Saved.Set(Global::starCollectEventVersion.Get());
  if (StarCollectEventSystem* self = Instance()) self->ApplyStarEventArt();
  return true;
}

void StarCollectEventSystem::StartProcess() {
  // Each file counts only when its version is the one asked for, the file is there and it reads;
  // otherwise the supplier fetches it again.
  std::optional<StarCollectDocument> document = LoadStarCollectData();
  eventFileDownloaded = document.has_value();
  if (document) {
    if (std::optional<platform::Bytes> bytes = platform::ReadFile(VX_Data::GetMyPath() / "EventData.txt")) {
      Global::starCollectEventData = platform::ToText(*bytes);
    }
    AssignValuesAsPerDataDownloaded();
  }
  // On a version mismatch the cached bundle is not opened, and sprites still in memory do not
  // count as downloaded either.
  if (Global::starCollectEventAssetVersion.Get() != Global::starCollectEventAssetVersion_Saved.Get()) {
    eventAssetDownloaded = false;
    return;
  }
  // Sprites already in memory are used as they are, so repeated calls do not open the bundle
  // again.
  if (eventSpriteDict.empty()) {
    auto sheet = OpenCachedBundle(BundleFile());
    if (sheet) {
      for (const auto& [name, sprite] : (*sheet)->All()) eventSpriteDict.emplace(name, sprite);
    }
  }
  eventAssetDownloaded = !eventSpriteDict.empty();
  if (eventAssetDownloaded) {
    Global::starCollectEventVersion_Saved.Set(Global::starCollectEventVersion.Get());
    if (StarCollectEventSystem* self = Instance()) self->ApplyStarEventArt();
  }
}

// Turns the kept text into the rewards and star targets of the player's variant. Text that is
// missing or does not read leaves the earlier values in place. It runs again when a run starts and
// when the haul is opened, so a variant number that has changed since the download takes effect
// then.
void StarCollectEventSystem::AssignValuesAsPerDataDownloaded() {
  if (!Global::starCollectEventData || Global::starCollectEventData->empty()) return;
  std::optional<StarCollectDocument> document = ParseStarCollectDocument(*Global::starCollectEventData);
  if (!document) return;
  std::size_t variant = 0;
  if (const SwrveManager* live = SwrveManager::Existing())
    variant = static_cast<std::size_t>(live->starCollectEventNumbers);
  // Any number outside 0 to 2 falls back to the first variant. A negative one is caught as well,
  // because the cast to an unsigned type turns it into a very large value.
  if (variant > 2) variant = 0;
  gemRewards = document->gems[variant];
  for (std::size_t k = 0; k < 3; ++k) starsRequired[k] = static_cast<float>(kTargets[variant][k]);
  if (StarCollectEventSystem* self = Instance()) {
    for (std::size_t k = 0; k < 3; ++k) SetText(self->gemRewardTexts[k], Shortest((*gemRewards)[k]));
    self->ShowTicks();
  }
}

void StarCollectEventSystem::OpenLevelResultJarAnimation() {
  if (platform::Animator* jar = levelResultJarAnimator.Get()) jar->SetTrigger("open");
}

void StarCollectEventSystem::CloseLevelResultJarAnimation(bool atOnce) {
  platform::Animator* jar = levelResultJarAnimator.Get();
  if (!jar) return;
  // The closing animation is played only on a jar that is in view; every other case falls through
  // to the immediate reset.
  if (!atOnce && jar->node().ActiveInHierarchy()) {
    jar->SetTrigger("close");
    return;
  }
  // Going out of sight, it would close only as the next result shows it: it is shut now instead.
  jar->Rebind();
  jar->node().SetLocalScale({1, 1, 1});
}

// Matches sprites to images by the name each SpriteBundle carries. A name the bundle lacks leaves
// its image unchanged, and a panel that is not linked is passed over.
void StarCollectEventSystem::ApplyStarEventArt() {
  if (eventSpriteDict.empty()) return;
  for (platform::Node* root : {starCollectScreen.Get(), jarButtonGroup.Get(), eventEndScreen.Get(), rewardScreen.Get(),
                               jarObjectLevelResult.Get()}) {
    if (!root) continue;
    for (SpriteBundle* mark : root->GetComponentsInChildren<SpriteBundle>(true)) {
      auto found = eventSpriteDict.find(mark->spriteName);
      platform::UiImage* image = mark->node().GetComponent<platform::UiImage>();
      if (found != eventSpriteDict.end() && image) image->sprite = found->second;
    }
  }
}

// ---------------------------------------------------------------------------
// The jar count.

bool StarCollectEventSystem::RunInProgress() { return pending::IsStarCollectEventTimerStarted.Get(); }

// The third mark claimed away from the maps (over the goals, say) ends nothing there, and a run's days may
// run out in a level: either way the run is over, though still marked in progress until a map screen ends it.
bool StarCollectEventSystem::RunOver() {
  if (!RunInProgress()) return false;
  // The start time is tested first because SecondsLeft answers 0 when there is none, which would
  // make a run without a start date look finished.
  return Claimed(2) || (!pending::StarCollectEventStartTime.Get().empty() && SecondsLeft() < 1.0);
}

// Until a document has been read the last target is not known and 120 takes its place, both in the
// eligibility check and where the haul panel decides whether to open.
float StarCollectEventSystem::MaxStarsForEvent() { return gemRewards ? starsRequired[2] : 120.f; }

int StarCollectEventSystem::EventStarsCollected() { return pending::EventStarsCollected.Get(); }

// The one place where a run's count is raised, so its limits hold for every source of stars. With
// targets 3, 6 and 9, a count of 8 and 3 new stars is stored as 9. The upper limit waits for
// gemRewards, because before that the targets are only the starting defaults.
void StarCollectEventSystem::SetEventStarsCollected(int stars) {
  StarCollectEventSystem* self = Instance();
  if (gemRewards && stars > Target(2)) stars = Target(2);
  stars = std::max(stars, 0);
  pending::EventStarsCollected.Set(stars);
  if (self) {
    self->UpdateJar(true);
    self->UpdateLocalizationTexts();
  }
}

void StarCollectEventSystem::UpdateStars(int stars) {
  if (!RunInProgress()) return;
  SetEventStarsCollected(EventStarsCollected() + stars);
}

// The pending number is a total and not an increase, so the larger of the two wins: 5 pending
// against 7 counted leaves 7. It is cleared even when no run is in progress, and so cannot leak
// into a later one.
void StarCollectEventSystem::TakePendingStars() {
  const int pending = Global::TempTotalStarsCollected.Get();
  if (pending == 0) return;
  Global::TempTotalStarsCollected.Set(0);
  if (RunInProgress()) SetEventStarsCollected(std::max(pending, EventStarsCollected()));
}

void StarCollectEventSystem::LevelBeatItsBest(int stars) {
  if (stars <= 0 || !RunInProgress()) return;
  // Draws the jar at the count before these stars, so that the flight has something to add to.
  if (StarCollectEventSystem* self = Instance()) self->UpdateJar(false);
  if (StarEventAnim* anim = StarEventAnim::Instance()) {
    // At most three stars fly, whatever number is passed in.
    anim->InstantiateStarsForAnim(std::min(stars, 3));
  } else {
    // No flight to show them: they land at once.
    Global::LastCollectedNumOfStars.Set(stars);
    Global::StarAddAnimationDisplayed.Set(false);
    UpdateStars(stars);
  }
}

// Adds up what each level still lacks of three stars: a level with 2 adds 1, one with 0 adds 3. A
// stored value outside 0 to 3 is clamped first so that it cannot lower the sum, and the index
// stops at the end of the array however many slots are computed.
int StarCollectEventSystem::StarsRemainToCollect() {
  int slots = Global::totalCitiesImplemented * Global::kLevelsPerCity + 30;
  const SwrveManager* live = SwrveManager::Existing();
  if (live) slots -= live->LevelsSwitchedOff();
  int remain = 0;
  for (int i = 0; i < slots && i < Global::kLevelStars; ++i) {
    remain += 3 - std::clamp(Global::starsAchievedPerLevel[static_cast<std::size_t>(i)], 0, 3);
  }
  return remain;
}

// ---------------------------------------------------------------------------
// The trigger and start checks.

bool StarCollectEventSystem::ChefEventRunsForPlayer() {
  const SuperChefMaster* chef = SuperChefMaster::Instance();
  return (chef && chef->IsSuperchefActivatedForplayer()) || QuilloEventMaster::IsQuilloEventActivatedForplayer();
}

bool StarCollectEventSystem::OnMapScreen() const {
  const StateID s = Screen();
  return s == StateID::CitySelectionState || s == StateID::LevelSelectionState;
}

// The entry point for starting or resuming. Offline, only a run already in progress goes further,
// since a new one needs a connection. A check that is still waiting is stopped before the next
// begins, so repeated calls leave a single one.
void StarCollectEventSystem::CheckTriggerCondition() {
  if (!Global::starCollectEventData || Global::starCollectEventData->empty()) StartProcess();
  if (isTimerRunning_ && RunInProgress()) CheckStateForButtonDisplay();
  if (!Online() && !RunInProgress()) return;
  if (eventTimerCoroutine_) StopRoutine(eventTimerCoroutine_);
  eventTimerCoroutine_ = StartRoutine(ConditionCheck());
}

platform::Routine StarCollectEventSystem::ConditionCheck() {
  if (Screen() == StateID::CitySelectionState) {
    co_await platform::Until([this] { return ScreenFree(); });
  } else {
    co_await platform::Until([] { return CurtainHidden(); });
  }
  // The handle is dropped once the waiting is over, so a later trigger does not try to stop a
  // routine that has passed this point.
  eventTimerCoroutine_ = {};
  if (eventFileDownloaded && eventAssetDownloaded) {
    UpdateJar(false);
    // Cancelling first keeps one StartTimer pending, even when two checks finish within the same
    // tenth of a second.
    CancelInvoke(&StarCollectEventSystem::StartTimer);
    Invoke(&StarCollectEventSystem::StartTimer, 0.1);
  } else {
    // This only looks at the disk again. Should the files turn out to be ready, the timer still
    // waits for the next trigger.
    StartProcess();
  }
}

// Decides in order whether the player qualifies, whether a reward is waiting, whether a finished
// run must be ended, whether this edition was already played, and only then whether to start or
// resume. Each early return leaves the stored run as it is, and a later trigger goes through the
// checks again.
void StarCollectEventSystem::StartTimer() {
  if (!SwitchOn()) return;
  // A new run needs a star on the level at index 7 or an open city other than the first and last
  // entries, and enough stars left in the game to reach the last target: with a target of 9, at
  // least 9. A run in progress goes on without either condition.
  const bool eligible = (Global::starsAchievedPerLevel[7] >= 1 ||
                         std::any_of(Global::citiesUnlocked.begin() + 1, Global::citiesUnlocked.end() - 1,
                                     [](bool open) { return open; })) &&
                        MaxStarsForEvent() <= static_cast<float>(StarsRemainToCollect());
  if (!eligible && !RunInProgress()) return;
  Show(btnPlay_Enabled, Screen() == StateID::CitySelectionState);
  // Comes before the version and date checks, so a milestone reached earlier is offered even when
  // those stop the method.
  CheckUnclaimedRewards();
  const platform::DateTime now = Now();
  const std::string startText = Global::starCollectEventStartDateFromServer.Get();
  const std::string endText = Global::starCollectEventEndDateFromServer.Get();
  if (!eventFileDownloaded || !eventAssetDownloaded || startText.empty() || endText.empty()) return;
  // A run that is over ends on the countdown's next second on a map, whatever the dates of the edition
  // announced since: before that edition opens, nothing below would let the countdown run again, and the
  // old run's jar would stay on the map.
  if (RunOver()) {
    if (offerTimerCoroutine_) StopRoutine(offerTimerCoroutine_);
    // EventTimer loops only while this is set, so after a restart it would leave at once without
    // ending the run.
    isTimerRunning_ = true;
    offerTimerCoroutine_ = StartRoutine(EventTimer());
    return;
  }
  const int version = Global::starCollectEventVersion.Get();
  // An edition the player has already finished does not start a second time; a stored -1 matches
  // no edition.
  if (Global::ParticipatedEventVersionNumber.Get() != -1 && Global::ParticipatedEventVersionNumber.Get() == version) {
    return;
  }
  const platform::DateTime start = Global::ConvertDate(startText);
  const platform::DateTime end = Global::ConvertDate(endText);
  if (now < start && Online()) return;
  if (IsAnyPopupActive()) return;
  bool allowed = RunInProgress();
  if (!RunInProgress()) {
    const double daysLeft = (end - now).TotalDays();
    // Must come before the start time is tested below. With the old date left in storage the new
    // run would inherit it and could be over in its first second.
    if (pending::IsStarCollectEventTimerEnded.Get()) ResetAllVariables();
    // A new run needs two full days before the edition closes: 2.0 days left starts one, 1.9 does
    // not. Once started, a run lasts its own duration, counted from the player's start.
    if (daysLeft >= 2.0) {
      AssignValuesAsPerDataDownloaded();
      UpdateLocalizationTexts();
      StartRoutine(ShowStarCollectPopUp(1.0));
      allowed = true;
    }
  }
  if (offerTimerCoroutine_) StopRoutine(offerTimerCoroutine_);
  offerTimerCoroutine_ = {};
  if (allowed) {
    if (!isTimerRunning_) {
      // An empty start time marks a new run: it is stamped with the current time and the announced
      // version, and the ticks and jars are cleared. A run resumed after a restart already has a
      // date and keeps it, so its countdown does not begin again.
      if (pending::StarCollectEventStartTime.Get().empty()) {
        pending::StarCollectEventStartTime.Set(Global::DateText(now));
        pending::CurrenctStarCollectEventVersionNum.Set(version);
        ResetStarCollectEventUI();
      }
      isTimerRunning_ = true;
      pending::IsStarCollectEventTimerEnded.Set(false);
      pending::StarCollectEventEndTime.Set("");
    }
    pending::IsStarCollectEventTimerStarted.Set(true);
    CheckStateForButtonDisplay();
    offerTimerCoroutine_ = StartRoutine(EventTimer());
  } else if (isTimerRunning_) {
    pending::IsStarCollectEventTimerStarted.Set(true);
    offerTimerCoroutine_ = StartRoutine(EventTimer());
  }
  // Stars that were counted without being shown are played into the jar now.
  if (!Global::StarAddAnimationDisplayed.Get() && Global::LastCollectedNumOfStars.Get() != 0) {
    StartRoutine(CatchUp(Global::LastCollectedNumOfStars.Get()));
  }
}

// Shows whole days and hours only: 100000 seconds read "1d 3h". A negative rest is shown as "0d
// 0h".
std::string StarCollectEventSystem::JarTimerText(double secondsLeft) {
  const TimeLeft p = Apart(std::max(secondsLeft, 0.0));
  return std::to_string(p.days) + "d " + std::to_string(p.hours) + "h";
}

void StarCollectEventSystem::WriteTimers(double secondsLeft) {
  const std::string jar = JarTimerText(secondsLeft);
  SetText(txtJarButtonTimer, jar);
  SetText(txtJarButtonTimerLevelResult, jar);
  const TimeLeft p = Apart(std::max(secondsLeft, 0.0));
  std::string panel = Localization::Get("starEventTimer");
  // Replaces the first occurrence of a token and skips one the translation does not contain.
  auto put = [&panel](std::string_view token, long long value) {
    if (auto at = panel.find(token); at != std::string::npos) panel.replace(at, token.size(), std::to_string(value));
  };
  put("[DD]", p.days);
  put("[HH]", p.hours);
  put("[MM]", p.minutes);
  SetText(txtEventTimer, panel);
}

// The time runs from the player's own start and not to the edition's closing date. With a duration
// of 3 days and a start one day ago, 259200 less 86400 leaves 172800 seconds. The result turns
// negative once the days are used up, and is 0 when no run has a start time.
double StarCollectEventSystem::SecondsLeft() {
  const std::string start = pending::StarCollectEventStartTime.Get();
  if (start.empty()) return 0;
  return Global::starCollectEventDurationDay.Get() * kSecondsPerDay -
         (Now() - Global::ConvertDate(start)).TotalSeconds();
}

platform::Routine StarCollectEventSystem::EventTimer() {
  if (CloudDataManager* cloud = CloudDataManager::Instance()) cloud->SaveAllDataToCloud();
  // Clearing the stored start time, as ResetAllVariables does, ends the loop on its next pass.
  while (isTimerRunning_ && !pending::StarCollectEventStartTime.Get().empty()) {
    const double remaining = SecondsLeft();
    CheckStateForButtonDisplay();
    WriteTimers(remaining);
    // On the last day the haul opens by itself once, unless a chef event has the player's attention.
    if (remaining < kSecondsPerDay && !isAutoPopupShownForLess1Day && !ChefEventRunsForPlayer() && OnMapScreen()) {
      // Set before the haul opens, so the following ticks do not open it again.
      isAutoPopupShownForLess1Day = true;
      OnJarButtonTapped();
    }
    if (remaining < 1.0 || Claimed(2)) {
      if (remaining < 1.0) pending::StarCollectEventEndTime.Set(Global::DateText(Now()));
      DisableEvent();
      // DisableEvent does nothing away from the maps and leaves the flag set. The loop then keeps
      // ticking and tries again each second, so a run that expires during a level ends on the next
      // map screen.
      if (!isTimerRunning_) co_return;
    }
    // Real time rather than scaled time, so the countdown does not depend on the game's time
    // scale.
    co_await platform::RealSeconds(1.0);
  }
}

// Ends the run but leaves its stars and gems in storage, because the closing panel still reads
// them; they are cleared when that panel is closed or when the next run starts.
void StarCollectEventSystem::DisableEvent() {
  if (!OnMapScreen()) return;
  isTimerRunning_ = false;
  // The countdown itself may be the caller, which is why it tests isTimerRunning_ on return and
  // leaves.
  if (offerTimerCoroutine_) StopRoutine(offerTimerCoroutine_);
  offerTimerCoroutine_ = {};
  CloseAllEventPopup();
  pending::IsStarCollectEventTimerStarted.Set(false);
  pending::IsStarCollectEventTimerEnded.Set(true);
  ShowParent(jarButtonGroup, false);
  // Records the version this run was played under, not the one announced now. If edition 5 was
  // announced while a run of 4 went on, 4 is stored and StartTimer still lets the player into 5.
  Global::ParticipatedEventVersionNumber.Set(pending::CurrenctStarCollectEventVersionNum.Get());
  if (CloudDataManager* cloud = CloudDataManager::Instance()) cloud->SaveAllDataToCloud();
  StartRoutine(OpenEventEndPopUpWindow());
}

// Empties the stored run but keeps ParticipatedEventVersionNumber, so the edition just played
// stays closed to the player.
void StarCollectEventSystem::ResetAllVariables() {
  pending::StarCollectEventStartTime.Set("");
  pending::StarCollectEventEndTime.Set("");
  pending::IsStarCollectEventTimerStarted.Set(false);
  pending::IsStarCollectEventTimerEnded.Set(false);
  pending::EventStarsCollected.Set(0);
  pending::EventGemsCollected.Set(0);
  for (const Stored<Flag>* flag : kCollected) flag->Set(false);
  if (StarCollectEventSystem* self = Instance()) self->ShowTicks();
  if (CloudDataManager* cloud = CloudDataManager::Instance()) cloud->SaveAllDataToCloud();
}

// ---------------------------------------------------------------------------
// Milestones.

void StarCollectEventSystem::CheckUnclaimedRewards() {
  // Reward panels are opened only over a map screen. Where there is no menu system the test is
  // skipped.
  if (MenuSystem::instance() && !OnMapScreen()) return;
  if (!gemRewards) return;
  const int c = EventStarsCollected();
  // Offers the lowest unclaimed milestone and stops there. With targets 3, 6 and 9 and 7 stars,
  // the first is offered; claiming it redraws the jar, whose routine comes back here and offers
  // the second.
  for (int k = 0; k < 3; ++k) {
    if (c >= Target(k) && !Claimed(k)) {
      StartRoutine(ShowMileStoneReward(k + 1));
      return;
    }
  }
}

void StarCollectEventSystem::ClaimMileStoneReward() {
  // The milestone is not passed in but found as the first unclaimed one, so rewards are paid
  // strictly in order and a repeated tap can never pay the same one twice.
  if (!gemRewards) return;
  int k = 0;
  while (k < 3 && Claimed(k)) ++k;
  if (k == 3) return;
  // Only a reached milestone pays: the panel cannot be opened for one ahead, and a late tap cannot either.
  if (EventStarsCollected() < Target(k)) return;
  // Drops any catch-up still due: it would replay stars into a jar that is about to be emptied.
  Global::LastCollectedNumOfStars.Set(0);
  Global::StarAddAnimationDisplayed.Set(true);
  const int gems = static_cast<int>((*gemRewards)[static_cast<std::size_t>(k)]);
  // The flag and the gems land in the same storage commit at the end of the frame.
  kCollected[static_cast<std::size_t>(k)]->Set(true);
  ShowTicks();
  CloseAllEventPopup();
  pending::EventGemsCollected.Set(pending::EventGemsCollected.Get() + gems);
  GameManager::AddTG(gems);
  PlayerExperience::IncreaseXPForSourceAndSync();
  if (GenerateCollectableCoins* flyer = GenerateCollectableCoins::instance()) {
    gemForStarCollect = true;
    flyer->GenerateGolds(15, GenerateCollectableCoins::HolderPosition(goldStartPos.Get()),
                         GenerateCollectableCoins::HolderPosition(goldTargetPos.Get()));
  }
  if (MainMenuState* title = MainMenuState::instance()) title->UpdateTreasury();
  // Both jars start empty, so the animated update below fills them from zero toward the next
  // target.
  SetFill(imgJarFill, 0);
  SetFill(imgJarFillLevelResult, 0);
  if (CloudDataManager* cloud = CloudDataManager::Instance()) cloud->SaveAllDataToCloud();
  // These globals are filled in before the two events go out, so each is sent with this claim's
  // amount and milestone in place.
  Global::gcSourcedDouble = 0;
  Global::pcSourcedDouble = gems;
  Global::starCollectMilestoneNumber = k + 1;
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::star_haul_milestone_completed);
  Global::sourceType = "Star Haul Milestone Reward";
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::currency_sourced);
  if (k < 2) {
    UpdateJar(true);
  } else {
    // Away from the maps this call does nothing, and the countdown ends the run later because the
    // third milestone is claimed.
    DisableEvent();
  }
}

// ---------------------------------------------------------------------------
// Jars.

std::optional<float> StarCollectEventSystem::MenuJarFill(int c) {
  // Measures progress within the current stretch between targets. With 3, 6 and 9 and two
  // milestones claimed, 7 stars give (7 - 6) / 3, a third. With 5 stars and the first reward still
  // unclaimed no case applies, and the empty answer tells the caller to leave the jar alone.
  const int t1 = Target(0), t2 = Target(1), t3 = Target(2);
  if (c <= t1) return static_cast<float>(c) / static_cast<float>(t1);
  if (c <= t2 && Claimed(0)) return static_cast<float>(c - t1) / static_cast<float>(t2 - t1);
  if (c <= t3 && Claimed(1)) return static_cast<float>(c - t2) / static_cast<float>(t3 - t2);
  return std::nullopt;
}

std::optional<StarCollectEventSystem::ResultJar> StarCollectEventSystem::ResultJarFill(int c) {
  // Returns the fill together with the target written beside it. The first three cases follow the
  // claims in order: 3 stars with nothing claimed give a full jar labelled 3. The later ones cover
  // counts that ran ahead of the claims: 5 stars with nothing claimed give (5 - 3) / 3, about
  // 0.67, labelled 6.
  const int t1 = Target(0), t2 = Target(1), t3 = Target(2);
  const bool m1 = Claimed(0), m2 = Claimed(1), m3 = Claimed(2);
  if (c <= t1 && !m1 && !m2 && !m3) return ResultJar{static_cast<float>(c) / static_cast<float>(t1), t1};
  if (c <= t2 && m1 && !m2 && !m3) return ResultJar{static_cast<float>(c - t1) / static_cast<float>(t2 - t1), t2};
  if (c <= t3 && m1 && m2 && !m3) return ResultJar{static_cast<float>(c - t2) / static_cast<float>(t3 - t2), t3};
  // Past a mark whose gems wait to be claimed on the map, the jar already counts toward the next mark:
  // left as it was, it would read "5 / 3", the old mark under a count beyond it.
  if (c > t1 && c <= t2 && !m2 && !m3) return ResultJar{static_cast<float>(c - t1) / static_cast<float>(t2 - t1), t2};
  if (c > t2 && c <= t3 && !m3) return ResultJar{static_cast<float>(c - t2) / static_cast<float>(t3 - t2), t3};
  return std::nullopt;
}

// Divides the jar's height into 20 steps and returns an index from 0 to 19: a fill of 0.5 rounds
// to step 10 and gives 9, while an empty jar still gives 0. A full jar gives -1, which hides the
// label. mockPos is indexed with the result.
int StarCollectEventSystem::RidingAnchor(float fill) {
  fill = std::min(fill, 1.f);
  if (fill >= 1.f) return -1;
  const int k = static_cast<int>(std::lround(fill * 20));
  return std::max(k, 1) - 1;
}

// Redraws the jars and the total from the stored count. Nothing happens without a run and its
// rewards, since the fills depend on the variant's targets.
void StarCollectEventSystem::UpdateJar(bool animated) {
  if (!RunInProgress() || !gemRewards) return;
  if (Screen() == StateID::LevelResultState) {
    // An older routine on the result jar is stopped, otherwise both would write its fill in the
    // same frames.
    if (levelCompleteCoroutine_) StopRoutine(levelCompleteCoroutine_);
    levelCompleteCoroutine_ = StartRoutine(ResultJarRoutine(animated));
  }
  StartRoutine(MenuJarRoutine(animated));
  HaulJar();
  SetText(txtTotalStarsInProgressBar, std::to_string(EventStarsCollected()) + "/" + std::to_string(Target(2)));
}

platform::Routine StarCollectEventSystem::MenuJarRoutine(bool animated) {
  if (animated) co_await platform::Seconds(1.0);
  // The count is read after the delay, so stars that land during that second are included.
  if (std::optional<float> f = MenuJarFill(EventStarsCollected()); f && imgJarFill) {
    if (animated) co_await Lerp(imgJarFill, *f);
    // A jar that has filled up is shown empty again, ready for the next stretch; when animated, it
    // is seen to fill first.
    const float shown = *f >= 1.f ? 0.f : *f;
    SetFill(imgJarFill, shown);
    SetFill(imgJarFillStarCollectScreen, shown);
  }
  // This is how a reward panel follows a rising count. On the result screen the check is left out
  // and happens later, on a map.
  if (Screen() != StateID::LevelResultState) CheckUnclaimedRewards();
}

// Draws the haul panel's three bars from the count alone, whether or not rewards are claimed. With
// targets 3, 6 and 9, 7 stars fill the first two bars and a third of the last. A count above the
// last target leaves the bars as they were.
void StarCollectEventSystem::HaulJar() {
  const int c = EventStarsCollected();
  const int t1 = Target(0), t2 = Target(1), t3 = Target(2);
  std::array<float, 3> bars{};
  float band = 0;
  if (c <= t1) {
    bars = {static_cast<float>(c) / t1, 0, 0};
    band = bars[0];
  } else if (c <= t2) {
    bars = {1, static_cast<float>(c - t1) / (t2 - t1), 0};
    band = bars[1];
  } else if (c <= t3) {
    bars = {1, 1, static_cast<float>(c - t2) / (t3 - t2)};
    band = bars[2];
  } else {
    return;
  }
  for (std::size_t i = 0; i < 3; ++i) SetFill(progressBars[i], bars[i]);
  // The panel's jar shows the current stretch only, and at exactly 6 stars it reads empty while
  // the second bar is full.
  SetFill(imgJarFillStarCollectScreen, band >= 1.f ? 0.f : band);
}

platform::Routine StarCollectEventSystem::ResultJarRoutine(bool animated) {
  const int c = EventStarsCollected();
  if (std::optional<ResultJar> jar = ResultJarFill(c); jar && imgJarFillLevelResult) {
    SetText(txtJarButtonStarsLevelResult, std::to_string(jar->label));
    if (animated) co_await Lerp(imgJarFillLevelResult, jar->fill);
    SetFill(imgJarFillLevelResult, jar->fill);
    if (platform::Node* label = levelCompleteJarTextObject.Get()) {
      const int anchor = RidingAnchor(jar->fill);
      label->SetActive(anchor >= 0);
      if (anchor >= 0) {
        if (platform::Node* at = mockPos[static_cast<std::size_t>(anchor)].Get()) {
          // The label is hung on the anchor and then moved to its origin, so an offset from the
          // previous anchor does not carry over.
          label->SetParent(at, false);
          if (auto* rect = label->GetComponent<platform::UiRect>()) rect->anchoredPosition = {0, 0};
        }
      }
    }
  }
  SetText(txtJarButtonAnimationText, std::to_string(c));
  // Cleared at the end so that UpdateJar does not stop a routine that has already finished.
  levelCompleteCoroutine_ = {};
}

// Replays the last stars one by one, counting back from the stored total. With 2 stars to show, a
// total of 5, targets 3 and 6 and the first milestone claimed, the jar moves to (4 - 3) / 3 and
// then to (5 - 3) / 3. The total itself is not changed.
platform::Routine StarCollectEventSystem::CatchUp(int stars) {
  co_await platform::Seconds(1.0);
  const int c = EventStarsCollected();
  const int t1 = Target(0), t2 = Target(1), t3 = Target(2);
  for (int l = stars - 1; l >= 0; --l) {
    const int s = c - l;
    std::optional<float> f;
    // Each step must belong to the stretch the player is on. A star that falls in a stretch
    // already claimed, or beyond one not yet claimed, moves nothing.
    if (s <= t1 && !Claimed(0))
      f = static_cast<float>(s) / t1;
    else if (s <= t2 && Claimed(0) && !Claimed(1))
      f = static_cast<float>(s - t1) / (t2 - t1);
    else if (s <= t3 && Claimed(1) && !Claimed(2))
      f = static_cast<float>(s - t2) / (t3 - t2);
    if (f && imgJarFill) co_await Lerp(imgJarFill, *f);
    co_await platform::EndOfFrame();
  }
  // Cleared after the replay, so a later StartTimer does not play the same stars again.
  Global::LastCollectedNumOfStars.Set(0);
  Global::StarAddAnimationDisplayed.Set(true);
}

// ---------------------------------------------------------------------------
// Panels.

bool StarCollectEventSystem::IsAnyPopupActive() const {
  return Shown(starCollectScreen) || Shown(infoScreen) || Shown(rewardScreen) || Shown(eventEndScreen);
}

// True when a panel can open without meeting another window. The event's own panels count as well,
// so a routine that waits on this has to close them first or it would wait on itself.
bool StarCollectEventSystem::ScreenFree() const {
  if (!Global::IsDemoLevelCompleted.Get()) return false;
  if (IsAnyPopupActive() || TutorialStepRunning()) return false;
  // The day's reward, the seasonal event's notices and the offer pitches are not covered by a panel.
  if (const DailyRewardSystem* daily = DailyRewardSystem::instance(); daily && daily->PopupShown()) return false;
  if (const SeasonalEventManager* seasonal = SeasonalEventManager::instance()) {
    if (Shown(seasonal->EventEndPopUp) || Shown(seasonal->seasonalEventAnnouncementPopUp1)) return false;
  }
  if (const PersistentStarterPackSystem* pack = PersistentStarterPackSystem::instance(); pack && pack->PopupShown())
    return false;
  if (const PitchSystem* pitch = PitchSystem::instance(); pitch && pitch->PopupShown()) return false;
  // A chef event's popup opens by itself on the map too: a panel shown now would lie under its dim.
  if (ChefEventPopupShown()) return false;
  if (MainMenuState* title = MainMenuState::instance()) {
    if (Shown(title->notificationPopUp) || Shown(title->textPopUp)) return false;
  }
  if (MenuSystem* menu = MenuSystem::instance(); menu && Shown(menu->starterPack)) return false;
  if (CitySelectionState* map = CitySelectionState::instance()) {
    // A true answer here means the panel may open and a false one holds it back, whatever the name
    // suggests. CheckStateForButtonDisplay reads it the same way.
    if (Screen() == StateID::CitySelectionState && !map->isAnyPopUpActiveForDailyQuest()) return false;
  }
  return !Global::isPlayerLevelUp.Get();
}

void StarCollectEventSystem::CloseAllEventPopup() {
  ShowParent(starCollectScreen, false);
  Show(infoScreen, false);
  ShowParent(rewardScreen, false);
  ShowParent(eventEndScreen, false);
}

void StarCollectEventSystem::ShowTicks() {
  for (int k = 0; k < 3; ++k) Show(milestoneTicks[static_cast<std::size_t>(k)], Claimed(k));
}

void StarCollectEventSystem::ResetStarCollectEventUI() {
  // The stored claims are cleared first because ShowTicks reads them.
  for (int k = 2; k >= 0; --k) kCollected[static_cast<std::size_t>(k)]->Set(false);
  ShowTicks();
  for (auto& bar : progressBars) SetFill(bar, 0);
  SetFill(imgJarFill, 0);
  SetFill(imgJarFillStarCollectScreen, 0);
  SetFill(imgJarFillLevelResult, 0);
}

platform::Routine StarCollectEventSystem::ShowStarCollectPopUp(double wait) {
  if (wait > 0) co_await platform::Seconds(wait);
  // On the city map the panel may wait a long time, so everything below is read after the wait:
  // the screen, the count and whether the run has ended may all have changed.
  if (Screen() == StateID::CitySelectionState) {
    co_await platform::Until([this] { return ScreenFree() && CurtainHidden(); });
  } else {
    co_await platform::EndOfFrame();
  }
  const bool challengeBoard =
      Screen() == StateID::LevelSelectionState && Global::cityID >= 0 && Global::cityID < Global::totalNumberOfCities &&
      Global::isChallengeEnabled[static_cast<std::size_t>(Global::cityID)] &&
      Global::isChallangeUnlocked[static_cast<std::size_t>(Global::cityID)] && !CitySelectionState::isPlayButtonClicked;
  // The panel stays closed once the last target is reached, after the run has ended, and on a
  // street's challenge board.
  if (MaxStarsForEvent() > static_cast<float>(EventStarsCollected()) && !pending::IsStarCollectEventTimerEnded.Get() &&
      !challengeBoard) {
    UpdateLocalizationTexts();
    HaulJar();
    WriteTimers(SecondsLeft());
    ShowParent(starCollectScreen, true);
    AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::star_haul_screen_shown);
  }
  SetText(txtTotalStarsInProgressBar, std::to_string(EventStarsCollected()) + "/" + std::to_string(Target(2)));
}

platform::Routine StarCollectEventSystem::ShowMileStoneReward(int milestone) {
  if (gemRewards) SetText(txtRewardGemsToClaim, Shortest((*gemRewards)[static_cast<std::size_t>(milestone - 1)]));
  // The other panels are closed before the wait because ScreenFree counts them as windows in the
  // way.
  ShowParent(starCollectScreen, false);
  Show(infoScreen, false);
  ShowParent(eventEndScreen, false);
  co_await platform::RealSeconds(0.5);
  if (Screen() == StateID::CitySelectionState) {
    co_await platform::Until([this] { return ScreenFree() && CurtainHidden(); });
  } else {
    co_await platform::RealSeconds(0.1);
  }
  // Several of these routines can be waiting for the same milestone, since both StartTimer and the
  // menu jar start them. The second look keeps a late one from reopening a reward already claimed
  // or shown.
  if (!Claimed(milestone - 1) && !Shown(rewardScreen)) ShowParent(rewardScreen, true);
}

platform::Routine StarCollectEventSystem::OpenEventEndPopUpWindow() {
  co_await platform::Seconds(1.0);
  CloseAllEventPopup();
  if (Screen() == StateID::CitySelectionState) {
    co_await platform::Until([this] { return ScreenFree() && CurtainHidden(); });
  } else {
    co_await platform::EndOfFrame();
  }
  // Written just before the panel appears, from the totals that stay stored until it is closed.
  UpdateLocalizationTexts();
  ShowParent(eventEndScreen, true);
}

void StarCollectEventSystem::UpdateLocalizationTexts() {
  const int c = EventStarsCollected();
  for (int k = 0; k < 3; ++k) {
    // Only the first unclaimed milestone is described. With a target of 6, a count of 4 gives "2"
    // with the plural word and a count of 5 gives "1" with the singular. When all three are
    // claimed the line keeps its earlier text.
    if (Claimed(k)) continue;
    const int d = Target(k) - c;
    const std::string word = Localization::Get(d > 1 ? "stars" : "star");
    // A mark reached whose reward waits for its panel: not "in 0 stars" but that the reward is there.
    SetText(txtNextRewardDesc, d <= 0 ? Localization::Get("starEventRewardReady")
                                      : Localization::Get("starEventPopupBar1") + " " + std::to_string(d) + " " + word);
    break;
  }
  std::string desc = Localization::Get("starEventConclusion1");
  auto put = [&desc](std::string_view token, const std::string& value) {
    if (auto at = desc.find(token); at != std::string::npos) desc.replace(at, token.size(), value);
  };
  // Both numbers are replaced as one token, so the translation must hold them in exactly this
  // form; 7 stars of 9 are written "7/9".
  put("[C]/[T]", std::to_string(c) + "/" + std::to_string(Target(2)));
  put("[N]", std::to_string(pending::EventGemsCollected.Get()));
  SetText(txtEventEndDesc, desc);
  SetText(txtEventEndGemsCollected, std::to_string(pending::EventGemsCollected.Get()));
  SetText(txtEventEndStarsCollected, std::to_string(c));
}

// Works out afresh which jar is visible: the map's button, the result screen's own jar, or
// neither. EventTimer calls it each second, so a change of screen shows within a tick even when
// nothing else asks for it.
void StarCollectEventSystem::CheckStateForButtonDisplay() {
  const StateID s = Screen();
  // Stars still flying belong to the result screen; the next map screen counts them.
  if (s != StateID::LevelResultState) {
    if (StarEventAnim* anim = StarEventAnim::Instance(); anim && !anim->starsObjectList.empty())
      anim->DestroyAllObjects();
  }
  // Both start hidden, so an inactive switch, a tutorial step or a challenge board needs no branch
  // of its own.
  bool jar = false, result = false;
  if (SwitchOn() && !TutorialStepRunning()) {
    DailyQuestUIHandler* quests = DailyQuestUIHandler::Instance();
    const bool questsClosed = quests && !quests->isUIActive;
    if (s == StateID::CitySelectionState) {
      CitySelectionState* map = CitySelectionState::instance();
      // On the city map the button also stays while the haul panel is open, although the panel
      // itself makes the map count as busy.
      jar = ((map && map->isAnyPopUpActiveForDailyQuest()) || Shown(starCollectScreen)) && questsClosed;
    } else {
      const int city = Global::cityID;
      const bool challenge = city >= 0 && city < Global::totalNumberOfCities &&
                             Global::isChallengeEnabled[static_cast<std::size_t>(city)] &&
                             Global::isChallangeUnlocked[static_cast<std::size_t>(city)] &&
                             !CitySelectionState::isPlayButtonClicked;
      if (!challenge) {
        result = s == StateID::LevelResultState;
        // On the result screen its own jar stands in for the HUD's, which would sit on its buttons.
        jar =
            questsClosed && s != StateID::PauseMenuState && s != StateID::InGameState && s != StateID::LevelResultState;
      }
    }
    // Once the announced edition has been played to its end neither jar returns, until a different
    // version is announced.
    if (Global::ParticipatedEventVersionNumber.Get() == Global::starCollectEventVersion.Get()) jar = result = false;
  }
  // A run that is over shows no jar while it waits for a map screen to end it.
  const bool ready = RunInProgress() && !RunOver() && eventFileDownloaded && eventAssetDownloaded;
  if (ready) WriteTimers(SecondsLeft());
  // The button is positioned for the current screen before it is shown.
  PlaceJarButton(*this, s);
  ShowParent(jarButtonGroup, jar && ready);
  Show(jarObjectLevelResult, result && ready);
}

// Handles one panel for each press, and true tells the caller that the press was used. Going back
// from the reward panel claims the gems, just as its button would, so the reward is not lost. The
// info panel is tested before the haul because it opens from there and has to close first.
bool StarCollectEventSystem::HandleBack() {
  if (Shown(rewardScreen)) {
    ClaimMileStoneReward();
    return true;
  }
  if (Shown(infoScreen)) {
    Show(infoScreen, false);
    return true;
  }
  if (Shown(starCollectScreen)) {
    OnStarCollectScreenCloseButtonTapped();
    return true;
  }
  if (Shown(eventEndScreen)) {
    OnEventEndScreenCloseButtonTapped();
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// Buttons.

void StarCollectEventSystem::OnJarButtonTapped() {
  Tap();
  // Read again so the panel shows the targets and gems of the variant that applies now.
  AssignValuesAsPerDataDownloaded();
  UpdateLocalizationTexts();
  StartRoutine(ShowStarCollectPopUp(0));
}

void StarCollectEventSystem::OnInfoButtonTapped() {
  Tap();
  Show(infoScreen, true);
}

void StarCollectEventSystem::OnInfoScreenCloseButtonTapped() {
  Tap();
  Show(infoScreen, false);
}

void StarCollectEventSystem::OnPlayButtonTapped() {
  Tap();
  if (Screen() != StateID::CitySelectionState) return;
  CloseAllEventPopup();
  CitySelectionState* map = CitySelectionState::instance();
  if (!map) return;
  // The street last played when it still has stars to earn, else the first open one that has.
  auto starsLeft = [](int city) {
    // The range is tested before the arrays are indexed, since a stored city may be out of range
    // and the search below runs up to and including totalCitiesImplemented.
    if (city < 0 || city >= Global::totalNumberOfCities) return false;
    if (!MapTables::Look(city).openFromStart && !Global::citiesUnlocked[static_cast<std::size_t>(city)]) return false;
    // Over the levels the street plays: the space street has fewer than the others.
    return !CityProgress::AllComplete(city, true);
  };
  int city = Global::LatestPlayedCityID.Get();
  // Tries the cities from 0 upward only when the last played one has nothing left. If that was 4
  // and city 0 is complete too, an open city 1 with stars to earn ends the search.
  for (int c = 0; !starsLeft(city) && c <= Global::totalCitiesImplemented; ++c) city = c;
  // Tested once more because the search may run out without a match, and then no street is opened.
  if (starsLeft(city)) map->SetStatScreen(city);
}

void StarCollectEventSystem::OnStarCollectScreenCloseButtonTapped() {
  Tap();
  Show(infoScreen, false);
  ShowParent(starCollectScreen, false);
  // The jar button's visibility depends on whether the haul is open, so it is worked out again at
  // once and not on the next tick.
  CheckStateForButtonDisplay();
}

void StarCollectEventSystem::OnEventEndScreenCloseButtonTapped() {
  Tap();
  ShowParent(eventEndScreen, false);
  // Closing the panel is what finally clears the stored run; the panel takes its totals from
  // there, so this cannot happen earlier.
  ResetAllVariables();
  CloseAllEventPopup();
  ResetStarCollectEventUI();
}

}  // namespace kalvette
