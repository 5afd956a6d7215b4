/*
 * Keeps the player's properties as pending copies in the VX_Data store and runs timed checks over
 * those copies and over the topic markers. The setters pass their value to Keep, which either
 * writes the copy or deletes it, depending on the connection and the shared ready flag. A launch
 * routine fills in the values known at start, and a periodic pass then reads the copies back and
 * sends them through the same setters. The topics have a manager of their own with a similar loop,
 * which acts on markers stored under the topic names. In both managers Awake settles which object
 * is the instance, and Start sets routines going for that one only.
 */
#include "analytics/properties_manager.h"

#include <cmath>

#include "level/game_manager.h"
#include "platform/scene.h"
#include "platform/world.h"
#include "shell/menu_system.h"
#include "startup/session_handler.h"
#include "state/city_arrays.h"
#include "state/date_text.h"
#include "state/global_tables.h"
#include "state/stored_events.h"
#include "state/stored_guides.h"
#include "state/stored_session.h"
#include "state/stored_special.h"
#include "state/vx_data.h"

namespace kalvette::TopicsAndProperties {
namespace {

using Constants::ChallengeModeDay;

bool Online() { return MenuSystem::CheckInternetConnection(); }

std::string ClockText() { return Global::DateText(SessionHandler::CurrentTimeFromServer()); }

// The pending-copy rule: a ready service takes the value and the copy goes;
// until then the value is kept.
template <typename Copy, typename Value>
void Keep(const Copy& copy, Value value) {
  // Both conditions must hold before the copy is dropped; offline, even a raised flag leaves the
  // value stored.
  if (Online() && PropertiesManager::IsFirebaseReady) {
    ExtensionClass::RemovePropertyFromPlayerPrefs(copy.key);
    return;
  }
  // A plain value becomes a filled optional here, while an empty one passed by the caller is
  // written as the mark its kind uses.
  copy.Set(std::move(value));
}

// Makes the manager's own object, which outlives scene loads and goes with a channel logout.
template <typename Manager>
Manager* MadeOnOwnObject(const char* name) {
  // With no active scene there is nothing to put the object in, so GetInstance can return null and
  // callers have to allow for it.
  if (!platform::SceneManager::ActiveScene()) return nullptr;
  platform::Node& holder = platform::CreateNode(name);
  return &holder.AddComponent<Manager>();
}

// The first object to arrive holds the instance. A later one destroys its own node and leaves the
// reference alone, while a repeated call from the holder passes the test and registers it again.
template <typename Manager>
bool BecomeInstance(Manager& self, platform::Ref<Manager>& instance) {
  if (instance && instance.Get() != &self) {
    platform::Destroy(self.node());  // a second copy: the first one stays in charge
    return false;
  }
  instance = &self;
  platform::SceneManager::DontDestroyOnLoad(self.node());
  VX_Data::AddChildList(platform::Ref<platform::Object>(&self.node()));
  return true;
}

}  // namespace

// --- the pending copies ---

std::optional<float> FloatCopy::Get() const {
  // A missing key and a stored -1 read the same, so a real value of -1 cannot be kept as a pending
  // copy.
  const float v = VX_Data::GetFloat(key, -1);
  return v == -1 ? std::nullopt : std::optional<float>(v);
}
// An empty value overwrites the key with -1 instead of deleting it; Get reports no copy either
// way.
void FloatCopy::Set(std::optional<float> value) const { VX_Data::SetFloat(key, value.value_or(-1)); }

std::optional<int> IntCopy::Get() const {
  const int v = VX_Data::GetInt(key, -1);
  return v == -1 ? std::nullopt : std::optional<int>(v);
}
void IntCopy::Set(std::optional<int> value) const { VX_Data::SetInt(key, value.value_or(-1)); }

std::optional<std::string> TextCopy::Get() const {
  std::string v = VX_Data::GetString(key, "0");
  return v == "0" ? std::nullopt : std::optional<std::string>(std::move(v));
}
void TextCopy::Set(std::optional<std::string> value) const { VX_Data::SetString(key, value.value_or("0")); }

// A stored 0 is a real false and counts as a copy; only numbers other than 0 and 1 come back
// empty.
std::optional<bool> FlagCopy::Get() const {
  const int v = VX_Data::GetInt(key, -1);
  if (v == 0 || v == 1) return v == 1;
  return std::nullopt;
}
// Empty is written as 0 here, so it reads back as false and not as no copy, unlike in the other
// kinds.
void FlagCopy::Set(std::optional<bool> value) const { VX_Data::SetInt(key, value.value_or(false) ? 1 : 0); }

std::optional<ChallengeModeDay> DayCopy::Get() const {
  const int v = VX_Data::GetInt(key, -1);
  // The range is checked before the cast, so a stray stored number never becomes a day outside the
  // enum. The numbers are the enum's own values, and renumbering it would change the meaning of
  // copies already stored.
  if (v >= 0 && v <= 2) return static_cast<ChallengeModeDay>(v);
  return std::nullopt;
}
void DayCopy::Set(std::optional<ChallengeModeDay> value) const {
  VX_Data::SetInt(key, value ? static_cast<int>(*value) : -1);
}

// The marker sits under the topic's own name: 1 for a subscription to make later, -1 for one to
// cancel.
void ExtensionClass::SubscribeTopicLater(std::string_view topic) { VX_Data::SetInt(topic, 1); }
void ExtensionClass::UnsubscribeTopicLater(std::string_view topic) { VX_Data::SetInt(topic, -1); }
void ExtensionClass::RemoveTopicFromPlayerPrefs(std::string_view topic) {
  if (VX_Data::HasKey(topic)) VX_Data::DeleteKey(topic);
}
void ExtensionClass::RemovePropertyFromPlayerPrefs(std::string_view key) {
  if (VX_Data::HasKey(key)) VX_Data::DeleteKey(key);
}

// --- the properties ---

PropertiesManager* PropertiesManager::GetInstance() {
  if (PropertiesManager* live = Instance.Get()) return live;
  return MadeOnOwnObject<PropertiesManager>("PropertiesManager");
}

void PropertiesManager::Awake() { BecomeInstance(*this, Instance); }

void PropertiesManager::Start() {
  // A second copy that lost in Awake fails this test, so the routines are not started twice.
  if (Instance.Get() == this) StartRoutine(LaunchRoutine());
}

// clang-format off: one setter, one line.
void PropertiesManager::SetPlayerTotalRevenue(float value) { Keep(DataManager::PlayerTotalRevenue_Property, value); }
void PropertiesManager::SetPlayerTotalConversions(int value) {
  Keep(DataManager::PlayerTotalConversions_Property, value);
}
void PropertiesManager::SetPlayerFirstLaunchDate(const std::string& value) {
  Keep(DataManager::PlayerFirstLaunchDate_Property, value);
}
void PropertiesManager::SetPlayerLastLaunchDate(const std::string& value) {
  Keep(DataManager::PlayerLastLaunchDate_Property, value);
}
void PropertiesManager::SetPlayerMaxAge(int value) { Keep(DataManager::PlayerMaxAge_Property, value); }
void PropertiesManager::SetPlayerTotalLocationsOpened(int value) {
  Keep(DataManager::PlayerTotalLocationsOpened_Property, value);
}
void PropertiesManager::SetPlayerTotalChallengesBoughtIn(int value) {
  Keep(DataManager::PlayerTotalChallengesBoughtIn_Property, value);
}
void PropertiesManager::SetPlayerTotalChallengesCleared(int value) {
  Keep(DataManager::PlayerTotalChallengesCleared_Property, value);
}
void PropertiesManager::SetPlayerTotalSessions(int value) { Keep(DataManager::PlayerTotalSessions_Property, value); }
void PropertiesManager::SetPlayerTotalPartiesStarted(int value) {
  Keep(DataManager::PlayerTotalPartiesStarted_Property, value);
}
void PropertiesManager::SetPlayerSessionFrequency(float value) {
  Keep(DataManager::PlayerSessionFrequency_Property, value);
}
void PropertiesManager::SetChallengeModeActive(bool value) {
  Keep(DataManager::PlayerStartChallengeModeActive_Property, value);
}
void PropertiesManager::SetChallengeModeClearance(int value) {
  Keep(DataManager::PlayerStartChallengeModeClearance_Property, value);
}
// An empty day is stored as -1, which the periodic pass then skips.
void PropertiesManager::SetChallengeModeDay(std::optional<ChallengeModeDay> value) {
  Keep(DataManager::PlayerStartChallengeModeDay_Property, value);
}
void PropertiesManager::SetTotalAdsViewed(int value) { Keep(DataManager::PlayerTotalAdsViewed_Property, value); }
void PropertiesManager::SetTotalOffersCompleted(int value) {
  Keep(DataManager::PlayerTotalOffersCompleted_Property, value);
}
void PropertiesManager::SetLastPartyStartTime(const std::string& value) {
  Keep(DataManager::PlayerLastPartyStartTime_Property, value);
}
void PropertiesManager::SetLastPartyClaimTime(const std::string& value) {
  Keep(DataManager::PlayerLastPartyClaimTime_Property, value);
}
void PropertiesManager::SetLastPurchaseTime(const std::string& value) {
  Keep(DataManager::PlayerLastPurchaseTime_Property, value);
}
void PropertiesManager::SetStatPartyActive(bool value) { Keep(DataManager::PlayerStatPartyActive_Property, value); }
void PropertiesManager::SetStatPastaLevel(int value) { Keep(DataManager::PlayerStatPastaLevel_Property, value); }
void PropertiesManager::SetLastActiveDate(const std::string& value) {
  Keep(DataManager::PlayerLastActiveDate_Property, value);
}
void PropertiesManager::SetWalletPcAtLaunch(int value) { Keep(DataManager::PlayerWalletPc_Property, value); }
void PropertiesManager::SetWalletGcAtLaunch(int value) { Keep(DataManager::PlayerWalletGc_Property, value); }
void PropertiesManager::SetLastLocationPlayed(int value) {
  Keep(DataManager::PlayerLastLocationPlayed_Property, value);
}
void PropertiesManager::SetLastLevelPlayed(int value) { Keep(DataManager::PlayerLastLevelPlayed_Property, value); }
// clang-format on

platform::Routine PropertiesManager::LaunchRoutine() {
  // Started first, but it waits five seconds against the two below, so the launch values are
  // normally written before the first pass reads them.
  StartRoutine(PeriodicCheck());
  co_await platform::Seconds(2);
  // The stored date guards the block: once it is set, later launches keep the first date even if
  // the first-launch flag still holds.
  if (Global::IsFirstLaunch.Get() && !Global::FirstLaunchDate.Exists()) {
    // Read once, so that the property and the stored date carry the same text.
    const std::string first = ClockText();
    SetPlayerFirstLaunchDate(first);
    Global::FirstLaunchDate.Set(first);
  }
  SetPlayerLastLaunchDate(ClockText());
  SetLastActiveDate(ClockText());
  SetStatPartyActive(Global::IsPartyBusOnBoardingDone.Get());
  // Takes the first entry less one: 5 gives 4. An entry of 0 gives -1, which the copy reads back
  // as no value.
  SetStatPastaLevel(Global::latestLevelUnlocked[0] - 1);
  const int c = Global::cityIDForEnableChallenge.Get();
  // The city number is checked against the unlock table only, so the other per-city tables indexed
  // with it must be at least as long.
  const bool known = c >= 0 && c < static_cast<int>(Global::isChallangeUnlocked.size());
  // An unknown city falls back to index 0 merely to keep the index valid; the known test below
  // stops city 0's flags from being reported in its place.
  const auto city = static_cast<std::size_t>(known ? c : 0);
  SetChallengeModeActive(known && Global::isChallengeEnabled[city] && Global::isChallangeUnlocked[city]);
  if (!known) {
    SetChallengeModeClearance(0);
    SetChallengeModeDay(std::nullopt);
  } else {
    // The stars must be loaded before the count below reads them.
    Global::LoadChallangeStarsAchievedPerLevel();
    const int n = Global::totalChallengeLevelsPerCity[city];
    int cleared = 0;
    // The stars lie in one flat table, city after city: city 2 with 15 levels covers entries 30 to
    // 44. The offset relies on the earlier cities having the same number of levels as this one.
    for (int i = c * n; i < c * n + n; ++i) {
      // Entries beyond the table count as not cleared, and a single star is enough to count a
      // level.
      if (i >= 0 && i < static_cast<int>(Global::starsAchievedPerChallangeLevel.size()) &&
          Global::starsAchievedPerChallangeLevel[static_cast<std::size_t>(i)] > 0)
        ++cleared;
    }
    SetChallengeModeClearance(cleared);
    if (Global::isChallangeUnlocked[city]) {
      // Monday to Thursday leave the stored day as it was.
      switch (SessionHandler::CurrentTimeFromServer().DayOfWeek()) {
        case platform::DayOfWeek::kSunday:
          SetChallengeModeDay(ChallengeModeDay::Sunday);
          break;
        case platform::DayOfWeek::kSaturday:
          SetChallengeModeDay(ChallengeModeDay::Saturday);
          break;
        case platform::DayOfWeek::kFriday:
          SetChallengeModeDay(ChallengeModeDay::Friday);
          break;
        default:
          break;
      }
    } else {
      // A locked challenge clears the day, though the clearance count above is still written.
      SetChallengeModeDay(std::nullopt);
    }
  }
  SetWalletPcAtLaunch(GameManager::TG());
  SetWalletGcAtLaunch(GameManager::TC());
}

platform::Routine PropertiesManager::PeriodicCheck() {
  co_await platform::Seconds(5);
  for (;;) {
    // An offline round is skipped and the loop goes on, so passes fall at about 5, 15 and 25
    // seconds.
    if (Online()) CheckAllThePropertiesIfStoredInPlayerPrefs();
    co_await platform::Seconds(Constants::InternetConnectionCheckInterval);
  }
}

// Empty copies are skipped, so no defaults get written. Going through the setters means Keep
// decides again each time: the same value is stored back, or the copy is deleted once the flag is
// up. A new property needs a line here as well as its setter, or its copy is never looked at
// again.
void PropertiesManager::CheckAllThePropertiesIfStoredInPlayerPrefs() {
  using D = DataManager;
  // The revenue goes again as a whole number: 12.75 as 12.
  if (auto v = D::PlayerTotalRevenue_Property.Get()) SetPlayerTotalRevenue(std::trunc(*v));
  if (auto v = D::PlayerTotalConversions_Property.Get()) SetPlayerTotalConversions(*v);
  if (auto v = D::PlayerFirstLaunchDate_Property.Get()) SetPlayerFirstLaunchDate(*v);
  if (auto v = D::PlayerLastLaunchDate_Property.Get()) SetPlayerLastLaunchDate(*v);
  if (auto v = D::PlayerMaxAge_Property.Get()) SetPlayerMaxAge(*v);
  if (auto v = D::PlayerTotalLocationsOpened_Property.Get()) SetPlayerTotalLocationsOpened(*v);
  if (auto v = D::PlayerTotalChallengesBoughtIn_Property.Get()) SetPlayerTotalChallengesBoughtIn(*v);
  if (auto v = D::PlayerTotalChallengesCleared_Property.Get()) SetPlayerTotalChallengesCleared(*v);
  if (auto v = D::PlayerTotalSessions_Property.Get()) SetPlayerTotalSessions(*v);
  if (auto v = D::PlayerTotalPartiesStarted_Property.Get()) SetPlayerTotalPartiesStarted(*v);
  if (auto v = D::PlayerSessionFrequency_Property.Get()) SetPlayerSessionFrequency(*v);
  if (auto v = D::PlayerStartChallengeModeActive_Property.Get()) SetChallengeModeActive(*v);
  if (auto v = D::PlayerStartChallengeModeClearance_Property.Get()) SetChallengeModeClearance(*v);
  if (auto v = D::PlayerStartChallengeModeDay_Property.Get()) SetChallengeModeDay(*v);
  if (auto v = D::PlayerTotalAdsViewed_Property.Get()) SetTotalAdsViewed(*v);
  if (auto v = D::PlayerTotalOffersCompleted_Property.Get()) SetTotalOffersCompleted(*v);
  // The tutorial level has no setter and is not re-checked.
  if (auto v = D::PlayerLastPartyStartTime_Property.Get()) SetLastPartyStartTime(*v);
  if (auto v = D::PlayerLastPartyClaimTime_Property.Get()) SetLastPartyClaimTime(*v);
  if (auto v = D::PlayerLastPurchaseTime_Property.Get()) SetLastPurchaseTime(*v);
  if (auto v = D::PlayerStatPartyActive_Property.Get()) SetStatPartyActive(*v);
  if (auto v = D::PlayerStatPastaLevel_Property.Get()) SetStatPastaLevel(*v);
  if (auto v = D::PlayerLastActiveDate_Property.Get()) SetLastActiveDate(*v);
  if (auto v = D::PlayerWalletPc_Property.Get()) SetWalletPcAtLaunch(*v);
  if (auto v = D::PlayerWalletGc_Property.Get()) SetWalletGcAtLaunch(*v);
  if (auto v = D::PlayerLastLocationPlayed_Property.Get()) SetLastLocationPlayed(*v);
  if (auto v = D::PlayerLastLevelPlayed_Property.Get()) SetLastLevelPlayed(*v);
}

// --- the topics ---

TopicsManager* TopicsManager::GetInstance() {
  if (TopicsManager* live = Instance.Get()) return live;
  return MadeOnOwnObject<TopicsManager>("TopicsManager");
}

void TopicsManager::Awake() { BecomeInstance(*this, Instance); }

void TopicsManager::Start() {
  if (Instance.Get() == this) StartRoutine(TopicCheck());
}

platform::Routine TopicsManager::TopicCheck() {
  // Unlike the property check, the first pass runs without an initial wait.
  for (;;) {
    if (Online()) CheckAllTheTopicsIfStoredInPlayerPrefs();
    co_await platform::Seconds(Constants::InternetConnectionCheckInterval);
  }
}

void TopicsManager::SubscribeToTopic(std::string_view) {}
// Counts calls, not topics: a list of three would still add one.
void TopicsManager::UnsubscribeToTopic(const std::vector<std::string>&) { ++unsubscribeRequests; }

void TopicsManager::SubscribeOrUnsubscribeTopic(std::string_view topic) {
  // A missing marker reads as 0 and, like 1, does nothing. The -1 marker is left in place, so the
  // same topic is requested again on each online pass.
  if (VX_Data::GetInt(topic, 0) == -1) UnsubscribeToTopic({std::string(topic)});
}

void TopicsManager::CheckAllTheTopicsIfStoredInPlayerPrefs() {
  // Only topics listed in kAll are visited; a marker stored under another name is not acted on.
  for (std::string_view topic : Constants::Topics::kAll) SubscribeOrUnsubscribeTopic(topic);
}

}  // namespace kalvette::TopicsAndProperties
