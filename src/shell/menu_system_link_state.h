#pragma once
// The player-state values the screen machine reads and writes, in one place.
// TODO(state): the player-state folder owns every one of these. Until it lands
// the stored ones are kept here, under the same keys and defaults, straight in
// the device's preferences (without the account prefix); the run-time ones are
// plain fields. When it lands, each line becomes `using Global::name;` and
// nothing else in the shell changes.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services.h"

namespace kalvette::GlobalLink {

// A stored value with a key and a default; every read and write is one store access.
template <typename T>
class StoredValue {
 public:
  constexpr StoredValue(std::string_view key, T fallback) : key_(key), default_(fallback) {}
  T Get() const;
  void Set(T value) const;
  bool Exists() const { return platform::Services::Prefs().HasKey(key_); }
  void Delete() const { platform::Services::Prefs().DeleteKey(key_); }
  std::string_view Key() const { return key_; }

 private:
  std::string_view key_;
  T default_;
};

template <>
inline bool StoredValue<bool>::Get() const {
  return platform::Services::Prefs().GetInt(key_, default_ ? 1 : 0) == 1;
}
template <>
inline void StoredValue<bool>::Set(bool value) const {
  platform::Services::Prefs().SetInt(key_, value ? 1 : 0);
}
template <>
inline int StoredValue<int>::Get() const {
  return platform::Services::Prefs().GetInt(key_, default_);
}
template <>
inline void StoredValue<int>::Set(int value) const {
  platform::Services::Prefs().SetInt(key_, value);
}
template <>
inline float StoredValue<float>::Get() const {
  return platform::Services::Prefs().GetFloat(key_, default_);
}
template <>
inline void StoredValue<float>::Set(float value) const {
  platform::Services::Prefs().SetFloat(key_, value);
}
// Texts are read as std::string.
class StoredText {
 public:
  constexpr StoredText(std::string_view key, std::string_view fallback) : key_(key), default_(fallback) {}
  std::string Get() const { return platform::Services::Prefs().GetString(key_, default_); }
  void Set(std::string_view value) const { platform::Services::Prefs().SetString(key_, value); }
  bool Exists() const { return platform::Services::Prefs().HasKey(key_); }
  std::string_view Key() const { return key_; }

 private:
  std::string_view key_;
  std::string_view default_;
};

// --- stored: settings ---
inline constexpr StoredValue<bool> isBGMusicOn{"isBGMusicOn", true};
inline constexpr StoredValue<bool> isSfxOn{"isSfxOn", true};
inline constexpr StoredText oldLanguageSelected{"Language", "Chinese"};

// --- stored: runs and sessions ---
inline constexpr StoredValue<int> SessionCount{"SessionCount", 0};
inline constexpr StoredValue<float> CurrentSessionTime{"CurrentSessionTime", 0};
inline constexpr StoredValue<float> LifeTimeSessionTime{"LifeTimeSessionTime", 0};
inline constexpr StoredValue<bool> IsFirstLaunch{"IsFirstLaunch", true};
inline constexpr StoredValue<bool> isFreshUser{"isFreshUser", false};
// Absent, it reads as "now" (see FirstLaunchDateText in the session books).
inline constexpr StoredText FirstLaunchDate{"FirstLaunchDate", ""};
inline constexpr StoredText bucketID{"bucketID", ""};
inline constexpr StoredText experimentID{"experimentID", "null"};
inline constexpr StoredValue<bool> shouldActivateQuestForPlayer{"shouldActivateQuestForPlayer", false};
inline constexpr StoredValue<bool> isLowPayoutQuestBucket{"isLowPayoutQuestBucket", false};
// One flag per segment event already sent: "seg_container" + index.
inline StoredValue<bool> SegContainer(int index) {
  static std::array<std::string, 33> keys = [] {
    std::array<std::string, 33> k;
    for (int i = 0; i < 33; ++i) k[i] = "seg_container" + std::to_string(i);
    return k;
  }();
  return StoredValue<bool>(keys.at(static_cast<std::size_t>(index)), false);
}

// --- stored: progress, guides and events ---
inline constexpr StoredValue<bool> isPlayerLevelUp{"PLU", false};
inline constexpr StoredValue<bool> isPastaOnBoardingDone{"isPastaOnBoardingDone", false};
inline constexpr StoredValue<bool> isCoffeeOnBoardingDone{"isCoffeeOnBoardingDone", false};
inline constexpr StoredValue<bool> IsFTUEGoaLShownEventRegistered{"IsFTUEGoaLShownEventRegistered", false};
inline constexpr StoredValue<bool> isAchievementOnBoardingDone{"isAchievementOnBoardingDone", false};
inline constexpr StoredValue<bool> isMissionOnBoardingDone{"isMissionOnBoardingDone", false};
inline constexpr StoredValue<bool> isDailyQuestGeneralOnBoardingDone{"isDailyQuestGeneralOnBoardingDone_v3", false};
inline constexpr StoredValue<bool> IsPartyBusInfoOnBoardingDone{"IsPartyBusInfoOnBoardingDone", false};
inline constexpr StoredValue<bool> IsPartyBusOnBoardingDone{"IsPartyBusOnBoardingDone", false};
inline constexpr StoredValue<int> superChefLevelNo{"superChefLevelNo", 1};
inline constexpr StoredValue<int> QuilloEventLevelNo{"QuilloEventLevelNo", 1};
inline constexpr StoredValue<int> cityIDForEnableChallenge{"cityIDForEnableChallenge", -1};

// --- run-time: where the player is, and intent for the next scene ---
inline int cityID = 0;
inline bool isGamePlayState = false;
inline bool isSuperChefGameMode = false;
inline bool isQuilloEventGameMode = false;
inline bool loadCitySelectionStateFromIngame = false;
inline bool loadCitySelectionState = false;
inline bool loadInteriorUpgradeScreen = false;
inline bool loadExteriorUpgradeScreen = false;
inline bool loadLevelSelectionScreen = false;
inline bool loadLevelResetScreen = false;
inline bool skipSaveWhenReset = false;
inline std::string previousSceneName;
inline float loadDelay = 0;
inline float loadTime = 0;
inline std::vector<int> listOfKeysToBePushedtoCloud;

// --- run-time: per-city challenge state (24 cities) ---
inline std::array<bool, 24> isChallengeEnabled{};
inline std::array<bool, 24> isChallangeUnlocked{};

// --- run-time: switches, markers and analytics context ---
inline bool canShowPitchingSystem = false;
inline bool isPBServerTimedOut = false;
inline bool isPartyBusLevelUpEnabled = false;
inline bool pluginsInitialized = false;
inline bool playSuperChefGirlAnimator = false;
inline bool dailyQuestAnimationOver = false;
inline bool isTablet = false;
inline std::array<bool, 4> ftue_temp_container{};
inline std::array<bool, 33> seg_temp_container{};
inline std::string invokedFromState = "NullStateID";
inline std::string offerID = "null";
inline std::string pitchResult = "null";
inline std::string launchSource = "unknown";
inline std::optional<std::string> notificationType;

}  // namespace kalvette::GlobalLink

namespace kalvette::GlobalLink {

// TODO(state): VX_Data's keys of the account, for the few keys the shell builds at run time.
inline bool VXHasKey(std::string_view key) { return platform::Services::Prefs().HasKey(key); }
inline void VXSetString(std::string_view key, std::string_view value) {
  platform::Services::Prefs().SetString(key, value);
}

}  // namespace kalvette::GlobalLink
