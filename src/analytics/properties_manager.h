#pragma once
// The player described to the push-and-analytics service: 27 user properties
// and 18 push topics. Until the service is ready (it never is in this edition)
// every property value is kept as a pending copy in the account's store, under
// the property's own key, and written again every ten seconds while online.
// Each kind has a value that means "no copy": -1 for numbers, "0" for texts,
// anything but 0 and 1 for flags, anything but 0 to 2 for the challenge day.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace kalvette::TopicsAndProperties {

namespace Constants {

enum class ChallengeModeDay : int { Friday = 0, Saturday = 1, Sunday = 2 };

inline constexpr int InternetConnectionCheckInterval = 10;  // seconds, both periodic checks

namespace Properties {
// clang-format off: one key, one line.
inline constexpr std::string_view player_total_revenue = "player_total_revenue";
inline constexpr std::string_view player_total_conversions = "player_total_conversions";
inline constexpr std::string_view player_first_launch_date = "player_first_launch_date";
inline constexpr std::string_view player_last_launch_date = "player_last_launch_date";
inline constexpr std::string_view player_max_age = "player_max_age";
inline constexpr std::string_view player_total_locations_opened = "total_locations_opened";
inline constexpr std::string_view player_total_challenges_bought_in = "total_cm_bought_in";
inline constexpr std::string_view player_total_challenges_cleared = "total_cm_cleared";
inline constexpr std::string_view player_total_sessions = "player_total_sessions";
inline constexpr std::string_view player_total_parties_started = "total_parties_started";
inline constexpr std::string_view player_session_frequency = "player_session_frequency";
inline constexpr std::string_view player_stat_challenge_mode_active = "challenge_mode_active";
inline constexpr std::string_view player_stat_challenge_mode_clearance = "challenge_mode_clearance";
inline constexpr std::string_view player_stat_challenge_mode_day = "challenge_mode_day";
inline constexpr std::string_view player_total_ads_viewed = "total_ads_viewed";
inline constexpr std::string_view player_total_offers_completed = "total_offers_completed";
inline constexpr std::string_view player_stat_ftue_level = "player_stat_ftue_level";
inline constexpr std::string_view player_last_party_start_time = "last_party_start_time";
inline constexpr std::string_view player_last_party_claim_time = "last_party_claim_time";
inline constexpr std::string_view player_last_purchase_time = "last_purchase_time";
inline constexpr std::string_view player_stat_party_active = "party_active";
inline constexpr std::string_view player_stat_pasta_level = "pasta_level";
inline constexpr std::string_view player_last_active_date = "last_active_date";
inline constexpr std::string_view wallet_pc_at_launch = "wallet_pc_at_launch";
inline constexpr std::string_view wallet_gc_at_launch = "wallet_gc_at_launch";
inline constexpr std::string_view last_location_played = "last_location_played";
inline constexpr std::string_view last_level_played = "last_level_played";
// clang-format on
}  // namespace Properties

namespace Topics {
// clang-format off: one topic, one line.
inline constexpr std::string_view topic_ftue_incomplete = "topic-ftue-incomplete";
inline constexpr std::string_view topic_challenge_mode_available_not_bought =
    "topic-challenge-mode-available-not-bought";
inline constexpr std::string_view topic_challenge_mode_available_bought = "topic-challenge-mode-available-bought";
// clang-format on
// All 18, in the order the topic check visits them.
inline constexpr std::string_view kAll[] = {
    topic_ftue_incomplete,
    topic_challenge_mode_available_not_bought,
    topic_challenge_mode_available_bought,
    "location_unlocked_1_pasta",
    "location_unlocked_2_pizza",
    "location_unlocked_3_texmex",
    "location_unlocked_4_baker",
    "location_unlocked_5_sandwich",
    "location_unlocked_6_oriental",
    "location_unlocked_7_bbq",
    "location_unlocked_8_breakfast",
    "location_unlocked_9_waffle",
    "location_unlocked_10_icecream",
    "location_unlocked_11_bubbletea",
    "location_unlocked_12_fishnchips",
    "location_unlocked_13_bratwurst",
    "location_unlocked_14_tapas",
    "location_unlocked_15_space",
};
}  // namespace Topics

}  // namespace Constants

// One pending copy of a property, read and written by the rule of its kind.
struct FloatCopy {
  std::string_view key;
  std::optional<float> Get() const;
  void Set(std::optional<float> value) const;
};
struct IntCopy {
  std::string_view key;
  std::optional<int> Get() const;
  void Set(std::optional<int> value) const;
};
struct TextCopy {
  std::string_view key;
  std::optional<std::string> Get() const;
  void Set(std::optional<std::string> value) const;
};
struct FlagCopy {
  std::string_view key;
  std::optional<bool> Get() const;
  void Set(std::optional<bool> value) const;
};
struct DayCopy {
  std::string_view key;
  std::optional<Constants::ChallengeModeDay> Get() const;
  void Set(std::optional<Constants::ChallengeModeDay> value) const;
};

// The pending copies, one per property, in the order of the re-check.
struct DataManager {
  static constexpr FloatCopy PlayerTotalRevenue_Property{Constants::Properties::player_total_revenue};
  static constexpr IntCopy PlayerTotalConversions_Property{Constants::Properties::player_total_conversions};
  static constexpr TextCopy PlayerFirstLaunchDate_Property{Constants::Properties::player_first_launch_date};
  static constexpr TextCopy PlayerLastLaunchDate_Property{Constants::Properties::player_last_launch_date};
  static constexpr IntCopy PlayerMaxAge_Property{Constants::Properties::player_max_age};
  static constexpr IntCopy PlayerTotalLocationsOpened_Property{Constants::Properties::player_total_locations_opened};
  static constexpr IntCopy PlayerTotalChallengesBoughtIn_Property{
      Constants::Properties::player_total_challenges_bought_in};
  static constexpr IntCopy PlayerTotalChallengesCleared_Property{
      Constants::Properties::player_total_challenges_cleared};
  static constexpr IntCopy PlayerTotalSessions_Property{Constants::Properties::player_total_sessions};
  static constexpr IntCopy PlayerTotalPartiesStarted_Property{Constants::Properties::player_total_parties_started};
  static constexpr FloatCopy PlayerSessionFrequency_Property{Constants::Properties::player_session_frequency};
  static constexpr FlagCopy PlayerStartChallengeModeActive_Property{
      Constants::Properties::player_stat_challenge_mode_active};
  static constexpr IntCopy PlayerStartChallengeModeClearance_Property{
      Constants::Properties::player_stat_challenge_mode_clearance};
  static constexpr DayCopy PlayerStartChallengeModeDay_Property{Constants::Properties::player_stat_challenge_mode_day};
  static constexpr IntCopy PlayerTotalAdsViewed_Property{Constants::Properties::player_total_ads_viewed};
  static constexpr IntCopy PlayerTotalOffersCompleted_Property{Constants::Properties::player_total_offers_completed};
  static constexpr IntCopy PlayerStatFtueLevel_Property{Constants::Properties::player_stat_ftue_level};
  static constexpr TextCopy PlayerLastPartyStartTime_Property{Constants::Properties::player_last_party_start_time};
  static constexpr TextCopy PlayerLastPartyClaimTime_Property{Constants::Properties::player_last_party_claim_time};
  static constexpr TextCopy PlayerLastPurchaseTime_Property{Constants::Properties::player_last_purchase_time};
  static constexpr FlagCopy PlayerStatPartyActive_Property{Constants::Properties::player_stat_party_active};
  static constexpr IntCopy PlayerStatPastaLevel_Property{Constants::Properties::player_stat_pasta_level};
  static constexpr TextCopy PlayerLastActiveDate_Property{Constants::Properties::player_last_active_date};
  static constexpr IntCopy PlayerWalletPc_Property{Constants::Properties::wallet_pc_at_launch};
  static constexpr IntCopy PlayerWalletGc_Property{Constants::Properties::wallet_gc_at_launch};
  static constexpr IntCopy PlayerLastLocationPlayed_Property{Constants::Properties::last_location_played};
  static constexpr IntCopy PlayerLastLevelPlayed_Property{Constants::Properties::last_level_played};
};

// Writes and removes topic markers and pending copies.
struct ExtensionClass {
  static void SubscribeTopicLater(std::string_view topic);
  static void UnsubscribeTopicLater(std::string_view topic);
  static void RemoveTopicFromPlayerPrefs(std::string_view topic);
  static void RemovePropertyFromPlayerPrefs(std::string_view key);
};

class PropertiesManager : public platform::Component {
 public:
  // The one that runs; made (on an object of its own that outlives scenes) when there is none.
  static PropertiesManager* GetInstance();
  static inline platform::Ref<PropertiesManager> Instance;
  // Raised once the service can take the values; never in this edition.
  static inline bool IsFirebaseReady = false;

  void Awake() override;
  void Start() override;

  void SetPlayerTotalRevenue(float value);
  void SetPlayerTotalConversions(int value);
  void SetPlayerFirstLaunchDate(const std::string& value);
  void SetPlayerLastLaunchDate(const std::string& value);
  void SetPlayerMaxAge(int value);
  void SetPlayerTotalLocationsOpened(int value);
  void SetPlayerTotalChallengesBoughtIn(int value);
  void SetPlayerTotalChallengesCleared(int value);
  void SetPlayerTotalSessions(int value);
  void SetPlayerTotalPartiesStarted(int value);
  void SetPlayerSessionFrequency(float value);
  void SetChallengeModeActive(bool value);
  void SetChallengeModeClearance(int value);
  void SetChallengeModeDay(std::optional<Constants::ChallengeModeDay> value);
  void SetTotalAdsViewed(int value);
  void SetTotalOffersCompleted(int value);
  void SetLastPartyStartTime(const std::string& value);
  void SetLastPartyClaimTime(const std::string& value);
  void SetLastPurchaseTime(const std::string& value);
  void SetStatPartyActive(bool value);
  void SetStatPastaLevel(int value);
  void SetLastActiveDate(const std::string& value);
  void SetWalletPcAtLaunch(int value);
  void SetWalletGcAtLaunch(int value);
  void SetLastLocationPlayed(int value);
  void SetLastLevelPlayed(int value);

  // Writes each pending copy again through its setter.
  void CheckAllThePropertiesIfStoredInPlayerPrefs();

 private:
  platform::Routine LaunchRoutine();
  platform::Routine PeriodicCheck();
};

class TopicsManager : public platform::Component {
 public:
  static TopicsManager* GetInstance();
  static inline platform::Ref<TopicsManager> Instance;
  static bool IsFirebaseReady() { return PropertiesManager::IsFirebaseReady; }

  void Awake() override;
  void Start() override;

  // The requests to the service; there is none to send them to in this edition.
  void SubscribeToTopic(std::string_view topic);
  void UnsubscribeToTopic(const std::vector<std::string>& topics);
  void SubscribeOrUnsubscribeTopic(std::string_view topic);
  void CheckAllTheTopicsIfStoredInPlayerPrefs();
  // How many unsubscribe requests the checks have made (nothing receives them).
  int unsubscribeRequests = 0;

 private:
  platform::Routine TopicCheck();
};

}  // namespace kalvette::TopicsAndProperties

namespace kalvette {
using TopicsAndProperties::PropertiesManager;
}  // namespace kalvette
